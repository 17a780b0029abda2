#include "common/File.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qn {
namespace fs = std::filesystem;

namespace {
std::function<void(std::string_view)>& puntoGuasto() {
    static std::function<void(std::string_view)> h;
    return h;
}
void passo(std::string_view nome) {
    if (auto& h = puntoGuasto()) h(nome);
}
std::string errno_testo(const std::string& cosa, const std::string& percorso) {
    return cosa + " " + percorso + ": " + std::strerror(errno);
}

// Writes content to a fresh file next to `percorso` and syncs it; returns its path.
std::string scriviTemporaneo(const std::string& percorso, std::string_view contenuto) {
    std::string modello = percorso + ".tmpXXXXXX";
    std::vector<char> nome(modello.begin(), modello.end());
    nome.push_back('\0');
    int fd = ::mkstemp(nome.data());
    if (fd < 0) throw ErroreFile(errno_testo("Impossibile creare il file temporaneo per", percorso));
    std::string tmp(nome.data());
    const char* p = contenuto.data();
    std::size_t resto = contenuto.size();
    bool ok = true;
    while (resto > 0) {
        ssize_t n = ::write(fd, p, resto);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        resto -= static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    // Keep the usual permissions of a user file rather than mkstemp's 0600.
    ::fchmod(fd, 0644);
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        std::string msg = errno_testo("Errore di scrittura di", tmp);
        ::unlink(tmp.c_str());
        throw ErroreFile(msg);
    }
    return tmp;
}

void sincronizzaCartella(const std::string& percorso) {
    auto cartella = fs::path(percorso).parent_path();
    if (cartella.empty()) cartella = ".";
    int fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
}  // namespace

void ImpostaPuntoGuasto(std::function<void(std::string_view)> hook) { puntoGuasto() = std::move(hook); }

bool EsisteFile(const std::string& percorso) {
    std::error_code ec;
    return fs::is_regular_file(percorso, ec);
}

std::optional<std::uintmax_t> DimensioneFile(const std::string& percorso) {
    std::error_code ec;
    auto n = fs::file_size(percorso, ec);
    if (ec) return std::nullopt;
    return n;
}

std::string LeggiTutto(const std::string& percorso) {
    std::FILE* f = std::fopen(percorso.c_str(), "rb");
    if (!f) {
        if (errno == ENOENT) return {};
        throw ErroreFile(errno_testo("Impossibile leggere", percorso));
    }
    std::string dati;
    char buf[1 << 16];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) dati.append(buf, n);
    bool errore = std::ferror(f);
    std::fclose(f);
    if (errore) throw ErroreFile("Errore di lettura di " + percorso);
    return dati;
}

std::string LeggiBlocco(const std::string& percorso, std::uintmax_t scarto, std::size_t quanti) {
    std::FILE* f = std::fopen(percorso.c_str(), "rb");
    if (!f) {
        if (errno == ENOENT) return {};
        throw ErroreFile(errno_testo("Impossibile leggere", percorso));
    }
    std::string dati(quanti, '\0');
    std::size_t letti = 0;
    if (std::fseek(f, static_cast<long>(scarto), SEEK_SET) == 0)
        letti = std::fread(dati.data(), 1, quanti, f);
    bool errore = std::ferror(f);
    std::fclose(f);
    if (errore) throw ErroreFile("Errore di lettura di " + percorso);
    dati.resize(letti);
    return dati;
}

void ScriviBlocco(const std::string& percorso, std::uintmax_t scarto, std::string_view dati) {
    int fd = ::open(percorso.c_str(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0) throw ErroreFile(errno_testo("Impossibile scrivere", percorso));
    bool ok = ::lseek(fd, static_cast<off_t>(scarto), SEEK_SET) >= 0;
    const char* p = dati.data();
    std::size_t resto = dati.size();
    while (ok && resto > 0) {
        ssize_t n = ::write(fd, p, resto);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        resto -= static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    int e = errno;
    ::close(fd);
    errno = e;
    if (!ok) throw ErroreFile(errno_testo("Errore di scrittura di", percorso));
}

void SostituisciFile(const std::string& percorso, std::string_view contenuto) {
    std::string tmp = scriviTemporaneo(percorso, contenuto);
    try {
        passo("scritto");
        if (std::rename(tmp.c_str(), percorso.c_str()) != 0)
            throw ErroreFile(errno_testo("Impossibile sostituire", percorso));
    } catch (...) {
        ::unlink(tmp.c_str());
        throw;
    }
    sincronizzaCartella(percorso);
    passo("sostituito");
}

void SostituisciFiles(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<std::string> temporanei;
    auto pulisci = [&] {
        for (auto& t : temporanei) ::unlink(t.c_str());
    };
    try {
        for (auto& [percorso, contenuto] : files) temporanei.push_back(scriviTemporaneo(percorso, contenuto));
        passo("scritto");
    } catch (...) {
        pulisci();
        throw;
    }
    // Set each old file aside as a hard link, then move the new one in.
    std::vector<std::string> riserve(files.size());
    std::vector<bool> esisteva(files.size(), false);
    std::size_t fatti = 0;
    try {
        for (; fatti < files.size(); ++fatti) {
            const auto& percorso = files[fatti].first;
            if (EsisteFile(percorso)) {
                riserve[fatti] = percorso + ".bak" + std::to_string(::getpid());
                ::unlink(riserve[fatti].c_str());
                if (::link(percorso.c_str(), riserve[fatti].c_str()) != 0) {
                    // A file system without hard links: keep a copy instead.
                    const std::string vecchio = LeggiTutto(percorso);
                    const std::string copia = scriviTemporaneo(percorso, vecchio);
                    if (std::rename(copia.c_str(), riserve[fatti].c_str()) != 0) {
                        ::unlink(copia.c_str());
                        throw ErroreFile(errno_testo("Impossibile conservare", percorso));
                    }
                }
                esisteva[fatti] = true;
            }
            if (fatti > 0) passo("sostituito");
            if (std::rename(temporanei[fatti].c_str(), percorso.c_str()) != 0)
                throw ErroreFile(errno_testo("Impossibile sostituire", percorso));
        }
    } catch (...) {
        // Put back what was already replaced (the file at `fatti` was not).
        for (std::size_t i = 0; i <= fatti && i < files.size(); ++i) {
            const auto& percorso = files[i].first;
            if (i < fatti) {
                if (esisteva[i]) std::rename(riserve[i].c_str(), percorso.c_str());
                else ::unlink(percorso.c_str());
            } else if (esisteva[i]) {
                ::unlink(riserve[i].c_str());
            }
        }
        pulisci();
        throw;
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        if (esisteva[i]) ::unlink(riserve[i].c_str());
    for (auto& [percorso, _] : files) sincronizzaCartella(percorso);
    passo("sostituito");
}

std::vector<std::string> DividiRighe(std::string_view testo) {
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        auto fine = testo.find('\n', inizio);
        if (fine == std::string_view::npos) fine = testo.size();
        auto riga = testo.substr(inizio, fine - inizio);
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        righe.emplace_back(riga);
        inizio = fine + 1;
    }
    return righe;
}

}  // namespace qn
