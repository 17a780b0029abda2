#include "common/Collegamenti.h"

#include <algorithm>
#include <cctype>

namespace qn {

namespace {

bool SoloSpazi(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || c == '\t'; });
}

bool IniziaCon(std::string_view testo, std::string_view prefisso) {
    if (testo.size() < prefisso.size()) return false;
    for (std::size_t i = 0; i < prefisso.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(testo[i])) != prefisso[i]) return false;
    return true;
}

bool CarattereAmmesso(unsigned char c) {
    if (c <= 0x20 || c == 0x7F) return false;  // blanks and control characters
    switch (c) {
        case '\\':
        case '"':
        case '`':
        case '<':
        case '>':
            return false;
        default:
            return true;
    }
}

// host[:port] of an http(s) address, up to the first "/", "?" or "#".
bool HostValido(std::string_view resto) {
    const std::string_view host = resto.substr(0, resto.find_first_of("/?#"));
    if (host.empty() || host.find('@') != std::string_view::npos) return false;  // no user part
    const std::string_view nome = host.substr(0, host.rfind(':') == std::string_view::npos ? host.size() : host.rfind(':'));
    if (nome.empty() || nome.front() == '.' || nome.front() == '-') return false;
    if (host.size() != nome.size()) {
        const std::string_view porta = host.substr(nome.size() + 1);
        if (porta.empty() || !std::all_of(porta.begin(), porta.end(), [](unsigned char c) { return std::isdigit(c); }))
            return false;
    }
    return std::all_of(nome.begin(), nome.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c >= 0x80;  // international names as typed
    });
}

bool PostaValida(std::string_view resto) {
    const std::string_view indirizzo = resto.substr(0, resto.find('?'));
    const auto chiocciola = indirizzo.find('@');
    return chiocciola != std::string_view::npos && chiocciola > 0 && chiocciola + 1 < indirizzo.size() &&
           indirizzo.find('@', chiocciola + 1) == std::string_view::npos;
}

}  // namespace

std::vector<LinkDaMostrare> LinkVisibili(std::span<const std::string> link) {
    std::vector<LinkDaMostrare> visibili;
    for (std::size_t i = 0; i < link.size(); ++i)
        if (!SoloSpazi(link[i])) visibili.push_back({static_cast<int>(i), link[i]});
    return visibili;
}

std::string DidascaliaLink(std::string_view testo) {
    std::size_t caratteri = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if ((static_cast<unsigned char>(testo[i]) & 0xC0) == 0x80) continue;  // continuation byte
        if (caratteri == LunghezzaDidascaliaLink) return std::string(testo.substr(0, i)) + "...";
        ++caratteri;
    }
    return std::string(testo);
}

bool IndirizzoAmmesso(std::string_view testo, TipoIndirizzo tipo) {
    if (!std::all_of(testo.begin(), testo.end(), [](char c) { return CarattereAmmesso(static_cast<unsigned char>(c)); }))
        return false;
    if (IniziaCon(testo, "https://")) return HostValido(testo.substr(8));
    if (IniziaCon(testo, "http://")) return HostValido(testo.substr(7));
    if (tipo == TipoIndirizzo::Posta && IniziaCon(testo, "mailto:")) return PostaValida(testo.substr(7));
    return false;
}

}  // namespace qn
