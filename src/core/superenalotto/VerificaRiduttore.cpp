#include "superenalotto/VerificaRiduttore.h"

#include <set>

#include "systems/FileRiduttore.h"

namespace qn {

EsitoVerificaSistemi VerificaRiduttore(std::string_view file, const std::vector<BloccoRidottoSuper>& tutti,
                                       unsigned fili, int soloLivello) {
    EsitoVerificaSistemi esito;
    if (file.size() % DimensioneRecordRiduttore != 0) esito.errori.push_back("il file non è fatto di record interi");
    const IndiceRiduttore indice{std::string(file.substr(0, file.size() - file.size() % DimensioneRecordRiduttore))};

    std::set<std::pair<int, int>> previsti;
    for (const auto& a : tutti) previsti.insert({a.numeri, a.livello});
    std::vector<BloccoRidottoSuper> attesi;
    for (const auto& a : tutti)
        if (soloLivello == 0 || a.livello == soloLivello) attesi.push_back(a);
    for (const auto& [chiave, dove] : indice.Intestazioni()) {
        if (chiave == std::pair(100, 100)) continue;  // end records
        const std::string nome = "intestazione " + std::to_string(chiave.first) + "/" + std::to_string(chiave.second);
        if (!previsti.count(chiave)) esito.errori.push_back(nome + " di un blocco non previsto");
        if (dove.size() > 1) esito.errori.push_back(nome + " presente " + std::to_string(dove.size()) + " volte");
    }

    std::vector<std::vector<MascheraColonna>> maschere(attesi.size());
    std::vector<std::function<void()>> prove;
    esito.blocchi.resize(attesi.size());
    for (size_t i = 0; i < attesi.size(); ++i) {
        const int n = attesi[i].numeri, k = attesi[i].livello;
        auto& eb = esito.blocchi[i];
        eb.nome = TestoVoceRidotta(n, k);
        eb.problema = {n, 6, 6, 6 - k};
        const auto p = indice.Blocco(n, k);
        const auto letterale = CercaBloccoRiduttore(indice.dati(), n, k);
        if (p.intestazione != letterale.intestazione || p.colonne != letterale.colonne)
            eb.errori.push_back("l'indice e la ricerca dal suggerimento non concordano");
        if (!p.trovato()) {
            eb.errori.push_back("intestazione non trovata dopo il record " + std::to_string(SuggerimentoRiduttore(n, k)));
            continue;
        }
        eb.colonne = static_cast<size_t>(p.colonne);
        if (p.conteggio != static_cast<uint64_t>(p.colonne))
            eb.errori.push_back("l'intestazione dichiara " + std::to_string(p.conteggio) + " colonne, il blocco ne ha " +
                                std::to_string(p.colonne));
        if (!p.chiuso) eb.errori.push_back("il blocco non è chiuso da un record con il primo byte oltre 100");
        std::set<MascheraColonna> viste;
        for (const auto& r : indice.Colonne(n, k)) {
            bool buona = true;
            for (size_t j = 0; j < r.size(); ++j) buona &= r[j] >= 1 && r[j] <= n && (j == 0 || r[j - 1] < r[j]);
            if (!buona) {
                eb.errori.push_back("colonna non valida: " + std::to_string(r[0]) + " " + std::to_string(r[1]) + " " +
                                    std::to_string(r[2]) + " " + std::to_string(r[3]) + " " + std::to_string(r[4]) +
                                    " " + std::to_string(r[5]));
                break;
            }
            const MascheraColonna m = MascheraDaPosizioni({r[0], r[1], r[2], r[3], r[4], r[5]});
            if (!viste.insert(m).second) {
                eb.errori.push_back("colonna ripetuta");
                break;
            }
            maschere[i].push_back(m);
        }
        if (!eb.errori.empty()) continue;
        prove.push_back([&eb, &m = maschere[i]] { ProvaGaranzia(eb, m); });
    }
    EseguiInParallelo(prove, fili);
    return esito;
}

}  // namespace qn
