/*
 * Lists, creates, describes and deletes draw archives, each a single file of fixed-size records,
 * with the user's own ones standing beside the complete archive. Creation runs from
 * EstrazioniFiltrate, which picks draw indices out of a snapshot, through an optional RendiCasuale
 * on a copy of the record, to one buffer handed to SostituisciFile. A typed name has to pass
 * ControllaNomeArchivio before PercorsoNuovoArchivio makes a path of it, because neither that
 * function nor CreaArchivioPersonale checks it. The functions keep no shared state: the random
 * engine and the progress counter come from the caller.
 */
#include "archive/ArchiviPersonali.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

#include "archive/AccessoEstrazioni.h"
#include "archive/ArchivioInUso.h"
#include "common/File.h"
#include "common/Testo.h"

namespace qn {
namespace fs = std::filesystem;

namespace {

// Changes ASCII letters only and ignores the locale, so accented letters and UTF-8 bytes pass
// through as they are and two cases of an accented letter stay different.
char maiuscola(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string maiuscole(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = maiuscola(c);
    return r;
}

bool ugualiSenzaMaiuscole(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (maiuscola(a[i]) != maiuscola(b[i])) return false;
    return true;
}

bool soloSpazi(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

// Writes day, month and year without leading zeros: day 5 of month 1 starts "5/1/".
std::string dataTesto(const RecordEstrazione& r) {
    return std::to_string(r.Giorno) + "/" + std::to_string(r.Mese) + "/" + std::to_string(r.Anno);
}

bool annoPari(int anno) { return anno % 2 == 0; }

}  // namespace

// ---------------------------------------------------------------- names and list

std::string CartellaArchiviPersonali(const std::string& cartellaProgramma) {
    return cartellaProgramma + "/Impostazioni";
}

std::vector<VoceArchivio> ElencoArchivi(const std::string& cartellaImpostazioni, const std::string& percorsoArchivio) {
    std::vector<VoceArchivio> elenco;
    // Added before the folder is read and kept out of the sort below, so it stays first and is
    // present even when the folder cannot be opened.
    elenco.push_back({std::string(NomeArchivioCompleto), percorsoArchivio, true});

    std::vector<std::pair<std::string, std::string>> trovati;  // (file name, path)
    std::error_code ec;
    // With an error code the constructor does not throw on a missing folder; the scan is then
    // skipped and the list holds one item.
    fs::directory_iterator it(cartellaImpostazioni, ec);
    if (!ec) {
        for (const auto& voce : it) {
            std::error_code e2;
            // An entry whose status cannot be read counts as not regular and is passed over,
            // without ending the scan.
            if (!voce.is_regular_file(e2)) continue;
            const std::string nome = voce.path().filename().string();
            const auto n = EstensioneArchivioPersonale.size();
            // The guard also keeps `nome.size() - n` from wrapping below zero, here and later in
            // `mostrato`, which relies on each name being longer than the extension.
            if (nome.size() <= n) continue;  // also skips a file named just ".arc"
            if (!ugualiSenzaMaiuscole(std::string_view(nome).substr(nome.size() - n), EstensioneArchivioPersonale))
                continue;
            trovati.emplace_back(nome, voce.path().string());
        }
    }
    // By name as the list shows it, whatever the case of the names on disk.
    const auto mostrato = [](const std::string& nome) {
        return maiuscole(std::string_view(nome).substr(0, nome.size() - EstensioneArchivioPersonale.size()));
    };
    std::sort(trovati.begin(), trovati.end(), [&](const auto& a, const auto& b) {
        const std::string ma = mostrato(a.first), mb = mostrato(b.first);
        // Where the disk tells case apart, "Estate.arc" and "ESTATE.arc" are both shown as ESTATE.
        // The raw file name breaks the tie, so the order does not depend on how the folder happens
        // to be read.
        return ma != mb ? ma < mb : a.first < b.first;
    });
    for (auto& [nome, percorso] : trovati) elenco.push_back({mostrato(nome), percorso, false});
    return elenco;
}

bool NomeArchivioValido(std::string_view nome) {
    // Comes first because front() and back() below need at least one character. The length is in
    // bytes.
    if (nome.empty() || nome.size() > static_cast<std::size_t>(LunghezzaMassimaNomeArchivio)) return false;
    if (nome.front() == ' ' || nome.back() == ' ') return false;
    // Neither a separator nor a dot gets through, so the name cannot form a path or bring an
    // extension of its own.
    return std::all_of(nome.begin(), nome.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
               c == '_';
    });
}

// The order of the tests decides the message: a listed file such as "A.B" is reported as existing,
// although its name would also fail NomeArchivioValido. The complete archive's name is tested by
// itself, so it is refused even when `elenco` lacks it.
std::string ControllaNomeArchivio(std::string_view nome, const std::vector<VoceArchivio>& elenco) {
    if (nome.empty() || soloSpazi(nome)) return std::string(MessaggioNomeVuoto);
    if (ugualiSenzaMaiuscole(nome, NomeArchivioCompleto)) return std::string(MessaggioNomeEsistente);
    for (const auto& v : elenco)
        if (ugualiSenzaMaiuscole(nome, v.nome)) return std::string(MessaggioNomeEsistente);
    if (!NomeArchivioValido(nome)) return std::string(MessaggioNomeNonValido);
    return {};
}

// Upper-casing makes the file name agree with the one ElencoArchivi will show. The name is taken
// as it comes, so it must have been checked before.
std::string PercorsoNuovoArchivio(const std::string& cartellaImpostazioni, std::string_view nome) {
    return cartellaImpostazioni + "/" + maiuscole(nome) + std::string(EstensioneArchivioPersonale);
}

std::string NomeFile(std::string_view percorso) {
    const auto p = percorso.find_last_of("/\\");
    // A path with its last separator in first place comes back whole: "/x" stays "/x".
    if (p == std::string_view::npos || p == 0) return std::string(percorso);
    return std::string(percorso.substr(p + 1));
}

std::string NomeFileSenzaEstensione(std::string_view percorso) {
    std::string nome = NomeFile(percorso);
    const auto p = nome.rfind('.');
    // Only the last dot counts: "A.B.arc" gives "A.B", while ".arc" is returned whole instead of
    // as an empty name.
    if (p == std::string::npos || p == 0) return nome;
    return nome.substr(0, p);
}

bool StessoArchivio(const std::string& a, const std::string& b) {
    std::error_code ec;
    if (EsisteFile(a) && EsisteFile(b)) {
        // Asks the file system, so two spellings of a path or a link to the file count as one
        // archive. An error falls through to the comparison of texts.
        const bool uguali = fs::equivalent(a, b, ec);
        if (!ec) return uguali;
    }
    // Works on the text alone, without the disk: "a/./b" equals "a/b", but a relative and an
    // absolute path to one place stay different.
    return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

// ---------------------------------------------------------------- archive in use

DescrizioneArchivioInUso DescriviArchivioInUso(const std::string& percorsoInUso, const std::string& percorsoArchivio) {
    DescrizioneArchivioInUso d;
    // Unlike StessoArchivio this does not normalise, so callers must pass the complete archive's
    // path in the same spelling both times.
    const bool personale = percorsoInUso != percorsoArchivio;
    d.tipo = personale ? "PERSONALIZZATO" : "COMPLETO";
    d.nome = "NOME : " + (personale ? NomeFileSenzaEstensione(percorsoInUso) : std::string("completo"));
    d.quante = ContaRecord(percorsoInUso, DimensioneRecordEstrazione);
    d.estrazioni = "Estrazioni: " + std::to_string(d.quante);
    // Records are read by 1-based number, so the last one is number `quante`; without records
    // there is nothing to read and the period stays empty.
    if (d.quante > 0) {
        const auto primo = LeggiRecordEstrazione(percorsoInUso, 1);
        const auto ultimo = LeggiRecordEstrazione(percorsoInUso, d.quante);
        d.periodo = "Dal " + dataTesto(primo) + " Al " + dataTesto(ultimo);
    }
    return d;
}

bool ArchivioUtilizzabile(const std::string& percorso) {
    return EsisteFile(percorso) && ContaRecord(percorso, DimensioneRecordEstrazione) >= 1;
}

std::string ControllaArchivioDaCaricare(const VoceArchivio& voce, int32_t completo) {
    if (voce.completo) return {};
    if (!ArchivioUtilizzabile(voce.percorso)) return std::string(MessaggioArchivioNonUtilizzabile);
    // Counted as the runs count it.
    const std::string motivo = MotivoArchivioTroppoGrande(
        DimensioneFile(voce.percorso).value_or(0) / DimensioneRecordEstrazione,
        static_cast<std::uintmax_t>(std::max(completo, int32_t{0})));
    if (!motivo.empty()) return "Impossibile caricare l'archivio " + voce.nome + ": " + motivo;
    return {};
}

std::string ControllaEliminazione(const VoceArchivio& voce, const std::string& percorsoArchivio,
                                  const std::string& percorsoInUso) {
    // The flag alone is not enough: an item that leads to the complete archive's file by another
    // path is refused too.
    if (voce.completo || StessoArchivio(voce.percorso, percorsoArchivio)) return std::string(MessaggioEliminaCompleto);
    if (StessoArchivio(voce.percorso, percorsoInUso)) return std::string(MessaggioEliminaInUso);
    return {};
}

void EliminaArchivioPersonale(const VoceArchivio& voce, const std::string& percorsoArchivio,
                              const std::string& percorsoInUso) {
    // The check is made again at the moment of deletion, so the result does not depend on the
    // caller having asked earlier.
    if (auto motivo = ControllaEliminazione(voce, percorsoArchivio, percorsoInUso); !motivo.empty())
        throw ErroreArchivio(motivo);
    std::error_code ec;
    // fs::remove returns false without an error when the file is already gone. That also counts as
    // a failure, and the message then carries no system text.
    if (!fs::remove(voce.percorso, ec) || ec)
        throw ErroreFile("Impossibile eliminare " + voce.percorso + (ec ? ": " + ec.message() : std::string()));
}

// ---------------------------------------------------------------- filters

std::vector<int32_t> EstrazioniFiltrate(const Istantanea& archivio, const FiltriArchivio& f, Avanzamento& av) {
    std::vector<int32_t> passate;
    av.ImpostaMassimo(archivio.quante());
    int indiceMensile = 0;
    int ultimoMese = 0;
    for (int32_t i = archivio.primo; i <= archivio.ultimo; ++i) {
        av.Passo(i - archivio.primo + 1);
        const RecordEstrazione& r = archivio.estrazione(i);
        // Draws outside the years leave before the monthly counter is touched, so the first draw
        // in range starts at index 1 even in the middle of a month.
        if (r.Anno < f.annoDal || r.Anno > f.annoAl) continue;

        // Months 1, 1, 1, 2 give indices 1, 2, 3, 1. The count has to come before the filters
        // below: a draw dropped by one of them still takes its place in the month.
        if (r.Mese != ultimoMese) indiceMensile = 0;
        ++indiceMensile;
        ultimoMese = r.Mese;

        // Values of `parita` other than 1 and 2 let both kinds of year pass.
        if (f.parita == 1 && !annoPari(r.Anno)) continue;
        if (f.parita == 2 && annoPari(r.Anno)) continue;
        // With this filter on, a tenth or later draw of a month is rejected, as `indici` has nine
        // places. The range test must stay in front of the array access.
        if (!f.tuttiIndici && !(indiceMensile >= 1 && indiceMensile <= 9 && f.indici[indiceMensile - 1])) continue;
        if (!f.tuttiMesi && !(r.Mese >= 1 && r.Mese <= 12 && f.mesi[r.Mese - 1])) continue;
        if (!f.tuttiGiorni) {
            // A negative weekday cannot be looked up in `giorni`, so the draw is rejected, but
            // only while this filter is on.
            const int g = GiornoSettimana(r.Giorno, r.Mese, r.Anno);
            if (g < 0 || !f.giorni[g]) continue;
        }
        passate.push_back(i);
    }
    return passate;
}

// ---------------------------------------------------------------- random draws

GeneratoreCasuale::GeneratoreCasuale() {
    std::random_device rd;
    // The seed sequence spreads the four values of the random device over the whole state of the
    // engine.
    std::seed_seq seme{rd(), rd(), rd(), rd()};
    motore_.seed(seme);
}

GeneratoreCasuale::GeneratoreCasuale(uint64_t seme) : motore_(seme) {}

double GeneratoreCasuale::uniforme() {
    // The top 53 bits as a fraction: exact, and the same on every platform.
    return static_cast<double>(motore_() >> 11) * 0x1.0p-53;
}

// A fraction of 0 gives 1, 0.5 gives 46, and the largest fraction below 1 still gives 90, so 91
// cannot occur.
int GeneratoreCasuale::numero() { return static_cast<int>(uniforme() * 90.0) + 1; }

// Each wheel is handled by itself: all its places are filled, then compared in pairs, and one
// repeated number sends the whole wheel back. Redrawing all five instead of just the repeated one
// keeps every ordered set equally likely; about 89 wheels in 100 pass at the first try.
void RendiCasuale(RecordEstrazione& r, GeneratoreCasuale& generatore) {
    for (auto& ruota : r.Numeri) {
        for (;;) {
            bool completa = true;
            for (auto& n : ruota) {
                // Tests the value before it is replaced. On a second pass the places hold 1 to 90
                // from the first, so a redrawn wheel is not mistaken for an undrawn one.
                if (n <= 0) {  // a wheel not drawn: left as it is
                    completa = false;
                    break;
                }
                n = static_cast<int16_t>(generatore.numero());
            }
            if (!completa) break;
            bool distinti = true;
            for (int a = 0; a < NumeriPerRuota && distinti; ++a)
                for (int b = a + 1; b < NumeriPerRuota && distinti; ++b)
                    if (ruota[a] == ruota[b]) distinti = false;
            if (distinti) break;
        }
    }
}

// ---------------------------------------------------------------- creation

int32_t CreaArchivioPersonale(const std::string& percorso, const Istantanea& archivio, const FiltriArchivio& filtri,
                              bool casuale, GeneratoreCasuale& generatore, Avanzamento& av, std::string* avviso) {
    // The scan is the only step that uses `av`, and it ends before the disk is touched.
    const auto indici = EstrazioniFiltrate(archivio, filtri, av);
    if (indici.empty()) return 0;

    std::string contenuto;
    contenuto.reserve(indici.size() * DimensioneRecordEstrazione);
    for (int32_t i : indici) {
        // A copy, because RendiCasuale works in place and the snapshot must keep the real numbers.
        RecordEstrazione r = archivio.estrazione(i);
        if (casuale) RendiCasuale(r, generatore);
        const auto b = Codifica(r);
        contenuto.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    std::error_code ec;
    const auto cartella = fs::path(percorso).parent_path();
    // The error code is not read here: a folder that could not be made shows when SostituisciFile
    // writes into it. A bare file name has no parent folder to create.
    if (!cartella.empty()) fs::create_directories(cartella, ec);
    ModificaEseguita fatto = SostituisciFile(percorso, contenuto);
    // Assigned after every write, so a warning left in the caller's text from before is replaced.
    // When no draw passes, the text is not touched.
    if (avviso) *avviso = std::move(fatto.avviso);
    return static_cast<int32_t>(indici.size());
}

// ---------------------------------------------------------------- details report

std::string DettagliArchivio(const Istantanea& archivio, Avanzamento& av) {
    static constexpr const char* mesi[12] = {"gen", "feb", "mar", "apr", "mag", "giu",
                                             "lug", "ago", "set", "ott", "nov", "dic"};
    static constexpr const char* giorni[7] = {"lun", "mar", "mer", "gio", "ven", "sab", "dom"};
    static constexpr const char* trattini = "------------------";

    std::array<int, 12> perMese{};
    std::array<int, 7> perGiorno{};
    // Ten places are counted, but the report prints the first nine; later indices are not counted
    // at all.
    std::array<int, 10> perIndice{};
    int anni = 0, anniPari = 0, anniDispari = 0;
    int ultimoAnno = 0, ultimoMese = 0, indice = 0;

    const int32_t n = archivio.quante();
    std::string testo;
    auto riga = [&testo](const std::string& s) {
        testo += s;
        testo += '\n';
    };
    riga("Estrazioni :");
    riga(" " + std::to_string(n));
    riga(trattini);
    // Both dates come straight from the ends of the snapshot, not from the scan below.
    if (n > 0) {
        riga("Dal " + dataTesto(archivio.estrazione(archivio.primo)));
        riga("Al " + dataTesto(archivio.estrazione(archivio.ultimo)));
    }

    av.ImpostaMassimo(n);
    for (int32_t k = 1; k <= n; ++k) {
        av.Passo(k);
        const RecordEstrazione& r = archivio.estrazione(archivio.primo + k - 1);
        if (r.Giorno == 0) break;
        // Counts changes of year, so it relies on draws in date order: two draws of one year and
        // one of the next give 2 years, one even and one odd.
        if (r.Anno != ultimoAnno) {
            ultimoAnno = r.Anno;
            ++anni;
            if (annoPari(r.Anno)) ++anniPari;
            else ++anniDispari;
        }
        if (r.Mese >= 1 && r.Mese <= 12) ++perMese[r.Mese - 1];
        // The index is the place among the records this archive holds. In a personal archive made
        // of the third draw of each month, every draw therefore counts under Indice_1.
        if (r.Mese != ultimoMese) {
            indice = 0;
            ultimoMese = r.Mese;
        }
        ++indice;
        if (indice <= 10) ++perIndice[indice - 1];
        if (const int g = GiornoSettimana(r.Giorno, r.Mese, r.Anno); g >= 0) ++perGiorno[g];
    }

    riga("Anni = " + std::to_string(anni));
    riga(trattini);
    riga("ANNI PAR / DIS");
    riga("Pari = " + std::to_string(anniPari));
    riga("Dispari = " + std::to_string(anniDispari));
    riga(trattini);
    riga("MESI :");
    // "Tutti" stands for all twelve months; otherwise the months found are listed one per line,
    // and none for an empty archive.
    const auto coperti = std::count_if(perMese.begin(), perMese.end(), [](int c) { return c > 0; });
    if (coperti == 12) {
        riga("Tutti");
    } else {
        for (int m = 0; m < 12; ++m)
            if (perMese[m] > 0) riga(mesi[m]);
    }
    riga(trattini);
    riga("GIORNI :");
    for (int g = 0; g < 7; ++g) riga(std::string(giorni[g]) + " = " + std::to_string(perGiorno[g]));
    riga(trattini);
    riga("INDICI MENSILI :");
    for (int k = 1; k <= 9; ++k) riga("Indice_" + std::to_string(k) + " = " + std::to_string(perIndice[k - 1]));
    return testo;
}

}  // namespace qn
