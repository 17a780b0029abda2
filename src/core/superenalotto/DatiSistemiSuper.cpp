#include "superenalotto/DatiSistemiSuper.h"

#include <algorithm>
#include <filesystem>

#include "common/File.h"
#include "services/FileForniti.h"
#include "systems/FileImmediati.h"
#include "systems/VoceSistema.h"

namespace qn {

std::vector<std::string> TestiImmediati(const std::string& cartellaSistemi) {
    std::vector<std::string> nomi;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(cartellaSistemi, ec)) {
        const auto nome = f.path().filename().string();
        if (f.is_regular_file() && nome.ends_with("-immediati.txt")) nomi.push_back(nome);
    }
    std::sort(nomi.begin(), nomi.end());
    std::vector<std::string> testi;
    for (const auto& n : nomi) testi.push_back(LeggiTutto(cartellaSistemi + "/" + n));
    return testi;
}

std::string ImmediatiDaTesti(const std::vector<std::string>& testi) {
    std::vector<BloccoImmediato> blocchi;
    for (const auto& t : testi)
        for (auto& b : LeggiTuttiImmediati(t)) blocchi.push_back(std::move(b));
    return TestoImmediati(blocchi);
}

std::vector<BloccoRiduttore> BlocchiRidottiDaTesto(std::string_view testo) {
    std::vector<BloccoRiduttore> blocchi;
    for (const auto& b : LeggiTuttiImmediati(testo)) {
        const auto voce = LeggiVoceSistema(b.nome);
        if (!voce || voce->tipo != TipoVoceSistema::Ridotto) throw ErroreDatiSistema("non è un sistema ridotto: " + b.nome);
        BloccoRiduttore r{voce->numeri, voce->livello, {}};
        for (const auto& c : b.colonne) {
            if (c.size() != DimensioneRecordRiduttore || std::any_of(c.begin(), c.end(), [](int x) { return x > 99; }))
                throw ErroreDatiSistema("colonna non valida in " + b.nome);
            RecordRiduttore rec{};
            for (size_t i = 0; i < rec.size(); ++i) rec[i] = static_cast<uint8_t>(c[i]);
            r.colonne.push_back(rec);
        }
        blocchi.push_back(std::move(r));
    }
    return blocchi;
}

std::string RiduttoreDaTesto(std::string_view testo) { return CostruisciRiduttore(BlocchiRidottiDaTesto(testo)); }

std::vector<std::string> ScriviDatiSistemi(const std::string& cartellaSistemi, const std::string& cartellaProgramma) {
    const EsitoForniti esito = AggiornaFileForniti(
        cartellaProgramma + "/Impostazioni",
        {{"Immediati", ImmediatiDaTesti(TestiImmediati(cartellaSistemi))},
         {"Riduttore", RiduttoreDaTesto(LeggiTutto(cartellaSistemi + "/" + FileRidottiSuper))}});
    std::vector<std::string> scritti;
    for (const CopiaConservata& c : esito.conservati)
        scritti.push_back("Impostazioni/" + c.copia + " (la copia di Impostazioni/" + c.file + " che c'era)");
    for (const std::string& s : esito.scritti) scritti.push_back("Impostazioni/" + s);
    return scritti;
}

}  // namespace qn
