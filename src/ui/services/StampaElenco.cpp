#include "ui/services/StampaElenco.h"

#include "ui/widgets/Stringhe.h"

#include <algorithm>

namespace qnui {

std::vector<RigaACapo> RigheACapo(const Stampante& st, const QString& testo, double larghezza) {
    if (st.TextWidth(testo) <= larghezza) return {{0, testo}};
    // The later lines start under the first word, or under the second when the first is
    // a label ("Elementi:"), or at the left edge when a word would not fit there.
    qsizetype inizio = 0;
    while (inizio < testo.size() && testo[inizio].isSpace()) ++inizio;
    qsizetype fine = inizio;
    while (fine < testo.size() && !testo[fine].isSpace()) ++fine;
    const bool etichetta = fine > inizio && testo[fine - 1] == QLatin1Char(':') && fine < testo.size();
    qsizetype rientro = inizio;
    if (etichetta) {
        rientro = fine;
        while (rientro < testo.size() && testo[rientro].isSpace()) ++rientro;
        if (rientro == testo.size()) rientro = inizio;
    }
    double x = st.TextWidth(testo.left(rientro));
    double piuLunga = 0;
    for (const QString& p : testo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) piuLunga = std::max(piuLunga, st.TextWidth(p.trimmed()));
    if (x + piuLunga > larghezza) x = 0;

    std::vector<RigaACapo> righe;
    for (const QString& r : st.ACapo(testo, larghezza, larghezza - x)) righe.push_back({righe.empty() ? 0 : x, r});
    return righe;
}

void StampaIntestazioneElenco(Stampante& st, const qn::IntestazioneElenco& i, const CarattereStampa& c) {
    st.setFontName(c.nome);
    st.setFontBold(c.grassetto);
    st.setFontItalic(c.corsivo);
    st.setFontSize(c.punti);
    // A line wider than the page goes on below it, so that every number reaches the paper.
    auto stampa = [&st](const std::string& r) {
        for (const RigaACapo& a : RigheACapo(st, qs(r), st.ScaleWidth())) {
            st.CurrentX = a.x;
            st.Print(a.testo);
        }
    };
    for (const std::string& r : i.sopra) stampa(r);
    const double y = st.CurrentY + qn::DistanzaRigaIntestazione;
    st.setDrawWidth(1);
    // The pen stays at the rule's right end: the next line starts at the left edge below it.
    st.Line(0, y, st.ScaleWidth(), y, Qt::black);
    for (const std::string& r : i.sotto) stampa(r);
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
