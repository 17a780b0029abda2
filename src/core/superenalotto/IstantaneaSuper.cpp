#include "superenalotto/IstantaneaSuper.h"

#include <cstdio>

#include "archive/ArchivioTesti.h"
#include "common/File.h"
#include "common/Testo.h"

namespace qn {

IstantaneaSuper CostruisciIstantaneaSuper(std::string_view testo) {
    testo = TestoEstrazioniSuper(testo);
    IstantaneaSuper s;
    std::size_t stimate = testo.size() / (LunghezzaRigaSuper + 2) + 1;
    s.righe.reserve(stimate);
    s.campi.reserve(stimate);
    s.valida.reserve(stimate);
    s.sei.reserve(stimate);
    s.sette.reserve(stimate);
    s.annuale.reserve(stimate);
    int annoPrecedente = -1;
    int32_t contatore = 0;
    std::size_t pos = 0;
    while (pos < testo.size()) {
        std::size_t fine = testo.find('\n', pos);
        const bool ultima = fine == std::string_view::npos;
        if (ultima) fine = testo.size();
        std::string_view riga = testo.substr(pos, fine - pos);
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        pos = ultima ? testo.size() : fine + 1;

        const auto c = LeggiRigaSuper(riga);
        s.righe.emplace_back(riga);
        s.campi.push_back(c ? *c : CampiSuper{});
        s.valida.push_back(c ? 1 : 0);
        Maschera90 m6, m7;
        if (c) {
            for (uint8_t n : c->numeri) m6.aggiungi(n);
            m7 = m6;
            m7.aggiungi(c->jolly);
        } else if (s.primaDanneggiata == 0) {
            s.primaDanneggiata = static_cast<int32_t>(s.righe.size());
        }
        s.sei.push_back(m6);
        s.sette.push_back(m7);
        // The year is read from columns 7-10 whatever the rest of the line holds.
        int anno = 0;
        if (riga.size() >= 10 && !CifreRiga(riga, 6, 4, anno)) anno = 0;
        if (anno != annoPrecedente) contatore = 0;
        annoPrecedente = anno;
        s.annuale.push_back(++contatore);
    }
    return s;
}

IstantaneaSuper CaricaIstantaneaSuper(const std::string& percorso) { return CostruisciIstantaneaSuper(LeggiTutto(percorso)); }

std::string TestoRigaDanneggiata(int32_t riga) {
    return "Impossibile Trovare colonna del SuperEnalotto\nRiga " + std::to_string(riga);
}

std::string TestoDataSuper(Data d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.Giorno % 100, d.Mese % 100, d.Anno % 10000);
    return buf;
}

std::string DataConGiorno(Data d) {
    return std::string(NomeGiornoBreve(GiornoSettimana(d.Giorno, d.Mese, d.Anno))) + " " + TestoDataSuper(d);
}

std::string DataConGiornoBreve(Data d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d/%02d/%04d", d.Giorno % 100, d.Mese % 100, d.Anno % 10000);
    return std::string(NomeGiornoBreve(GiornoSettimana(d.Giorno, d.Mese, d.Anno))) + " " + buf;
}

std::string DataConGiornoRiga(const IstantaneaSuper& s, int32_t riga) {
    const std::string testo = s.testoData(riga);
    int g = 0, m = 0, a = 0;
    if (testo.size() == 10 && testo[2] == '/' && testo[5] == '/' && CifreRiga(testo, 0, 2, g) && CifreRiga(testo, 3, 2, m) &&
        CifreRiga(testo, 6, 4, a)) {
        const Data d{static_cast<int16_t>(g), static_cast<int16_t>(m), static_cast<int16_t>(a)};
        if (DataReale(d)) return DataConGiorno(d);
    }
    return testo;
}

}  // namespace qn
