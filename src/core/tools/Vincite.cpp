/*
 * Works out the net win of stakes on k numbers, and the gross and net payouts of one sorte as more
 * numbers are played. Payouts and withholding arrive as texts, converted at each calculation; one
 * that is no number is counted or flagged and the work goes on. Win calculator positions and
 * TabellaPremi indices differ, and PremioPosizione turns the first into the second.
 */
#include "tools/Vincite.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "settings/Impostazioni.h"
#include "tools/Sorte.h"

namespace qn {

std::optional<double> ImportoImpostazione(std::string_view testo, bool mancante) {
    // Tested before the text: a key never set counts as 0, while an empty text would be an error.
    if (mancante) return 0.0;
    return ConvertiNumero(testo);
}

std::array<long long, 6> CombinazioniVincita(int k) {
    std::array<long long, 6> c{};
    for (std::size_t p = 0; p < 6; ++p) c[p] = CombinazioniSorte(PremioPosizione[p], k);
    return c;
}

std::array<bool, 6> SortiAbilitate(int k) {
    std::array<bool, 6> a{};
    for (std::size_t p = 0; p < 6; ++p) a[p] = k >= Sorti[static_cast<std::size_t>(PremioPosizione[p])].dimensione;
    return a;
}

// Finds the net win of one winning combination per position, then multiplies it by how many the
// realised result holds. Stake 10 on Ambo, 5 numbers, 1 wheel, payout 250, withholding 80 per
// mille: 10 * 250 / 10 = 250 gross, 230 net; a realised Terno makes it 690.
EsitoVincita CalcolaVincita(int k, int ruote, const std::array<double, 6>& puntate,
                            const std::array<bool, 6>& abilitate, int realizzata, const PremiTesto& premi) {
    EsitoVincita e;
    const std::array<long long, 6> comb = CombinazioniVincita(k);
    const std::optional<double> ritenuta = ImportoImpostazione(premi.ritenuta, premi.ritenutaMancante);
    for (std::size_t p = 0; p < 6; ++p) {
        // Sizes grow from Ambo on, so the first sorte without combinations ends the loop: k = 2
        // stops at Terno.
        if (p >= 1 && comb[p] == 0) break;
        const auto posizione = static_cast<std::size_t>(PremioPosizione[p]);
        const std::optional<double> premio = ImportoImpostazione(premi.premi[posizione], premi.premiMancanti[posizione]);
        const double divisore = static_cast<double>(ruote) * static_cast<double>(comb[p]);
        if (!premio || divisore == 0) {
            ++e.erroriImpostazioni;
        } else {
            e.vincite[p] = puntate[p] * *premio / divisore;
        }
        // Counted at every position reached, so a bad withholding with k = 10 adds 6; the win then
        // stays gross.
        if (!ritenuta)
            ++e.erroriImpostazioni;
        else
            e.vincite[p] = e.vincite[p] - (*ritenuta * e.vincite[p]) / 1000;
    }
    auto& v = e.vincite;
    enum { Estr = 0, Det = 1, Ambo = 2, Terno = 3, Quat = 4, Cinq = 5 };
    auto azzera = [&](std::initializer_list<int> qu) {
        for (int i : qu) v[static_cast<std::size_t>(i)] = 0;
    };
    // The factors are the smaller combinations inside the realised one: 4 numbers hold 4 Estratti,
    // 6 Ambi and 4 Terni.
    switch (realizzata) {
        case Estr: azzera({Det, Ambo, Terno, Quat, Cinq}); break;
        case Det: azzera({Ambo, Terno, Quat, Cinq}); break;
        case Ambo:
            azzera({Terno, Quat, Cinq});
            v[Estr] *= 2;
            break;
        case Terno:
            azzera({Quat, Cinq});
            v[Estr] *= 3;
            v[Ambo] *= 3;
            break;
        case Quat:
            azzera({Cinq});
            v[Estr] *= 4;
            v[Ambo] *= 6;
            v[Terno] *= 4;
            break;
        case Cinq:
            v[Estr] *= 5;
            v[Ambo] *= 10;
            v[Terno] *= 10;
            v[Quat] *= 5;
            break;
        default: break;
    }
    for (double x : v) e.totaleVincita += x;
    for (std::size_t p = 0; p < 6; ++p)
        if (abilitate[p]) e.totalePuntata += puntate[p];
    return e;
}

std::optional<double> LeggiPuntata(std::string_view t) {
    // Refused here because the loop below would stop at the sign and return 0.
    if (!t.empty() && t.front() == '-') return std::nullopt;
    std::string numero;
    bool separatore = false;
    for (const char c : t) {
        if (c >= '0' && c <= '9') {
            numero += c;
        } else if ((c == '.' || c == ',') && !separatore) {
            separatore = true;
            numero += '.';
        } else {
            break;
        }
    }
    if (numero.find_first_of("0123456789") == std::string::npos) return 0.0;
    double v = 0;
    const auto [fine, errore] = std::from_chars(numero.data(), numero.data() + numero.size(), v);
    if (errore != std::errc() || !std::isfinite(v) || v > 1e15) return std::nullopt;
    return v;
}

std::string TestoRitenuta(std::string_view ritenuta) {
    const double v = LeggiNumero(ritenuta) / 10;
    return TestoNumero(v) + "  %";
}

TabellaPagamenti CalcolaPagamenti(int sorte, const PremiTesto& premi) {
    TabellaPagamenti t;
    if (sorte < 0 || sorte > 5) return t;
    // One less than the numbers needed: Terno has s = 2, so n runs from 3 to 10. Determinato needs
    // one number, like Estratto.
    const int s = sorte == 5 ? 0 : sorte;
    const auto posizione = static_cast<std::size_t>(sorte);
    const std::optional<double> premio = ImportoImpostazione(premi.premi[posizione], premi.premiMancanti[posizione]);
    const std::optional<double> ritenuta = ImportoImpostazione(premi.ritenuta, premi.ritenutaMancante);
    t.erroreImpostazioni = !premio || !ritenuta;
    for (int i = 1; i <= 10 - s; ++i) {
        const int n = s + i;
        RigaPagamento r;
        r.numeri = n;
        const double lordo = premio ? *premio / static_cast<double>(CombinazioniSorte(sorte, n)) : 0;
        r.lordo = Importo(lordo);
        // The net comes from the gross as shown, rounded to the cent.
        const double P = *ConvertiNumero(r.lordo);
        // Payout 250 for Ambo on 3 numbers shows 83,33; with 80 per mille withheld the net is
        // 76,66, where the unrounded gross would give 76,67.
        const double netto = ritenuta ? P - (*ritenuta * P) / 1000 : (premio ? P : 0);
        r.netto = Importo(netto);
        if (sorte == 2 && r.netto.size() < 5) r.netto.insert(0, 5 - r.netto.size(), '0');  // "00.00"
        t.righe.push_back(r);
    }
    return t;
}

std::string_view NotaPagamenti(int sorte) {
    switch (sorte) {
        case 2: return "Per ogni Terno si realizzano anche Tre Ambi";
        case 3: return "Per ogni Quaterna si realizzano anche 4 Terni e 6 Ambi";
        case 4: return "Per ogni Cinquina si realizzano anche 5 Quaterne, 10 Terni e 10 Ambi";
        default: return {};
    }
}

}  // namespace qn
