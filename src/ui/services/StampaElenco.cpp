#include "ui/services/StampaElenco.h"

#include "ui/widgets/Stringhe.h"

#include <algorithm>

namespace qnui {

std::vector<RigaACapo> RigheACapo(const Stampante& st, const QString& testo, double larghezza) {
    if (st.TextWidth(testo) <= larghezza) return {{0, testo}};
    // The words, each with the blanks before it.
    QStringList parole;
    for (qsizetype i = 0; i < testo.size();) {
        qsizetype j = i;
        while (j < testo.size() && testo[j].isSpace()) ++j;
        while (j < testo.size() && !testo[j].isSpace()) ++j;
        parole << testo.mid(i, j - i);
        i = j;
    }
    // The later lines start under the first word, or under the second when the first is
    // a label ("Elementi:").
    const QString& primo = parole[0];
    qsizetype fine = primo.size() - primo.trimmed().size();
    if (primo.endsWith(QLatin1Char(':')) && parole.size() > 1) {
        const QString& seconda = parole[1];
        qsizetype bianchi = 0;
        while (bianchi < seconda.size() && seconda[bianchi].isSpace()) ++bianchi;
        fine = primo.size() + bianchi;
    }
    double rientro = st.TextWidth(testo.left(fine));
    double piuLunga = 0;
    for (const QString& p : parole) piuLunga = std::max(piuLunga, st.TextWidth(p.trimmed()));
    if (rientro + piuLunga > larghezza) rientro = 0;

    std::vector<RigaACapo> righe;
    QString riga;
    for (const QString& p : parole) {
        const double x = righe.empty() ? 0 : rientro;
        const QString prova = riga.isEmpty() && !righe.empty() ? p.trimmed() : riga + p;
        if (!riga.isEmpty() && x + st.TextWidth(prova) > larghezza) {
            righe.push_back({x, riga});
            riga = p.trimmed();
        } else {
            riga = prova;
        }
    }
    if (!riga.isEmpty()) righe.push_back({righe.empty() ? 0 : rientro, riga});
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
