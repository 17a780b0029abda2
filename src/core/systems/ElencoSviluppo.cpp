#include "systems/ElencoSviluppo.h"

#include "archive/ArchivioStampa.h"
#include "systems/Schedina.h"

namespace qn {

bool NuovaPaginaElenco(std::size_t n, std::size_t primaPagina, std::size_t altrePagine) {
    if (n <= primaPagina || altrePagine == 0) return false;
    return (n - primaPagina - 1) % altrePagine == 0;
}

std::string RigaElencoLotto(std::size_t n, std::string_view colonna) {
    std::string riga = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    riga += "   ---->   ";
    riga += colonna;
    return riga;
}

IntestazioneElenco IntestazioneElencoLotto(int pagina, const DatiIntestazioneLotto& d) {
    IntestazioneElenco i;
    i.sopra = {"Pagina: " + TestoNumeroPagina(pagina),
               TestoDataBreve(d.oggi) + "   Quendrixnova    " + d.azienda + "   <" + d.sitoWeb + ">"};
    i.sotto = {"", d.titolo, "", "", "", d.sistema, "", "Elementi:  " + d.elementi, "", "", "RERUDERU", "", ""};
    return i;
}

}  // namespace qn
