#include "superenalotto/RapportoSistemiSuper.h"

#include <cstdio>

#include "superenalotto/CatalogoSistemiSuper.h"
#include "superenalotto/GeneraSistemiSuper.h"
#include "systems/Copertura.h"

namespace qn {

uint64_t LimiteInferioreRidotto(int numeri, int livello) {
    return LimiteInferioreSfere(ProblemaRidotto(numeri, livello));
}

std::optional<uint64_t> SpazioLivello1(int numeri) {
    if (numeri < 25 || numeri > 39) return std::nullopt;
    return static_cast<uint64_t>(SuggerimentoRiduttore(numeri, 2) - SuggerimentoRiduttore(numeri, 1) - 1);
}

std::optional<uint64_t> SpazioLivelli23(int numeri) {
    if (numeri < 25 || numeri > 38) return std::nullopt;
    return static_cast<uint64_t>(SuggerimentoRiduttore(numeri + 1, 1) - SuggerimentoRiduttore(numeri, 2) - 2);
}

std::optional<uint64_t> TettoRidotto(int numeri, int livello) {
    if (livello == 1 && SpazioLivello1(numeri)) return SpazioLivello1(numeri);
    if (livello > 1 && SpazioLivelli23(numeri)) return std::nullopt;
    static constexpr uint64_t volte10[] = {0, 30, 60, 70};
    return LimiteInferioreRidotto(numeri, livello) * volte10[livello] / 10;
}

std::string MiglioreNotoRidotto(int numeri, int livello) {
    // Plain coverings C(n, 6, 5), where every five numbers lie in a column, also keep the
    // level-1 guarantee (N. J. A. Sloane's table of C(v, k, k - 1), OEIS A066010).
    if (livello == 1) {
        switch (numeri) {
            case 10: return "C(10,6,5) = 50";
            case 11: return "C(11,6,5) <= 100";
            case 12: return "C(12,6,5) = 132";
            case 13: return "C(13,6,5) = 245";
            default: break;
        }
    }
    return "";
}

std::string MiglioreNotoImmediato(const std::string& voce) {
    // Every three of 22 numbers in exactly one of 77 columns: the Steiner system S(3,6,22),
    // which meets the bound.
    if (voce == "22 numeri in 77 sestine a garanzia tre con 3 estratti") return "C(22,6,3) = 77";
    return "";
}

std::string RapportoDimensioniSuper(const std::map<std::string, size_t>& colonne, uint64_t seme) {
    std::string t;
    t += "# SuperEnalotto systems: sizes\n\n";
    t += "Written by `qn_genera_sistemi` (seed " + std::to_string(seme) + ").\n\n";
    t += "- columns: the block as shipped in \"Impostazioni\\Riduttore\";\n";
    t += "- bound: ceil(C(n,6) / sum over j <= k of C(6,j) C(n-6,j)), no block can be smaller;\n";
    t += "- ceiling: what the tests allow: for level 1 of 25..39 numbers the room the search hints leave "
         "before the level-2 header; for levels 2 and 3 of 25..38 numbers the room they share before the next "
         "level-1 header (shown on level 3 as their sum); elsewhere 3.0, 6.0, 7.0 times the bound;\n";
    t += "- best known: the smallest size published for the same guarantee (or a stronger one, which is also an "
         "upper bound for ours).\n\n";
    t += "## Immediate systems\n\n";
    t += "Each block holds exactly the columns its text states; the bound is the sphere-covering bound for its "
         "guarantee (whenever E forecast numbers are drawn, a column holds G of them).\n\n";
    t += "| entry | columns | bound | best known |\n";
    t += "|---|---:|---:|---|\n";
    for (const auto& voce : VociImmediateSuper()) {
        const auto v = LeggiVoceSistema(voce);
        const ProblemaCopertura p{v->numeri, v->numeriColonna, v->estratti, v->garanzia};
        t += "| " + voce + " | " + std::to_string(v->colonne) + " | " + std::to_string(LimiteInferioreSfere(p)) + " | " +
             MiglioreNotoImmediato(voce) + " |\n";
    }
    t += "\n## Reduced systems\n\n";
    t += "| entry | columns | bound | ratio | ceiling | best known |\n";
    t += "|---|---:|---:|---:|---:|---|\n";
    for (const auto& b : BlocchiRidottiSuper()) {
        const std::string nome = TestoVoceRidotta(b.numeri, b.livello);
        const auto it = colonne.find(nome);
        const uint64_t lb = LimiteInferioreRidotto(b.numeri, b.livello);
        std::string c = "-", rapporto = "-", tetto;
        if (it != colonne.end()) {
            c = std::to_string(it->second);
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(it->second) / static_cast<double>(lb));
            rapporto = buf;
        }
        if (const auto t1 = TettoRidotto(b.numeri, b.livello)) {
            tetto = std::to_string(*t1);
        } else if (b.livello == 3) {
            const auto due = colonne.find(TestoVoceRidotta(b.numeri, 2));
            tetto = "n-2 + n-3 = " +
                    (due != colonne.end() && it != colonne.end() ? std::to_string(due->second + it->second) : "-") +
                    " of " + std::to_string(*SpazioLivelli23(b.numeri));
        } else {
            tetto = "shared with n-3";
        }
        t += "| " + nome + " | " + c + " | " + std::to_string(lb) + " | " + rapporto + " | " + tetto + " | " +
             MiglioreNotoRidotto(b.numeri, b.livello) + " |\n";
    }
    return t;
}

}  // namespace qn
