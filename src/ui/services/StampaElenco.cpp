#include "ui/services/StampaElenco.h"

#include "ui/widgets/Stringhe.h"

namespace qnui {

void StampaIntestazioneElenco(Stampante& st, const qn::IntestazioneElenco& i, const CarattereStampa& c) {
    st.setFontName(c.nome);
    st.setFontBold(c.grassetto);
    st.setFontItalic(c.corsivo);
    st.setFontSize(c.punti);
    for (const std::string& r : i.sopra) st.Print(qs(r));
    const double y = st.CurrentY + qn::DistanzaRigaIntestazione;
    st.setDrawWidth(1);
    // The pen stays at the rule's right end: the next line starts at the left edge below it.
    st.Line(0, y, st.ScaleWidth(), y, Qt::black);
    for (const std::string& r : i.sotto) st.Print(qs(r));
}

void StampaElencoPaginato(Stampante& st, const ElencoPaginato& e, qn::Avanzamento& av) {
    try {
        av.ImpostaMassimo(static_cast<int64_t>(e.righe));
        st.setOrientation(e.orientamento);
        StampaIntestazioneElenco(st, e.intestazione(st.Page()), e.carattere);
        for (std::size_t i = 0; i < e.righe; ++i) {
            if (qn::NuovaPaginaElenco(i + 1, e.righePrimaPagina, e.righeAltrePagine)) {
                st.NewPage();
                StampaIntestazioneElenco(st, e.intestazione(st.Page()), e.carattere);
            }
            st.Print(qs(e.riga(i)));
            av.Passo(static_cast<int64_t>(i + 1));
        }
        av.ImpostaPosizione(static_cast<int64_t>(e.righe));
        st.EndDoc();
    } catch (...) {
        st.KillDoc();
        throw;
    }
}

}  // namespace qnui
