/*
 * Places the numbers of a development on play slips, tracks what the slip page shows, and builds
 * the texts of the summary page and the listing heading. A geometry record supplies the place
 * function, panel count and settings reader, so the slip code is shared by both tickets. On the
 * page, ElencaSchedine must have listed at least one slip before ScegliSchedina does anything.
 * Hand-made marks and those of a chosen slip share one list, so wiping it removes both kinds.
 */
#include "systems/SchedinaOrtogonale.h"

#include <algorithm>
#include <cstdlib>

#include "archive/ArchivioStampa.h"
#include "common/Testo.h"
#include "systems/SpoglioOrtogonale.h"

namespace qn {

std::optional<SegnoSchedina> PosizioneNumeroSuper(int n, int pannello) {
    if (n < 1 || n > 90 || pannello < 0 || pannello > 4) return std::nullopt;
    const double y0 = 0.55 + 2.12 * pannello;
    if (n <= 6) return SegnoSchedina{4.38 + 0.5 * (n - 1), y0};
    // Row r counts from 1 below the short first row, and f is the number that opens it. For 35, r
    // = 3 and f = 35, so x = 0.38. For 90, r = 6 and f = 77, so x = 0.38 + 0.5 * 13 = 6.88, right
    // under number 6.
    const int r = (n - 7) / 14 + 1;
    const int f = 7 + 14 * (r - 1);
    return SegnoSchedina{0.38 + 0.5 * (n - f), 0.55 + 0.297 * r + 2.12 * pannello};
}

namespace {

// Both margins are rounded to whole hundredths here, while the marker size keeps its fraction
// until a dot width is computed from it.
ValoriStampaSchedina ValoriSuper(const Impostazioni& imp) {
    ValoriStampaSchedina v;
    v.margineSinistro = ArrotondaPari(ValoreImpostazione(imp.MargineSinistroSuper));
    v.margineSuperiore = ArrotondaPari(ValoreImpostazione(imp.MargineSuperioreSuper));
    v.punto = ValoreImpostazione(imp.PuntoSchedinaSuper);
    return v;
}

ValoriStampaSchedina ValoriDieci(const Impostazioni& imp) {
    ValoriStampaSchedina v;
    v.margineSinistro = imp.MargineSinistroDieci;
    v.margineSuperiore = ValoreImpostazione(imp.MargineSuperioreDieci);
    v.punto = ValoreImpostazione(imp.PuntoSchedinaDieci);
    return v;
}

}  // namespace

const GeometriaSchedinaOrtogonale& SchedinaSuper() {
    // Built on the first call and kept until the program ends, so a PaginaSchedine can hold its
    // address. Fields not set keep the five-panel defaults, which match the panels 0..4 that
    // PosizioneNumeroSuper accepts.
    static const GeometriaSchedinaOrtogonale g = [] {
        GeometriaSchedinaOrtogonale x;
        x.posizione = PosizioneNumeroSuper;
        x.valori = ValoriSuper;
        x.nota = NotaSchedinaSuper;
        return x;
    }();
    return g;
}

std::optional<SegnoSchedina> PosizioneNumeroDieci(int n, int pannello) {
    if (n < 1 || n > 90 || pannello != 0) return std::nullopt;
    // Rows count from 1 and columns from 0: 16 has r = 2 and c = 0, which gives x = 0.68 and y =
    // 0.888 + 1.58 = 2.468.
    const int r = (n - 1) / 15 + 1;
    const int c = (n - 1) % 15;
    return SegnoSchedina{0.615 * c + 0.68, 0.444 * r + 1.58};
}

const GeometriaSchedinaOrtogonale& SchedinaDieci() {
    static const GeometriaSchedinaOrtogonale g = [] {
        GeometriaSchedinaOrtogonale x;
        x.larghezza = 10;
        x.altezza = 6.7;
        // The picture keeps the ticket's proportions.
        x.pixelLarghezza = 300;
        x.pixelAltezza = 201;
        // Must stay 1 as long as PosizioneNumeroDieci gives a place in panel 0 only.
        x.pannelli = 1;
        x.posizione = PosizioneNumeroDieci;
        x.valori = ValoriDieci;
        x.twipsX = 565;
        x.twipsY = 569;
        x.intervalloUnDocumento = true;
        x.tutteConSegniAMano = false;
        x.numeroConSpazio = true;
        x.nota = NotaSchedinaSuper;
        return x;
    }();
    return g;
}

double ValoreImpostazione(std::string_view testo) {
    while (!testo.empty() && testo.front() == ' ') testo.remove_prefix(1);
    std::size_t fine = 0;
    if (fine < testo.size() && (testo[fine] == '-' || testo[fine] == '+')) ++fine;
    // Stops at the first other character, so "50 mm" is read as "50" and "1e3" as "1".
    while (fine < testo.size() && ((testo[fine] >= '0' && testo[fine] <= '9') || testo[fine] == '.' || testo[fine] == ','))
        ++fine;
    if (auto v = LeggiDecimale(testo.substr(0, fine))) return *v;
    return 0;
}

ValoriStampaSchedina ValoriSchedinaOrtogonale(const GeometriaSchedinaOrtogonale& g, const Impostazioni& imp) {
    return g.valori ? g.valori(imp) : ValoriStampaSchedina{};
}

int PuntoSchedinaCarta(double punto) { return static_cast<int>(ArrotondaPari(3 * punto)); }
int PuntoSchedinaFigura(double punto) { return static_cast<int>(ArrotondaPari(punto / 2)); }

std::vector<SegnoSchedina> SegniDellaSchedina(const GeometriaSchedinaOrtogonale& g, const ColonneOrtogonali& colonne,
                                              int64_t schedina) {
    std::vector<SegnoSchedina> segni;
    // A slip number below 1 would wrap to a huge column index in the unsigned conversion below.
    if (schedina < 1) return segni;
    const auto perSchedina = static_cast<std::size_t>(g.pannelli);
    const auto prima = static_cast<std::size_t>(schedina - 1) * perSchedina;
    // The last slip may be short: with 7 columns and 5 panels, slip 2 takes columns 5 and 6 (from
    // 0) into panels 0 and 1. A slip past the end gives no marks.
    for (std::size_t c = prima; c < colonne.Quante() && c < prima + perSchedina; ++c) {
        const int pannello = static_cast<int>(c - prima);
        for (uint8_t n : colonne.Colonna(c))
            if (auto s = g.posizione(n, pannello)) segni.push_back(*s);
    }
    return segni;
}

std::string VoceSchedina(int64_t schedina) { return "Scheda N° " + std::to_string(schedina); }

bool PaginaSchedine::ClicUrna(int indice) {
    if (indice < 0 || indice >= 90) return false;
    StatoUrna& u = urna_[static_cast<std::size_t>(indice)];
    // Deselecting leaves the mark on the slip, since single marks cannot be taken back. Selecting
    // the number again adds another mark.
    if (u == StatoUrna::Scelto) {
        u = StatoUrna::Deselezionato;
        return false;
    }
    u = StatoUrna::Scelto;
    if (auto p = geometria_->posizione(indice + 1, pannello_)) segni_.Aggiungi(*p);
    return true;
}

void PaginaSchedine::Reset() {
    urna_.fill(StatoUrna::Libero);
    segni_.Cancella();
    // No slip's marks are left: marks made from now on are the user's own.
    mostrata_ = 0;
}

void PaginaSchedine::Pulisci() { Reset(); }

void PaginaSchedine::ScegliPannello(int pannello) {
    if (pannello < 0 || pannello >= geometria_->pannelli) return;
    pannello_ = pannello;
    // Reset leaves the panel alone, so the choice just made survives the wipe.
    if (libera_) Reset();
}

void PaginaSchedine::NuovoSviluppo() {
    Pulisci();
    pronte_ = false;
    libera_ = false;
    schedine_ = 0;
}

void PaginaSchedine::ElencaSchedine(int64_t colonne) {
    Pulisci();
    schedine_ = QuanteSchedine(colonne, geometria_->pannelli);
    pronte_ = schedine_ > 0;
    // With no slip to list, both flags stay false and ScegliSchedina ignores its calls.
    libera_ = pronte_;
}

void PaginaSchedine::ScegliSchedina(int64_t k, const ColonneOrtogonali& colonne) {
    // Both flags are tested because AnnullaGioca clears pronte_ but leaves libera_ as it was.
    if (!pronte_ || !libera_ || k < 0 || k > schedine_) return;
    if (k == 0) {
        // With no slip shown the marks are the user's own and must stay. With one shown, marks
        // added by hand on top of it go too.
        if (mostrata_ != 0) segni_.Cancella();
        mostrata_ = 0;
        return;
    }
    segni_.Cancella();
    for (const SegnoSchedina& s : SegniDellaSchedina(*geometria_, colonne, k)) segni_.Aggiungi(s);
    mostrata_ = k;
    // The panel of the slip's last column.
    const int64_t prima = (k - 1) * geometria_->pannelli;
    // For 7 columns and 5 panels, slip 2 has prima = 5 and ultima = 6, so panel 1 stays chosen. If
    // the slip has no column, ultima falls below prima and the panel is kept.
    const int64_t ultima = std::min<int64_t>(static_cast<int64_t>(colonne.Quante()), prima + geometria_->pannelli) - 1;
    if (ultima >= prima) pannello_ = static_cast<int>(ultima - prima);
}

void PaginaSchedine::SchedineStampate(int64_t colonne) {
    // Seven columns on five panels end in panel 6 % 5 = 1. With no columns nothing was printed and
    // the panel stays.
    if (colonne > 0) pannello_ = static_cast<int>((colonne - 1) % geometria_->pannelli);
}

std::vector<std::string> RigheRiepilogoSchedine(Data oggi, std::string_view azienda,
                                                const std::vector<uint8_t>& numeri, std::string_view costo) {
    std::vector<std::string> r{TestoDataBreve(oggi), "Quendrixnova    " + std::string(azienda), "",
                               "Numeri in gioco:"};
    std::string riga;
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        if (!riga.empty()) riga += '-';
        riga += std::to_string(numeri[i]);
        // Closes a line after the fifth number or after the last one: 7 numbers give a line of
        // five and a line of two, and an empty list gives none.
        if (i % 5 == 4 || i + 1 == numeri.size()) {
            r.push_back(riga);
            riga.clear();
        }
    }
    r.push_back("");
    r.push_back("Costo sistema: " + std::string(costo));
    return r;
}

IntestazioneElenco IntestazioneElencoOrtogonale(int pagina, const DatiIntestazioneOrtogonale& d) {
    IntestazioneElenco i;
    const std::string banner =
        "   " + d.titoloApplicazione + "  " + d.azienda + "   <" + d.sitoWeb + ">";
    i.sopra = {"Pagina: " + std::string(d.numeroConSpazio ? " " : "") + std::to_string(pagina),
               TestoDataBreve(d.oggi) + banner};
    // A condition counts as active when its optional is set, even if the list inside is empty;
    // groups count only when there is at least one.
    const bool condizionato = d.pariDispari || d.fisse || d.consecutivi || d.somma || !d.gruppi.empty();
    auto& s = i.sotto;
    s = {"", " Nome Sistema : " + d.titolo, "", "", "", d.sistema + (condizionato ? "    Condizionato" : ""), "",
         "Elementi:", d.elementi, ""};
    if (condizionato) {
        auto elenco = [](std::string testa, const std::vector<std::string>& voci, std::string_view dopo) {
            // Each entry is followed by the separator, the last one included: "3" and "17" give
            // "Fisse: 3 17 ".
            for (const auto& v : voci) testa += v + std::string(dopo);
            return testa;
        };
        if (d.pariDispari) s.push_back(elenco("Pari/Dispari: ", *d.pariDispari, "   "));
        if (d.fisse) s.push_back(elenco("Fisse: ", *d.fisse, " "));
        if (d.consecutivi) s.push_back(elenco("Consecutivi: ", *d.consecutivi, " "));
        if (d.somma) s.push_back("Somma: " + *d.somma);
        if (!d.gruppi.empty()) {
            s.push_back("Gruppi:");
            for (const auto& g : d.gruppi) s.push_back(g);
        }
    }
    // The cost closes the heading whether or not condition lines were added above, so the
    // heading's length varies with the conditions.
    s.insert(s.end(), {"", "Costo sistema:  " + d.costo, "", "", "", "RERUDERU", "", ""});
    return i;
}

}  // namespace qn
