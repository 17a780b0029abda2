#include "settings/Impostazioni.h"

#include "common/File.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <type_traits>

namespace qn {

namespace {

bool eBianco(char c) { return c == ' ' || c == '\t'; }
bool eCifra(char c) { return c >= '0' && c <= '9'; }

// Parses "[sign]digits[(,|.)digits]" at the start of `t` (after `i`), builds the
// locale-free form "-123.45" in `norma` and returns the position after it.
std::size_t scandisciNumero(std::string_view t, std::size_t i, std::string& norma, int& cifre) {
    norma.clear();
    cifre = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') norma += '-';
        ++i;
    }
    while (i < t.size() && eCifra(t[i])) norma += t[i++], ++cifre;
    if (cifre == 0) norma += '0';
    if (i < t.size() && (t[i] == ',' || t[i] == '.')) {
        std::size_t j = i + 1;
        std::string decimali;
        while (j < t.size() && eCifra(t[j])) decimali += t[j++];
        if (cifre > 0 || !decimali.empty()) {
            cifre += static_cast<int>(decimali.size());
            if (!decimali.empty()) norma += '.' + decimali;
            i = j;
        }
    }
    return i;
}

std::optional<double> aDouble(const std::string& norma) {
    double v = 0;
    const char* inizio = norma.data();
    const char* fine = norma.data() + norma.size();
    auto [p, ec] = std::from_chars(inizio, fine, v, std::chars_format::fixed);
    if (ec != std::errc() || p != fine || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Whole text as a number rounded to the nearest whole number (halves to even), within [lo, hi].
std::optional<int64_t> convertiIntero(std::string_view testo, int64_t lo, int64_t hi) {
    auto v = ConvertiNumero(testo);
    if (!v) return std::nullopt;
    double r = std::nearbyint(*v);
    if (r < static_cast<double>(lo) || r > static_cast<double>(hi)) return std::nullopt;
    return static_cast<int64_t>(r);
}

// A line of a settings file with its own line end ("\r\n", "\n", "\r" or none).
struct Riga {
    std::string_view testo;
    std::string_view fine;
};

std::vector<Riga> righeConFine(std::string_view t) {
    std::vector<Riga> righe;
    std::size_t i = 0;
    while (i < t.size()) {
        auto n = t.find('\n', i);
        if (n == std::string_view::npos) {
            auto resto = t.substr(i);
            if (resto.ends_with('\r')) righe.push_back({resto.substr(0, resto.size() - 1), "\r"});
            else righe.push_back({resto, ""});
            break;
        }
        auto riga = t.substr(i, n - i);
        if (riga.ends_with('\r')) righe.push_back({riga.substr(0, riga.size() - 1), t.substr(n - 1, 2)});
        else righe.push_back({riga, t.substr(n, 1)});
        i = n + 1;
    }
    return righe;
}

// The line of a key rewritten: "key=value". Readers take the value from one character
// after the key, so a line written without its "=" ("Ritenuta") must get one, or the value
// would lose its first character and the line grow at every rewrite.
std::string rigaRiscritta(std::string_view chiave, std::string_view valore) {
    std::string r(chiave);
    r += '=';
    r += valore;
    return r;
}

// The line of a key rewritten in place: the key and the one character that
// follows it in the file (normally "=", but ":" or any other stays), then the value. A line
// that is the key alone gets "=", for the reason above.
std::string rigaOpzione(std::string_view riga, std::string_view chiave, std::string_view valore) {
    if (riga.size() <= chiave.size()) return rigaRiscritta(chiave, valore);
    std::string r(riga.substr(0, chiave.size() + 1));
    r += valore;
    return r;
}

std::string testoSfondo(bool visualizza, int32_t colore) {
    return std::string(visualizza ? "1" : "0") + "," + std::to_string(colore);
}

}  // namespace

// ---------------------------------------------------------------- numbers

double LeggiNumero(std::string_view testo) {
    std::size_t i = 0;
    while (i < testo.size() && eBianco(testo[i])) ++i;
    std::string norma;
    int cifre = 0;
    scandisciNumero(testo, i, norma, cifre);
    if (cifre == 0) return 0;
    return aDouble(norma).value_or(0);
}

int64_t LeggiIntero(std::string_view testo) {
    std::size_t i = 0;
    while (i < testo.size() && eBianco(testo[i])) ++i;
    bool negativo = false;
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) negativo = testo[i++] == '-';
    constexpr int64_t massimo = std::numeric_limits<int64_t>::max();
    int64_t v = 0;
    for (; i < testo.size() && eCifra(testo[i]); ++i) {
        int d = testo[i] - '0';
        v = v > (massimo - d) / 10 ? massimo : v * 10 + d;
    }
    return negativo ? -v : v;
}

std::optional<double> ConvertiNumero(std::string_view testo) {
    while (!testo.empty() && eBianco(testo.front())) testo.remove_prefix(1);
    while (!testo.empty() && eBianco(testo.back())) testo.remove_suffix(1);
    std::string norma;
    int cifre = 0;
    auto fine = scandisciNumero(testo, 0, norma, cifre);
    if (cifre == 0 || fine != testo.size()) return std::nullopt;
    return aDouble(norma);
}

std::string TestoNumero(double valore) {
    if (valore == 0) return "0";
    if (std::abs(valore) < 1e15 && valore == std::trunc(valore))
        return std::to_string(static_cast<long long>(valore));
    char buf[400];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::fixed);
    std::string s(buf, ec == std::errc() ? p : buf);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// ---------------------------------------------------------------- reading

EsitoLettura CaricaIni(std::string_view testoFile, Impostazioni& imp) {
    EsitoLettura esito;
    imp.PercorsoImmagine.clear();
    int contatoreLink = 0;
    std::size_t numeroRiga = 0;

    for (const std::string& riga : DividiRighe(testoFile)) {
        ++numeroRiga;
        bool errata = false;
        auto inizia = [&](std::string_view chiave) { return riga.starts_with(chiave); };
        // The value starts one character after the key.
        auto valore = [&](std::string_view chiave) -> std::string {
            return riga.size() > chiave.size() + 1 ? riga.substr(chiave.size() + 1) : std::string();
        };
        auto intero = [&](std::string_view chiave, int64_t lo, int64_t hi, auto& variabile) {
            if (!inizia(chiave)) return;
            if (auto v = convertiIntero(valore(chiave), lo, hi))
                variabile = static_cast<std::remove_reference_t<decltype(variabile)>>(*v);
            else
                errata = true;
        };
        auto decimale = [&](std::string_view chiave, double& variabile) {
            if (!inizia(chiave)) return;
            if (auto v = ConvertiNumero(valore(chiave))) variabile = *v;
            else errata = true;
        };
        auto testo = [&](std::string_view chiave, std::string& variabile) {
            if (inizia(chiave)) variabile = valore(chiave);
        };

        testo("Ritenuta", imp.RitenutaFiscale);
        if (inizia("Ritenuta")) imp.RitenutaImpostata = true;
        if (inizia("EstrazioneIniziale")) {
            int64_t v = LeggiIntero(valore("EstrazioneIniziale"));
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
                errata = true;
            else
                imp.InizioIntervallo = static_cast<int32_t>(v);
        }
        if (inizia("Link")) {
            ++contatoreLink;
            if (contatoreLink > NumeroLinkWeb) continue;  // the 101st and later are ignored
            imp.LinkWeb[contatoreLink - 1] = valore("Link");
        }
        intero("Punto", 0, 255, imp.PuntoSchedina);
        intero("Orientamentos", 0, 255, imp.OrientamentoSchedina);
        decimale("Marginesin", imp.MargineSinistroSchedina);
        decimale("Marginesup", imp.MargineSuperioreSchedina);
        if (inizia("Sfondo")) {
            imp.VisualizzaImmagine = riga.size() > 7 && riga[7] == '1';
            std::string_view colore = riga.size() > 9 ? std::string_view(riga).substr(9) : std::string_view();
            if (auto v = convertiIntero(colore, std::numeric_limits<int32_t>::min(),
                                        std::numeric_limits<int32_t>::max()))
                imp.ColoreSfondo = static_cast<int32_t>(*v);
            else
                errata = true;
        }
        imp.ImpostazioneSfondo = testoSfondo(imp.VisualizzaImmagine, imp.ColoreSfondo);
        for (int k = 0; k < NumeroPremi; ++k) {
            testo("Premio" + std::to_string(k), imp.TabellaPremi[k]);
            if (inizia("Premio" + std::to_string(k))) imp.PremiImpostati[k] = true;
        }
        testo("TipOfTheDay", imp.MostraTestoScorrevole);
        testo("Backup", imp.ImpostazioneBackup);
        decimale("Costocolonna", imp.CostoColonnaSuper);
        testo("Spoglio", imp.EstrazioniSpoglio);
        intero("Ritardatari", std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(),
               imp.IntervalloRicercaSuper);
        testo("SuperPunto", imp.PuntoSchedinaSuper);
        testo("Margine2sup", imp.MargineSuperioreSuper);
        testo("Margine2sin", imp.MargineSinistroSuper);
        testo("Ricevitoria", imp.NomeRicevitoria);
        if (inizia("Immagine")) {
            std::string v = valore("Immagine");
            if (!v.empty()) imp.PercorsoImmagine = std::move(v);
        }
        testo("10Punto", imp.PuntoSchedinaDieci);
        testo("Margine210sup", imp.MargineSuperioreDieci);
        decimale("Margine210sin", imp.MargineSinistroDieci);
        testo("ServerAggiornamento", imp.ServerAggiornamento);

        if (errata) {
            ++esito.errori;
            esito.righeErrate.push_back(numeroRiga);
        }
    }
    return esito;
}

EsitoLettura CaricaIniDaFile(const std::string& percorso, Impostazioni& imp) {
    imp.PercorsoImmagine.clear();
    EsitoLettura mancante;
    mancante.errori = 1;
    mancante.fileMancante = true;
    if (!EsisteFile(percorso)) return mancante;
    std::string testo;
    try {
        testo = LeggiTutto(percorso);
    } catch (const ErroreFile&) {
        return mancante;
    }
    return CaricaIni(testo, imp);
}

// ---------------------------------------------------------------- rewrites

bool RiscriviChiave(const std::string& percorsoIni, std::string_view chiave, std::string_view valore, std::string* avviso) {
    if (chiave.empty()) throw std::invalid_argument("RiscriviChiave: chiave vuota");
    if (!EsisteFile(percorsoIni)) return false;
    const std::string vecchio = LeggiTutto(percorsoIni);
    std::string nuovo;
    nuovo.reserve(vecchio.size() + valore.size() + 16);
    for (const Riga& r : righeConFine(vecchio)) {
        if (!r.testo.starts_with(chiave)) nuovo += r.testo;
        else nuovo += rigaOpzione(r.testo, chiave, valore);  // the key and its separator stay
        nuovo += r.fine.empty() ? std::string_view("\r\n") : r.fine;
    }
    ModificaEseguita fatto = SostituisciFile(percorsoIni, nuovo);
    if (avviso) *avviso = std::move(fatto.avviso);
    return true;
}

std::string RiscriviImpostazioni(std::string_view testoFile,
                                 const std::vector<std::pair<std::string, std::string>>& valori,
                                 const std::vector<std::string>& link) {
    std::string bloccoLink;
    for (std::size_t i = 0; i < link.size() && i < static_cast<std::size_t>(NumeroLinkWeb); ++i)
        bloccoLink += "Link=" + link[i] + "\r\n";

    std::set<std::string> trovate;
    std::string nuovo;
    std::size_t posizioneWeb = std::string::npos;

    for (const Riga& r : righeConFine(testoFile)) {
        if (posizioneWeb == std::string::npos && r.testo.starts_with("[Web]")) {
            posizioneWeb = nuovo.size();
            nuovo += r.testo;
            nuovo += r.fine.empty() || r.fine == "\r" ? std::string_view("\r\n") : r.fine;
            nuovo += bloccoLink;
            continue;
        }
        if (r.testo.starts_with("Link")) continue;  // replaced by the block after "[Web]"
        // The longest key the line begins with, so that no key can steal another's line.
        const std::pair<std::string, std::string>* scelta = nullptr;
        for (const auto& kv : valori)
            if (!kv.first.empty() && r.testo.starts_with(kv.first) &&
                (!scelta || kv.first.size() > scelta->first.size()))
                scelta = &kv;
        if (scelta) {
            nuovo += rigaOpzione(r.testo, scelta->first, scelta->second);
            trovate.insert(scelta->first);
        } else {
            nuovo += r.testo;
        }
        // Every line is written with its line end, the last one too.
        nuovo += r.fine.empty() || r.fine == "\r" ? std::string_view("\r\n") : r.fine;
    }

    // Keys the file lacks are added rather than lost.
    std::string mancanti;
    for (const auto& [chiave, valore] : valori) {
        if (chiave.empty() || trovate.count(chiave)) continue;
        trovate.insert(chiave);
        mancanti += chiave + "=" + valore + "\r\n";
    }

    if (posizioneWeb != std::string::npos) {
        nuovo.insert(posizioneWeb, mancanti);
    } else {
        nuovo += mancanti;
        nuovo += "[Web]\r\n";
        nuovo += bloccoLink;
    }
    return nuovo;
}

bool HaRigaWeb(std::string_view testoFile) {
    for (const Riga& r : righeConFine(testoFile))
        if (r.testo.starts_with("[Web]")) return true;
    return false;
}

std::vector<std::pair<std::string, std::string>> ValoriOpzioni(const Impostazioni& imp) {
    std::vector<std::pair<std::string, std::string>> v;
    v.emplace_back("Ritenuta", imp.RitenutaFiscale);
    v.emplace_back("EstrazioneIniziale", std::to_string(imp.InizioIntervallo));
    v.emplace_back("Sfondo", imp.ImpostazioneSfondo.empty()
                                 ? testoSfondo(imp.VisualizzaImmagine, imp.ColoreSfondo)
                                 : imp.ImpostazioneSfondo);
    for (int k = 0; k < NumeroPremi; ++k) v.emplace_back("Premio" + std::to_string(k), imp.TabellaPremi[k]);
    v.emplace_back("Punto", std::to_string(imp.PuntoSchedina));
    v.emplace_back("Orientamentos", std::to_string(imp.OrientamentoSchedina));
    v.emplace_back("Marginesin", TestoNumero(imp.MargineSinistroSchedina));
    v.emplace_back("Marginesup", TestoNumero(imp.MargineSuperioreSchedina));
    v.emplace_back("Costocolonna", TestoNumero(imp.CostoColonnaSuper));
    v.emplace_back("Spoglio", imp.EstrazioniSpoglio);
    v.emplace_back("Ritardatari", std::to_string(imp.IntervalloRicercaSuper));
    v.emplace_back("SuperPunto", imp.PuntoSchedinaSuper);
    v.emplace_back("Margine2sup", imp.MargineSuperioreSuper);
    v.emplace_back("Margine2sin", imp.MargineSinistroSuper);
    v.emplace_back("Ricevitoria", imp.NomeRicevitoria);
    v.emplace_back("10Punto", imp.PuntoSchedinaDieci);
    v.emplace_back("Margine210sup", imp.MargineSuperioreDieci);
    v.emplace_back("Margine210sin", TestoNumero(imp.MargineSinistroDieci));
    return v;
}

// ---------------------------------------------------------------- defaults

Impostazioni ImpostazioniPredefinite(int32_t numeroEstrazioni) {
    Impostazioni imp;
    imp.RitenutaFiscale = "60";
    imp.RitenutaImpostata = true;
    imp.InizioIntervallo = InizioIntervalloValido(0, numeroEstrazioni);
    imp.PuntoSchedina = 15;
    imp.OrientamentoSchedina = 1;  // portrait ("Verticale")
    imp.MargineSinistroSchedina = -25;
    imp.MargineSuperioreSchedina = -30;
    imp.VisualizzaImmagine = true;
    imp.ColoreSfondo = ColoreSfondoIniziale;
    imp.ImpostazioneSfondo = testoSfondo(true, ColoreSfondoIniziale);
    imp.TabellaPremi = {"11,23", "250", "4500", "120000", "6000000", "55"};
    imp.PremiImpostati.fill(true);
    imp.MostraTestoScorrevole = "1";
    imp.ImpostazioneBackup = "0";
    imp.CostoColonnaSuper = 50;
    imp.EstrazioniSpoglio = "14";
    imp.IntervalloRicercaSuper = 180;
    imp.PuntoSchedinaSuper = "10";
    imp.MargineSuperioreSuper = "205";
    imp.MargineSinistroSuper = "30";
    imp.PuntoSchedinaDieci = "10";
    imp.MargineSuperioreDieci = "0";
    imp.MargineSinistroDieci = 0;
    return imp;
}

std::string TestoIniPredefinito(int32_t numeroEstrazioni) {
    const Impostazioni imp = ImpostazioniPredefinite(numeroEstrazioni);
    auto opzioni = ValoriOpzioni(imp);
    // File order: the keys the options window writes, with the three menu-driven keys
    // placed after the prizes.
    std::vector<std::pair<std::string, std::string>> valori;
    for (auto& kv : opzioni) {
        valori.push_back(kv);
        if (kv.first == "Premio5") {
            valori.emplace_back("TipOfTheDay", imp.MostraTestoScorrevole);
            valori.emplace_back("Backup", imp.ImpostazioneBackup);
            valori.emplace_back("Immagine", imp.PercorsoImmagine);
        }
    }
    valori.emplace_back("ServerAggiornamento", imp.ServerAggiornamento);
    return RiscriviImpostazioni("", valori, {imp.LinkWeb[0], imp.LinkWeb[1]});
}

int32_t InizioIntervalloValido(int32_t memorizzato, int32_t numeroEstrazioni) {
    if (numeroEstrazioni < 1) return 1;
    if (memorizzato == 0) return std::max<int32_t>(1, numeroEstrazioni - 103);
    return std::clamp<int32_t>(memorizzato, 1, numeroEstrazioni);
}

}  // namespace qn
