/*
 * Turns the engine's figures into grid cells and keeps the grid's rules of text, colour and row
 * order. A run's tables pass through RiempiTabellaFormazione into a RiempimentoFormazione, which
 * then feeds the sort, the highlight and CelleRuoteFormazione. The fill stays stored by wheel:
 * sorting yields only an OrdineRuote and the highlight is indexed by wheel too, so either can be
 * recomputed alone and both meet when the rows are laid out. CelleTabellaFormazione passes an
 * empty fill down the same path to get the grid before a run.
 */
#include "formations/TabellaFormazione.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace qn {

std::string TitoloTabellaFormazione(SorteFormazione sorte) {
    switch (sorte) {
    case SorteFormazione::Estratto: return "STATISTICA ESTRATTO";
    case SorteFormazione::Ambo: return "STATISTICA AMBO";
    case SorteFormazione::Terno: return "STATISTICA TERNO";
    }
    return {};
}

// An index other than 2 or 3 falls back to the ambo, so 1 needs no case of its own.
SorteFormazione SorteDelPulsante(int indice) {
    switch (indice) {
    case 2: return SorteFormazione::Terno;
    case 3: return SorteFormazione::Estratto;
    default: return SorteFormazione::Ambo;
    }
}

std::string TestoPulsanteSorte(SorteFormazione sorte) {
    switch (sorte) {
    case SorteFormazione::Estratto: return "Elabora Estratto";
    case SorteFormazione::Ambo: return "Elabora Ambo";
    case SorteFormazione::Terno: return "Elabora Terno";
    }
    return {};
}

namespace {

// The number travels beside its text because the sort and the threshold compare `valore` and never
// parse `testo`.
CellaTabella Cella(std::string testo, int64_t v, bool grassetto) {
    CellaTabella c;
    c.testo = std::move(testo);
    c.grassetto = grassetto;
    c.valore = v;
    return c;
}
CellaTabella Numero(int64_t v, bool grassetto) { return Cella(std::to_string(v), v, grassetto); }
CellaTabella Trattino(bool grassetto) { return Cella("-", -1, grassetto); }

// Rit, Sto and Sor of one cell of the tables into three grid cells.
void Scrivi(RiempimentoFormazione& r, int riga, int colonna, int32_t rit, int32_t sto, int64_t sor, bool grassetto,
            bool maiDisegnata) {
    if (maiDisegnata) {
        for (int i = 0; i < 3; ++i) r.cella(riga, colonna + i) = Trattino(grassetto);
        return;
    }
    r.cella(riga, colonna) = Numero(rit, grassetto);
    // Without a hit no run was ever closed, so the 0 in `sto` is no real delay; the dash also
    // keeps it out of the cyan test below.
    if (sor == 0) {
        r.cella(riga, colonna + 1) = Trattino(grassetto);
    } else {
        r.cella(riga, colonna + 1) = Numero(sto, grassetto);
        // The open run has already outgrown the longest closed one: Rit 12 with Sto 9 is filled,
        // Rit 9 with Sto 9 is not.
        if (sto < rit) r.cella(riga, colonna + 1).sfondo = CianoFormazione;
    }
    r.cella(riga, colonna + 2) = Numero(sor, grassetto);
}

}  // namespace

RiempimentoFormazione RiempiTabellaFormazione(const TabelleFormazione& t) {
    RiempimentoFormazione r;
    // Must come before the resize, since colonne() is worked out from `gruppi`.
    r.gruppi = t.gruppi;
    r.tabella.ridimensiona(RigheTabellaFormazione - RigaTutteFormazione, r.colonne());
    const int G = t.gruppi;
    // Runs one past the last group: row G of the tables is "Per Ruota". With two groups, g = 2
    // lands in columns 7 to 9.
    for (int g = 0; g <= G; ++g) {
        const auto& rit = t.Rit[std::size_t(g)];
        const auto& sto = t.Sto[std::size_t(g)];
        const auto& sor = t.Sor[std::size_t(g)];
        const int colonna = PrimaColonnaBlocco(g + 1);
        const bool perRuota = g == G;
        for (int w = 0; w < NumeroRuote; ++w) {
            // Three zeros can only mean no counted draws: a drawn wheel has either a hit, so Sor
            // is above 0, or none, so Rit is.
            const bool maiDisegnata = !perRuota && rit[w] == 0 && sto[w] == 0 && sor[w] == 0;
            Scrivi(r, PrimaRigaRuotaFormazione + w, colonna, rit[w], sto[w], sor[w], false, maiDisegnata);
        }
        Scrivi(r, RigaTutteFormazione, colonna, rit[ColonnaTutte], sto[ColonnaTutte], sor[ColonnaTutte], true, false);
    }
    return r;
}

int64_t SogliaEvidenzia(std::string_view testo) {
    int64_t v = 0;
    for (char c : testo) {
        if (c < '0' || c > '9') break;
        // Stops before the next digit could overflow and keeps the digits read so far, so an
        // overlong text gives a large threshold, not a negative one.
        if (v > (std::numeric_limits<int64_t>::max() - 9) / 10) break;
        v = v * 10 + (c - '0');
    }
    return v;
}


// Raising the dash's -1 to 0 and comparing strictly leaves dashes and zero delays unmarked even at
// threshold 0.
bool SopraSoglia(const CellaTabella& cella, int64_t soglia) { return std::max<int64_t>(cella.valore.value_or(-1), 0) > soglia; }

OrdineRuote OrdineNaturale() {
    OrdineRuote o{};
    for (int i = 0; i < NumeroRuote; ++i) o[std::size_t(i)] = i + 1;
    return o;
}

// Starting from `attuale` lets successive sorts combine: ties on this column stay as the previous
// sort left them. `r` must hold a run that has this column; the "Tutte" row takes no part.
OrdineRuote OrdinaRuote(const RiempimentoFormazione& r, int colonna, bool crescente, const OrdineRuote& attuale) {
    OrdineRuote o = attuale;
    const auto valore = [&](int ruota) { return r.cella(ruota + RigaTutteFormazione, colonna).valore.value_or(-1); };
    std::stable_sort(o.begin(), o.end(), [&](int a, int b) {
        // Both directions use a strict comparison; negating one to get the other would make equal
        // values compare as ordered and break the sort's contract.
        return crescente ? valore(a) < valore(b) : valore(a) > valore(b);
    });
    return o;
}

namespace {

// The first `n` characters of a UTF-8 text.
std::string_view Primi(std::string_view s, int n) {
    // Each step takes one lead byte, then the continuation bytes (10xxxxxx) after it, so a
    // multibyte character is never cut in half.
    std::size_t i = 0;
    for (int k = 0; k < n && i < s.size(); ++k) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return s.substr(0, i);
}

}  // namespace

// The marker tells the last direction, so clicks alternate: "Rit =" sorts ascending and becomes
// "Rit «", which sorts descending next and becomes "Rit »".
bool ClicOrdinaCrescente(std::string_view intestazione) {
    return intestazione.ends_with("\u00bb") || intestazione.ends_with("=");
}

std::string IntestazioneOrdinata(std::string_view intestazione, bool crescente) {
    return std::string(Primi(intestazione, 3)) + (crescente ? " \u00ab" : " \u00bb");
}

std::string IntestazioneNeutra(std::string_view intestazione) { return std::string(Primi(intestazione, 3)) + " ="; }

EvidenzaFormazione EvidenziaRitardi(const RiempimentoFormazione& r, int gruppi, int64_t soglia, ColoreRGB colore) {
    EvidenzaFormazione e(std::size_t(std::max(gruppi, 0)) + 1);
    // A fill from a run with another number of groups would put delays under the wrong blocks, so
    // the entries stay unset.
    if (r.vuoto() || r.gruppi != gruppi) return e;
    for (int k = 1; k <= gruppi + 1; ++k)
        for (int w = 1; w <= NumeroRuote; ++w)
            if (SopraSoglia(r.cella(w + RigaTutteFormazione, PrimaColonnaBlocco(k)), soglia))
                e[std::size_t(k - 1)][std::size_t(w - 1)] = colore;
    return e;
}

TabellaCelle CelleRuoteFormazione(int gruppi, const RiempimentoFormazione& r, const OrdineRuote& ordine,
                                  const EvidenzaFormazione& evidenza) {
    const int colonne = ColonneTabellaFormazione(gruppi);
    const bool pieno = !r.vuoto() && r.gruppi == gruppi;
    const auto& nomi = NomiRuoteStandard();
    TabellaCelle t(RigheTabellaFormazione - RigaTutteFormazione, colonne);

    t.testo(0, 0) = nomi[0];
    for (int c = 1; c < colonne; ++c) {
        CellaTabella& cella = t.at(0, c);
        // Copies the whole cell, so the block colour has to be set after it.
        if (pieno) cella = r.cella(RigaTutteFormazione, c);
        if (c < colonne - 1) cella.colore = BloccoPari(c) ? ColoriCelle::Marrone : ColoriCelle::Blu;
        else if (!pieno) cella.testo = "Sor =";
    }

    for (int i = 0; i < NumeroRuote; ++i) {
        // Only the target row follows the order; cells and highlight are still looked up by wheel
        // number.
        const int ruota = ordine[std::size_t(i)];
        const int riga = i + 1;
        t.testo(riga, 0) = nomi[std::size_t(ruota)];
        for (int c = 1; c < colonne; ++c) {
            CellaTabella& cella = t.at(riga, c);
            if (pieno) cella = r.cella(ruota + RigaTutteFormazione, c);
            // Fills only where the run set no background, which lets the cyan of a historic delay
            // survive the stripe.
            if (!cella.sfondo) cella.sfondo = BloccoPari(c) ? ColoriCelle::GrigioChiaro : ColoriCelle::Bianco;
            if (ColonnaRitardo(c)) {
                // Zero-based block: column 7 gives 2, the third block. `evidenza` may be empty or
                // shorter than the table, hence the bound check.
                const std::size_t blocco = std::size_t((c - 1) / 3);
                if (blocco < evidenza.size())
                    if (const auto& e = evidenza[blocco][std::size_t(ruota - 1)]) cella.sfondo = *e;
            }
        }
    }
    return t;
}

TabellaCelle CelleTabellaFormazione(const MembroFormazione& m, int gruppi, std::optional<SorteFormazione> sorte, int larghezzaSor) {
    const int colonne = ColonneTabellaFormazione(gruppi);
    TabellaCelle t(RigaTutteFormazione, colonne);
    t.righeFisse = PrimaRigaRuotaFormazione;
    t.colonneFisse = 1;
    t.unisci = true;
    // Sized for all 14 rows although the table has only three here; the others are appended at the
    // end.
    t.unisciRighe.assign(std::size_t(RigheTabellaFormazione), false);
    t.unisciRighe[RigaTitoloFormazione] = t.unisciRighe[RigaBlocchiFormazione] = true;
    t.unisciColonne.assign(std::size_t(colonne), false);
    t.unisciColonne[0] = true;
    t.allineamenti.assign(std::size_t(colonne), AllineamentoColonna::Centro);
    for (int c = 0; c < colonne; ++c) t.larghezze.push_back(c > 0 && c % 3 == 0 ? larghezzaSor : 500);
    t.altezze.assign(std::size_t(RigheTabellaFormazione), 240);
    t.altezze[RigaTitoloFormazione] = 480;

    static const char* const intestazioni[3] = {"Rit =", "Sto =", "Sor ="};
    for (int r = 0; r < RigaTutteFormazione; ++r) t.testo(r, 0) = " ";
    for (int c = 1; c < colonne; ++c) {
        // The title is repeated in every column so that the joined row shows it as one text.
        CellaTabella& titolo = t.at(RigaTitoloFormazione, c);
        titolo.punti = 12;
        if (sorte) titolo.testo = TitoloTabellaFormazione(*sorte);
        const int k = (c - 1) / 3 + 1;
        t.testo(RigaBlocchiFormazione, c) = k == gruppi + 1 ? std::string("Per Ruota") : EtichettaBlocco(m.prefisso, m.base, k);
        t.testo(RigaIntestazioniFormazione, c) = intestazioni[(c - 1) % 3];
    }
    const TabellaCelle ruote = CelleRuoteFormazione(gruppi, RiempimentoFormazione{}, OrdineNaturale(), {});
    // Appending works because both tables have the same number of columns and the cells lie row by
    // row; the row count must grow with them.
    t.celle.insert(t.celle.end(), ruote.celle.begin(), ruote.celle.end());
    t.righe += ruote.righe;
    return t;
}

}  // namespace qn
