/*
 * Builds the status bar texts: two panels for the last draw and the number of draws, and the list
 * of lines a ticker steps through. MessaggiStato fills eleven fixed positions from the sources in
 * FontiTicker, then appends the lines for long-absent numbers, so only the tail varies in length.
 * The SuperEnalotto line is cut by column position, while the top-delay texts are searched for
 * their largest "Rit=" value.
 */
#include "stats/MessaggiStato.h"

#include <algorithm>

#include "common/File.h"
#include "common/Testo.h"

namespace qn {

// A negative `spazi` counts as zero; cast to size_t without the clamp it would ask for a huge
// string.
std::string PannelloUltimaEstrazione(const Data& d, int spazi) {
    return " Ultima Estrazione : " + std::string(NomeGiornoBreve(GiornoSettimana(d.Giorno, d.Mese, d.Anno))) + " " +
           std::to_string(d.Giorno) + "/" + std::to_string(d.Mese) + "/" + std::to_string(d.Anno) +
           std::string(static_cast<std::size_t>(std::max(spazi, 0)), ' ');
}

std::string PannelloNumeroEstrazioni(int32_t n, int spazi) {
    return " Estrazioni in Archivio : " + std::to_string(n) + std::string(static_cast<std::size_t>(std::max(spazi, 0)), ' ');
}

std::string UltimaRiga(std::string_view testo) {
    auto righe = DividiRighe(testo);
    return righe.empty() ? std::string{} : righe.back();
}

namespace {
// Leading digits after position p as a 16-bit whole number (saturating).
int ritardoDopo(std::string_view riga, std::size_t p) {
    // No digits give 0. Capping at every step keeps v * 10 within int however long the run of
    // digits is.
    int v = 0;
    while (p < riga.size() && riga[p] >= '0' && riga[p] <= '9') {
        v = std::min(32767, v * 10 + (riga[p] - '0'));
        ++p;
    }
    return v;
}
}  // namespace

std::string RigaTopPiuRitardata(std::string_view testo) {
    const auto righe = DividiRighe(testo);
    // Starting below zero lets a line whose "Rit=" has no digits, read as 0, still be chosen.
    int massimo = -1;
    std::string scelta;
    for (const auto& riga : righe) {
        for (std::size_t p = riga.find("Rit="); p != std::string::npos; p = riga.find("Rit=", p + 1)) {
            const int v = ritardoDopo(riga, p + 4);
            if (v > massimo) {  // the first line with the largest delay wins
                massimo = v;
                scelta = riga;
            }
        }
    }
    return scelta;
}

std::vector<std::string> MessaggiStato(const FontiTicker& f) {
    std::vector<std::string> m(11);
    m[0] = f.versione;
    m[1] = "Sito web : " + f.sitoWeb + " ";

    const std::string ultima = UltimaRiga(f.testoSuper);
    // Columns count from 1, so colonna(12, 2) reads indices 11 and 12. The bounds check is needed
    // because substr throws when its start lies past the end; a short line gives empty pieces.
    auto colonna = [&](std::size_t da, std::size_t quanti) {
        return da - 1 < ultima.size() ? ultima.substr(da - 1, quanti) : std::string{};
    };
    m[2] = "Ultima estrazione Superenalotto : " + colonna(1, 10);
    m[3] = colonna(12, 2) + " - " + colonna(15, 2) + " - " + colonna(18, 2) + " - " + colonna(21, 2) + " - " +
           colonna(24, 2) + " - " + colonna(27, 2) + "   Jolly " + colonna(30, 2) + "   Star " + colonna(33, 2);
    m[4] = " Ritardi Top per Tutte ";

    if (f.ritardi) {
        const auto& r = *f.ritardi;
        // Finds the highest threshold that one number reaches on all the wheels. If the best
        // number has a smallest wheel delay of 7, passes 20 to 8 find nothing and pass 7 writes
        // the line; on a tie the lowest number is taken.
        for (int soglia = 20; soglia >= 1 && m[5].empty(); --soglia) {
            for (int n = 1; n <= 90; ++n) {
                bool ok = true;
                for (int w = 1; w <= NumeroRuote && ok; ++w) ok = r(n, w) >= soglia;
                if (ok) {
                    m[5] = "Estratto " + std::to_string(n) + "    Rit=" + std::to_string(soglia);
                    break;
                }
            }
        }
    }

    auto top = [](const char* prefisso, const std::string& testo) {
        std::string riga = RigaTopPiuRitardata(testo);
        return riga.empty() ? std::string{} : prefisso + riga;
    };
    m[6] = top("Ambo ", f.ambi);
    m[7] = top("Terzina per ambo", f.terni);
    m[8] = top("Quartina per ambo ", f.quartine);
    m[9] = top("Cinquina per ambo", f.cinquine);
    m[10] = " Estratti Centenari ";

    const auto& nomi = NomiRuoteStandard();
    std::size_t prima = m.size();
    if (f.ritardi) {
        for (int w = 1; w <= NumeroRuote; ++w)
            for (int n = 1; n <= 90; ++n)
                if (const int rit = (*f.ritardi)(n, w); rit >= 100)
                    m.push_back(nomi[w] + " " + std::to_string(n) + "  Rit=" + std::to_string(rit));
    }
    if (m.size() == prima) m.push_back(" Nessun Centenario ");
    return m;
}

std::size_t ProssimaPosizioneTicker(const std::vector<std::string>& righe, std::size_t posizione) {
    const std::size_t dopo = posizione + 1;
    // The size test comes first so that righe[dopo] is read only when it exists. With 12 lines,
    // position 11 wraps to 0.
    if (dopo >= righe.size() || righe[dopo].empty()) return 0;
    return dopo;
}

}  // namespace qn
