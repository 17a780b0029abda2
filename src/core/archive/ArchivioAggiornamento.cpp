/*
 * Decides whether a published copy of the archives is newer than the local one, whether the
 * downloaded files are sound, and which local draws would be lost by taking it. The check file is
 * parsed first and its date compared with the last local draw. VerificaAggiornamento then examines
 * the downloaded contents, passed as pairs of local name and bytes, and ConfrontaAggiornamento
 * sets them against the local archives. DomandaPerdita turns that result into the question for the
 * user. Everything works on text already in memory: nothing here downloads or writes a file.
 */
#include "archive/ArchivioAggiornamento.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "archive/ArchivioTesti.h"
#include "archive/FileSuper.h"
#include "archive/FileTop.h"
#include "archive/ImportaTesto.h"
#include "archive/VerificaArchivio.h"
#include "common/File.h"
#include "common/Righe.h"

namespace qn {

namespace {

// Returns a view into the caller's text, which must outlive it. Removing "\r" here lets lines with
// Windows endings be split on "\n" alone.
std::string_view Ripulito(std::string_view s) {
    auto vuoto = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '"'; };
    while (!s.empty() && vuoto(s.front())) s.remove_prefix(1);
    while (!s.empty() && vuoto(s.back())) s.remove_suffix(1);
    return s;
}

// Takes digits only, so a sign, a blank or an empty field gives no value. The limit of five digits
// keeps `v` at 99999 or less, and the test after the loop then refuses what does not fit, such as
// 32768.
std::optional<int16_t> Intero16(std::string_view s) {
    if (s.empty() || s.size() > 5) return std::nullopt;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v > 32767) return std::nullopt;
    return static_cast<int16_t>(v);
}

// "Lotto.dat" gives "Lotto.", with the dot kept. A name shorter than three characters gives an
// empty text instead of wrapping the length below zero.
std::string Senza3(std::string_view nome) { return std::string(nome.substr(0, nome.size() - std::min<std::size_t>(3, nome.size()))); }

// The values of the check file: three whole numbers and the rest as it is.
std::optional<FileControllo> CampiControllo(std::string_view testo) {
    std::vector<std::string_view> campi;
    std::size_t i = 0;
    // Commas and line ends separate alike, so the values may stand on one line or on several. The
    // `<=` lets a final separator yield one last empty field; trailing empty fields are dropped
    // after the loop, so they do not count towards the three required.
    while (i <= testo.size()) {
        std::size_t j = testo.find_first_of(",\n", i);
        if (j == std::string_view::npos) j = testo.size();
        campi.push_back(Ripulito(testo.substr(i, j - i)));
        i = j + 1;
    }
    while (!campi.empty() && campi.back().empty()) campi.pop_back();
    if (campi.size() < 3) return std::nullopt;
    // Day, month and year in this order. Only their form is checked here; whether the date exists
    // is left to ConfrontaFileControllo.
    const auto g = Intero16(campi[0]), m = Intero16(campi[1]), a = Intero16(campi[2]);
    if (!g || !m || !a) return std::nullopt;
    FileControllo f;
    f.data = {*g, *m, *a};
    // A fourth field is optional and stays text; any further ones are ignored.
    if (campi.size() > 3) f.quarto = std::string(campi[3]);
    return f;
}

}  // namespace

// Treats day 0 as no usable check file, whereas ConfrontaFileControllo reads the same value as "up
// to date". A date that does not exist is not refused here.
std::optional<FileControllo> LeggiFileControllo(std::string_view testo) {
    auto f = CampiControllo(testo);
    if (!f || f->data.Giorno == 0) return std::nullopt;
    return f;
}

EsitoControllo ConfrontaFileControllo(std::string_view testo, const Data& ultimaLocale) {
    EsitoControllo e;
    const auto f = CampiControllo(testo);
    // Text that cannot be parsed gives back the outcome as constructed, with `file` not filled in.
    if (!f) return e;
    e.file = *f;
    // Day 0 has to be tested before DataReale, so that it is taken as a signal and not judged as a
    // date.
    if (f->data.Giorno == 0) {
        e.stato = StatoControllo::Aggiornato;
    } else if (!DataReale(f->data)) {
        e.stato = StatoControllo::NonValido;
    } else {
        // An equal date counts as up to date, so only a strictly later one offers the update.
        e.stato = f->data <= ultimaLocale ? StatoControllo::Aggiornato : StatoControllo::Nuovo;
    }
    return e;
}

std::string TestoArchivioAggiornato(const Data& ultimaLocale) {
    return "Archivio già aggiornato all'estrazione del " + TestoData(ultimaLocale);
}

std::string DomandaAggiornamento(const FileControllo& f) {
    return "Archivio Estrazioni aggiornato al  " + TestoData(f.data) + "\nVuoi prelevare l'aggiornamento?";
}

// "Lotto.dat" becomes "Lotto.txt", while "Super.txt" keeps its name. The local name must end in a
// three-letter extension.
std::string NomeRemoto(std::string_view nomeLocale) { return Senza3(nomeLocale) + "txt"; }

std::string PercorsoRemoto(std::string_view nomeLocale) { return std::string(CartellaRemotaArchivio) + NomeRemoto(nomeLocale); }

// These are local names, the keys by which the downloaded contents are looked up.
// VerificaAggiornamento refuses an update that lacks one of them, so a name added here becomes
// required. The list is built once, and the reference stays good for the whole run.
const std::vector<std::string>& FileAggiornati() {
    static const std::vector<std::string> nomi{"Ambi.dat",     "Cinquine.dat", "Lotto.dat", "Nazionale.dat",
                                               "Quartine.dat", "Super.txt",    "Terni.dat"};
    return nomi;
}

// One group of two files: the national records are matched to the draws by position, so either
// file makes sense only beside its own partner.
std::vector<std::vector<std::string>> FileLegatiArchivio(const std::string& cartellaArchivio) {
    return {{cartellaArchivio + "/Lotto.dat", cartellaArchivio + "/Nazionale.dat"}};
}

// Checks go from cheap to thorough: empty file, sizes, then contents. The size tests must come
// first, because the record count and the position of the last record are worked out from them.
EsitoVerificaArchivio VerificaArchivioScaricato(std::string_view lotto, std::string_view nazionale) {
    EsitoVerificaArchivio e;
    // The files as the server names them, which is how the user knows them.
    const NomiArchivio nomi{NomeRemoto("Lotto.dat") + " scaricato", NomeRemoto("Nazionale.dat") + " scaricato"};
    auto rifiuta = [&](std::string motivo) {
        e.valido = false;
        e.motivo = std::move(motivo);
        return e;
    };
    auto nonIntere = [](const std::string& nome, std::size_t byte) {
        return "Il file " + nome + " (" + std::to_string(byte) +
               " byte) non è formato da estrazioni intere: il file è incompleto o non è un archivio";
    };
    if (lotto.empty()) return rifiuta("Il file " + nomi.lotto + " è vuoto");
    if (lotto.size() % DimensioneRecordEstrazione != 0) return rifiuta(nonIntere(nomi.lotto, lotto.size()));
    // An empty national file passes this test, as 0 leaves no remainder; whether records are
    // lacking is for VerificaArchivio to tell.
    if (nazionale.size() % DimensioneRecordNazionale != 0) return rifiuta(nonIntere(nomi.nazionale, nazionale.size()));

    // Every draw passes the check the start makes on the local archive, and the national
    // wheel holds one record for each draw from 7440 on (the file that is short is named).
    const auto n = static_cast<int32_t>(lotto.size() / DimensioneRecordEstrazione);
    // Set before the contents are checked, so a refusal from there on still reports how many draws
    // the file holds.
    e.estrazioni = n;
    if (auto g = VerificaArchivio(lotto, nazionale, nomi)) return rifiuta(g->testo());
    // `n` is at least 1 here, since an empty or broken file has already been refused. With 3 draws
    // of 106 bytes the last one starts at byte 212.
    e.ultima = DecodificaEstrazione(reinterpret_cast<const unsigned char*>(lotto.data()) +
                                    std::size_t(n - 1) * DimensioneRecordEstrazione)
                   .data();
    e.valido = true;
    return e;
}

EsitoVerificaArchivio VerificaAggiornamento(const std::vector<std::pair<std::string, std::string>>& files) {
    auto dati = [&](std::string_view nome) -> const std::string* {
        for (const auto& [n, d] : files)
            if (n == nome) return &d;
        return nullptr;
    };
    EsitoVerificaArchivio e;
    // All names are looked up before any content is used. The later `*dati(...)` calls depend on
    // this, and on the NomeFileTop names being in FileAggiornati.
    for (const auto& nome : FileAggiornati())
        if (!dati(nome)) {
            e.motivo = "il file " + NomeRemoto(nome) + " non è stato scaricato";
            return e;
        }
    e = VerificaArchivioScaricato(*dati("Lotto.dat"), *dati("Nazionale.dat"));
    if (!e.valido) return e;

    // Changes only the verdict and the reason, so the draw count and last date found by
    // VerificaArchivioScaricato survive a refusal of one of the text files.
    auto rifiuta = [&](const std::string& nome, std::string motivo) {
        e.valido = false;
        e.motivo = "Il file " + NomeRemoto(nome) + " scaricato " + std::move(motivo);
        return e;
    };
    // The first file at fault ends the check, so the user sees one reason at a time.
    for (const std::string& nome : {std::string("Super.txt"), std::string(NomeFileTop(0)), std::string(NomeFileTop(1)),
                                   std::string(NomeFileTop(2)), std::string(NomeFileTop(3))})
        if (auto motivo = VerificaTestoArchivio(nome, *dati(nome))) return rifiuta(nome, std::move(*motivo));
    return e;
}

namespace {

std::string DataConZeri(const Data& d) {
    char t[32];
    // The remainders cut the values to two and four digits, so the text fits the buffer whatever
    // the date holds; day 5 of month 1 starts "05/01/".
    std::snprintf(t, sizeof t, "%02d/%02d/%04d", d.Giorno % 100, d.Mese % 100, d.Anno % 10000);
    return t;
}

// Points into `files`, so the result holds only while that list is unchanged. Null means the name
// is not there.
const std::string* FileDi(const std::vector<std::pair<std::string, std::string>>& files, std::string_view nome) {
    for (const auto& [n, d] : files)
        if (n == nome) return &d;
    return nullptr;
}

}  // namespace

// Compares by position, draw i with draw i. Draws the copy has beyond the local ones are no loss
// and are not counted. A draw left out in the middle of the copy shifts those after it, which then
// count as different.
PerditaCopia ConfrontaCopiaLotto(std::string_view lotto, std::string_view nazionale, std::string_view lottoLocale,
                                 std::string_view nazionaleLocale) {
    const std::size_t locali = lottoLocale.size() / DimensioneRecordEstrazione;
    const std::size_t copia = lotto.size() / DimensioneRecordEstrazione;
    auto estrazione = [](std::string_view file, std::size_t i) {
        return DecodificaEstrazione(reinterpret_cast<const unsigned char*>(file.data()) + i * DimensioneRecordEstrazione);
    };
    // The national numbers of draw i (0-based), when the file holds its record.
    auto nazionaleDi = [](std::string_view file, std::size_t i) -> std::optional<RecordNazionale> {
        // Draws before the national wheel have no record; this test must come first, since the
        // slot computed from a lower index could fall below zero.
        const auto indice = static_cast<int32_t>(i) + 1;
        if (indice < PrimaEstrazioneNazionale) return std::nullopt;
        const auto slot = static_cast<std::size_t>(indice - ScartoNazionale - 1);
        // Asks for the whole record, so a file that ends inside it counts as not having it.
        if (file.size() < (slot + 1) * DimensioneRecordNazionale) return std::nullopt;
        RecordNazionale r = DecodificaNazionale(reinterpret_cast<const unsigned char*>(file.data()) +
                                                slot * DimensioneRecordNazionale);
        // Cleared so that the comparison below looks at the record's contents and not at the index
        // stored with it.
        r.IndiceEstrazione = 0;
        return r;
    };
    PerditaCopia p;
    bool primaTrovata = false;
    for (std::size_t i = 0; i < std::min(locali, copia); ++i) {
        const RecordEstrazione locale = estrazione(lottoLocale, i);
        bool uguale = estrazione(lotto, i) == locale;
        if (uguale) {
            const auto nazLocale = nazionaleDi(nazionaleLocale, i);
            // Without a local national record there is nothing to lose, so the draw counts as
            // equal. A record held locally but absent from the copy makes it different. This is
            // reached only when the main numbers agree, so a draw is counted once.
            uguale = !nazLocale || nazLocale == nazionaleDi(nazionale, i);
        }
        if (uguale) continue;
        ++p.diverse;
        if (!primaTrovata) p.prima = locale.data();
        primaTrovata = true;
    }
    if (locali > copia) {
        p.mancanti = static_cast<int32_t>(locali - copia);
        // With 10 local draws and 8 in the copy, 2 are missing, and if the first 8 agree the date
        // reported is that of the ninth.
        if (!primaTrovata) p.prima = estrazione(lottoLocale, copia).data();
    }
    return p;
}

// Matches draws by date instead of by position, so a gap in the copy counts as one missing draw
// and does not disturb those after it. Lines that LeggiRigaSuper refuses are skipped on both
// sides.
PerditaCopia ConfrontaCopiaSuper(std::string_view testo, std::string_view locale) {
    // The copy's sound draws by date.
    std::vector<CampiSuper> copia;
    PerOgniRiga(TestoEstrazioniSuper(testo), [&](std::string_view riga, std::size_t) {
        if (const auto c = LeggiRigaSuper(riga)) copia.push_back(*c);
        return true;
    });
    // The binary search below needs this order, whatever the order of the lines in the file.
    std::sort(copia.begin(), copia.end(), [](const CampiSuper& a, const CampiSuper& b) { return a.data < b.data; });
    PerditaCopia p;
    bool primaTrovata = false;
    PerOgniRiga(TestoEstrazioniSuper(locale), [&](std::string_view riga, std::size_t) {
        const auto c = LeggiRigaSuper(riga);
        if (!c) return true;
        const auto it = std::lower_bound(copia.begin(), copia.end(), c->data,
                                         [](const CampiSuper& s, const Data& d) { return s.data < d; });
        // lower_bound gives the first draw not before the date, which may be a later one, so the
        // date is compared again. Draws of the same date are compared as recomposed lines, so
        // differences in how the source lines were written do not count. A match returns early and
        // leaves `prima` alone.
        if (it == copia.end() || !(it->data == c->data)) ++p.mancanti;
        else if (ComponiRigaSuper(*it) != ComponiRigaSuper(*c)) ++p.diverse;
        else return true;
        if (!primaTrovata) p.prima = c->data;
        primaTrovata = true;
        return true;
    });
    return p;
}

PerditaAggiornamento ConfrontaAggiornamento(const std::vector<std::pair<std::string, std::string>>& files,
                                            std::string_view lottoLocale, std::string_view nazionaleLocale,
                                            std::string_view superLocale) {
    const std::string vuoto;
    // A file not in the list is taken as empty, so the local draws it should have covered are
    // reported as missing.
    auto dati = [&](std::string_view nome) -> std::string_view {
        const std::string* d = FileDi(files, nome);
        return d ? std::string_view(*d) : std::string_view(vuoto);
    };
    PerditaAggiornamento p;
    p.lotto = ConfrontaCopiaLotto(dati("Lotto.dat"), dati("Nazionale.dat"), lottoLocale, nazionaleLocale);
    p.super = ConfrontaCopiaSuper(dati("Super.txt"), superLocale);
    return p;
}

std::string TestoPerdita(std::string_view archivio, const PerditaCopia& p) {
    if (p.nessuna()) return {};
    std::string t = "Archivio " + std::string(archivio) + ": nella copia pubblicata ";
    // Missing draws come first and different ones are joined to them: 2 missing and 1 different
    // give "mancano 2 estrazioni dell'archivio attuale e 1 è diversa".
    if (p.mancanti > 0) {
        t += p.mancanti == 1 ? std::string("manca 1 estrazione")
                             : "mancano " + std::to_string(p.mancanti) + " estrazioni";
        t += " dell'archivio attuale";
        if (p.diverse > 0) t += p.diverse == 1 ? " e 1 è diversa" : " e " + std::to_string(p.diverse) + " sono diverse";
    } else {
        t += p.diverse == 1 ? std::string("1 estrazione dell'archivio attuale è diversa")
                            : std::to_string(p.diverse) + " estrazioni dell'archivio attuale sono diverse";
    }
    return t + "; la prima che differisce è quella del " + DataConZeri(p.prima) + ".";
}

// The opening and the question are written even if neither archive has a loss, so this is meant
// for a caller that has already found one.
std::string DomandaPerdita(const PerditaAggiornamento& p) {
    std::string t = "Attenzione: sostituendo l'archivio con la copia pubblicata alcune estrazioni andranno perse.\n";
    for (const std::string& riga : {TestoPerdita("del Lotto", p.lotto), TestoPerdita("SuperEnalotto", p.super)})
        if (!riga.empty()) t += "\n" + riga;
    return t + "\n\nPrima della sostituzione l'archivio attuale sarà conservato in una cartella di backup, da cui si "
               "potrà ripristinare.\nSostituire comunque l'archivio?";
}

// Returns the reason as the end of a sentence, since VerificaAggiornamento puts "Il file ...
// scaricato" before it. No value means the text passed, but also that the name is not one of the
// five text archives checked here.
std::optional<std::string> VerificaTestoArchivio(std::string_view nome, std::string_view testo) {
    // A text file line by line: the first line that `valida` refuses, 1-based, or 0.
    auto rigaErrata = [](std::string_view t, auto valida) -> std::size_t {
        std::size_t numero = 0;
        for (const std::string& riga : DividiRighe(t)) {
            // Empty lines are counted although not tested, so the number reported matches the line
            // seen in an editor.
            ++numero;
            if (!riga.empty() && !valida(riga)) return numero;
        }
        return 0;
    };
    if (nome == "Super.txt") {
        const EsitoVerificaSuper v = VerificaTestoSuper(testo);
        if (v.valido) return std::nullopt;
        // "riga 3: le date non sono in ordine" becomes "(riga 3): le date non sono in ordine".
        const std::string riga = "riga " + std::to_string(v.riga);
        // Cuts the leading "riga N" from the reason, as it now stands in brackets. The min keeps
        // substr from throwing when the reason is shorter than that prefix.
        return "non è un archivio del Superenalotto (" + riga + ")" + v.motivo.substr(std::min(riga.size(), v.motivo.size()));
    }
    for (int tipo = 0; tipo < 4; ++tipo) {
        if (nome != NomeFileTop(tipo)) continue;
        // `tipo` 0 to 3 gives k from 2 to 5, the value each line is checked against.
        const int k = tipo + 2;
        if (auto r = rigaErrata(testo, [k](std::string_view riga) { return RigaTopValida(riga, k); }))
            return "non è un file dei ritardi (riga " + std::to_string(r) + ")";
        // Only an upper limit is set: fewer lines, even none, are accepted, and empty lines do not
        // count.
        std::size_t righe = 0;
        for (const std::string& riga : DividiRighe(testo)) righe += !riga.empty();
        if (righe > static_cast<std::size_t>(QuantiGruppiTop(tipo)))
            return "ha " + std::to_string(righe) + " righe invece di " + std::to_string(QuantiGruppiTop(tipo)) +
                   " al più";
    }
    return std::nullopt;
}

}  // namespace qn
