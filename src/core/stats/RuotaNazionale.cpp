/*
 * Decodes the national wheel's records into three parallel vectors (numbers, masks, dates) and
 * turns them into display grids, a board by delay and a view by date. Records are numbered from 1
 * in the interface and stored from 0, so the functions that take a record number subtract 1 before
 * indexing. The board goes through the shared engine first, then is regrouped into rows by delay,
 * and only then becomes cells. The group tables and the user series are built apart from the
 * archive, from the formation list and the user's slots.
 */
#include "stats/RuotaNazionale.h"

#include "formations/FormazioniClassiche.h"
#include "stats/TabelleStatistiche.h"

namespace qn {

LetturaNazionale LeggiNazionale(std::string_view dati, int32_t estrazioniLotto) {
    LetturaNazionale l;
    // The integer division drops a short tail, and data shorter than one record ends up in the
    // same error as an empty file.
    const std::size_t n = dati.size() / DimensioneRecordNazionale;
    if (n == 0) {
        l.errore = std::string(TestoNazionaleMancante);
        return l;
    }
    auto& a = l.archivio;
    a.numeri.reserve(n);
    a.maschere.reserve(n);
    a.date.reserve(n);
    const auto* p = reinterpret_cast<const unsigned char*>(dati.data());
    for (std::size_t r = 0; r < n; ++r) {
        const RecordNazionale rec = DecodificaNazionale(p + r * DimensioneRecordNazionale);
        Maschera90 m;
        for (int16_t x : rec.Numeri) {
            // Checked before aggiungi, so a bad number never reaches the mask. The return leaves
            // the earlier records in archivio, so callers must test valido() rather than quante().
            if (x < 1 || x > 90) {
                l.errore = "L'estrazione N° " + std::to_string(r + 1) + " della Ruota Nazionale (" +
                           std::to_string(rec.Giorno) + "/" + std::to_string(rec.Mese) + "/" +
                           std::to_string(rec.Anno) + ") contiene il numero " + std::to_string(x) +
                           ", fuori dall'intervallo 1-90: nessuna tabella può essere calcolata";
                return l;
            }
            m.aggiungi(x);
        }
        // The three vectors grow together, once per accepted record; later code uses one index for
        // all of them.
        a.numeri.push_back(rec.Numeri);
        a.maschere.push_back(m);
        a.date.push_back(Data{rec.Giorno, rec.Mese, rec.Anno});
    }
    // Clamped at 0, so a Lotto archive shorter than the offset expects no national records instead
    // of a negative count. A mismatch only sets avviso and the result stays valid.
    const int32_t attesi = std::max(0, estrazioniLotto - ScartoNazionale);
    if (attesi != a.quante())
        l.avviso = "L'archivio della Ruota Nazionale contiene " + std::to_string(a.quante()) +
                   " estrazioni, l'archivio del Lotto ne richiede " + std::to_string(attesi) +
                   ": le tabelle usano le " + std::to_string(a.quante()) + " estrazioni presenti";
    return l;
}

namespace {

// Takes quante consecutive entries of the formation list from primaVoce; etichette must hold as
// many labels, in the same order, because nothing here checks it.
TabellaGruppi Tabella(std::string titolo, int primaVoce, int quante, std::vector<std::string> etichette) {
    TabellaGruppi t;
    t.titolo = std::move(titolo);
    t.etichette = std::move(etichette);
    for (int i = 0; i < quante; ++i) t.gruppi.push_back(NumeriFormazioneClassica(primaVoce + i));
    return t;
}

// Both ends are included: 0 to 8 gives nine labels, matching the nine groups of the decine.
std::vector<std::string> Etichette(const std::string& prefisso, int da, int a) {
    std::vector<std::string> v;
    for (int k = da; k <= a; ++k) v.push_back(prefisso + std::to_string(k));
    return v;
}

}  // namespace

const TabellaGruppi& GruppiNazionale(TipoGruppi t) {
    // The groups are the entries of the fixed formation list: decine 10..18, figure
    // 19..27, cadenze 28..37 (1..9, then 0), controfigure 38..47.
    static const TabellaGruppi decine = Tabella("DECINE", 10, 9, Etichette("Decina ", 0, 8));
    static const TabellaGruppi figure = Tabella("FIGURE", 19, 9, Etichette("Figura ", 1, 9));
    // The label for 0 goes last because its group is the tenth entry, 28 + 9 = 37.
    static const TabellaGruppi cadenze = [] {
        auto e = Etichette("Cadenza ", 1, 9);
        e.push_back("Cadenza 0");
        return Tabella("Cadenze", 28, 10, e);
    }();
    static const TabellaGruppi controfigure = Tabella("Controfigure", 38, 10, Etichette("Controfig.", 1, 10));
    // The tables are built once, on the first call, and returned by reference, so the result stays
    // usable for the rest of the program.
    switch (t) {
        case TipoGruppi::Decine: return decine;
        case TipoGruppi::Figure: return figure;
        case TipoGruppi::Cadenze: return cadenze;
        default: return controfigure;
    }
}

std::vector<std::string> NomiTabelleFormazioni(const std::vector<FormazioneUtente>& slot) {
    std::vector<std::string> nomi;
    const int n = NumeroTabelle(slot);
    for (int i = 0; i < n; ++i) nomi.push_back(slot[static_cast<std::size_t>(i)].nome);
    return nomi;
}

std::vector<SerieElencata> SerieDellaTabella(const std::vector<FormazioneUtente>& slot, std::string_view nome) {
    std::vector<SerieElencata> out;
    // Runs over every slot, not just the leading ones that NumeroTabelle counts, so a slot of this
    // name after an unnamed one still adds its series.
    for (const FormazioneUtente& f : slot) {
        if (f.nome.empty() || f.nome != nome) continue;
        for (const std::string& testo : f.serie) {
            if (testo.empty()) continue;
            SerieElencata s;
            // The number comes from the entries already listed, so a skipped empty place uses none
            // up: two series with a gap between them are S.1 and S.2.
            s.voce = testo + "    S." + std::to_string(out.size() + 1);
            s.numeri = NumeriDiSerie(testo);
            out.push_back(std::move(s));
        }
    }
    return out;
}

int VoceDaRiga(int riga, int voci) {
    // With 5 items, rows 3 to 7 give 0 to 4 and row 8 gives -1.
    if (riga < 3 || riga - 3 >= voci) return -1;
    return riga - 3;
}

}  // namespace qn

#include "boards/TabelloneAnalitico.h"
#include "common/Testo.h"

namespace qn {

TabelloneNazionale CalcolaTabelloneNazionale(const ArchivioNazionale& a, int32_t da) {
    da = std::min(da, a.quante());
    // The engine asks for records by their 1-based number; the span it gets views the archive's
    // own row, without copying it.
    const TabelloneRuota t = ComponiTabellone(da, 1, [&a](int32_t i) {
        const auto k = static_cast<std::size_t>(i - 1);
        return EstrazioneFlusso{a.maschere[k], std::span<const int16_t>(a.numeri[k])};
    });
    return RigheTabelloneNazionale(t);
}

TabelloneNazionale RigheTabelloneNazionale(const TabelloneRuota& t) {
    TabelloneNazionale out;
    out.righe.assign(static_cast<std::size_t>(t.lette), {});
    out.conteggi.assign(static_cast<std::size_t>(t.lette), 0);
    for (int n = 1; n <= 90; ++n) {
        const int32_t d = t.ritardo[static_cast<std::size_t>(n)];
        // A negative delay marks a number that was not placed. For the others the delay must be
        // below t.lette, since it indexes the rows directly: number 37 with delay 2 and place 4
        // lands in righe[2][4].
        if (d < 0) continue;
        out.righe[static_cast<std::size_t>(d)][static_cast<std::size_t>(t.posizione[static_cast<std::size_t>(n)])] =
            static_cast<int16_t>(n);
        ++out.conteggi[static_cast<std::size_t>(d)];
    }
    return out;
}

namespace {

const char* const PosizioniNazionale[] = {"I", "II", "III", "IV", "V"};

}  // namespace

TabellaCelle CelleTabelloneNazionale(const TabelloneNazionale& t) {
    TabellaCelle g(2 + static_cast<int>(t.righe.size()), 7);
    g.righeFisse = 2;
    g.colonneFisse = 1;
    g.unisci = true;
    g.unisciRighe = {true};
    g.unisciColonne = {true, false, false, false, false, false, true};
    for (int c = 1; c <= 6; ++c) g(0, c) = "Tabellone Analitico";
    for (int c = 1; c <= 5; ++c) g(1, c) = PosizioniNazionale[c - 1];
    for (std::size_t d = 0; d < t.righe.size(); ++d) {
        const int r = 2 + static_cast<int>(d);
        g(r, 0) = std::to_string(d);
        for (int p = 0; p < NumeriPerRuota; ++p)
            if (const int n = t.righe[d][static_cast<std::size_t>(p)]; n > 0) g(r, p + 1) = std::to_string(n);
        if (t.conteggi[d] > 0) {
            CellaTabella& x = g.at(r, 6);
            x.testo = std::to_string(t.conteggi[d]);
            x.sfondo = ColoriCelle::Grigio;
            x.colore = ColoriCelle::Ciano;
        }
    }
    // Must come after the headings, because the title loop also fills column 6 of row 0 and this
    // blanks it again.
    for (int r = 0; r < 2; ++r) g(r, 0) = g(r, 6) = " ";
    return g;
}

// Needs 1 <= prima <= ultima <= a.quante(): the indices are not checked, and the date of prima is
// read for the heading even apart from the rows.
TabellaCelle CelleAnnoNazionale(const ArchivioNazionale& a, int32_t prima, int32_t ultima) {
    TabellaCelle g(2 + (ultima - prima + 1), 6);
    g.righeFisse = 2;
    g.colonneFisse = 1;
    g.unisci = true;
    g.unisciRighe = {true};
    g.unisciColonne = {true};
    for (int c = 1; c <= 5; ++c) {
        g(0, c) = "Archivio Esteso";
        g(1, c) = PosizioniNazionale[c - 1];
    }
    for (int32_t rec = prima; rec <= ultima; ++rec) {
        const int r = 2 + (rec - prima);
        const auto i = static_cast<std::size_t>(rec - 1);
        CellaTabella& data = g.at(r, 0);
        data.testo = GiornoMese(a.date[i]);
        data.sfondo = ColoriCelle::Grigio;
        data.colore = ColoriCelle::Ciano;
        for (int p = 0; p < NumeriPerRuota; ++p) {
            const int v = a.numeri[i][static_cast<std::size_t>(p)];
            g(r, p + 1) = v < 1 ? std::string("--") : std::to_string(v);
        }
    }
    // Only the year of prima is shown, so the range should stay within one year, as the entries of
    // IndiceAnniNazionale delimit it.
    g(0, 0) = g(1, 0) = std::to_string(a.date[static_cast<std::size_t>(prima - 1)].Anno);
    return g;
}

IndiceAnni IndiceAnniNazionale(const ArchivioNazionale& a) {
    IndiceAnni x;
    x.ultima = a.quante();
    int anno = 0;
    for (int32_t r = 1; r <= a.quante(); ++r) {
        const int16_t y = a.date[static_cast<std::size_t>(r - 1)].Anno;
        // Starting from year 0 makes the first record open an entry. Years 2009, 2009, 2010 give
        // starts 1 and 3, with ultima 3.
        if (y != anno) {
            x.inizio.push_back(r);
            x.anno.push_back(y);
            anno = y;
        }
    }
    return x;
}

std::string GiornoMese(const Data& d) { return std::to_string(d.Giorno) + "-" + std::to_string(d.Mese); }

std::string DataConSettimana(const Data& d) {
    std::string g(NomeGiornoBreve(GiornoSettimana(d.Giorno, d.Mese, d.Anno)));
    // The shift works only for a plain lowercase letter a to z, turning "sab" into "Sab"; the test
    // avoids indexing an empty name.
    if (!g.empty()) g[0] = static_cast<char>(g[0] - 'a' + 'A');
    return g + " " + std::to_string(d.Giorno) + "-" + std::to_string(d.Mese) + "-" + std::to_string(d.Anno);
}

}  // namespace qn
