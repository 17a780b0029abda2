#include "ui/services/StampaFinestra.h"

#include <algorithm>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <stdexcept>
#include <vector>

#include "ui/app/Ospite.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

namespace {

const QString Verdana = QStringLiteral("Verdana");

// A failure of the printer itself, as opposed to a window that cannot be printed.
struct FinestraNonStampabile : std::runtime_error {
    FinestraNonStampabile() : std::runtime_error("finestra non stampabile") {}
};

QString Ricevitoria(Ospite* principale) {
    return principale ? qs(principale->sessione().impostazioni().NomeRicevitoria) : QString();
}

// A cell prints on its own line: line breaks inside it become blanks.
QString TestoCella(QString t) {
    if (t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r'))) {
        t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
        t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    }
    return t;
}

template <class T>
T* Controllo(QWidget* finestra, const char* nome) {
    return finestra->findChild<T*>(QString::fromLatin1(nome));
}

FlexGrid* Griglia(QWidget* finestra, const char* nome = "MSFlexGrid1") {
    return Controllo<FlexGrid>(finestra, nome);
}

// The text of the document's text box, whatever kind of box it is.
bool TestoDocumento(QWidget* finestra, QString& testo) {
    QWidget* box = finestra->findChild<QWidget*>(QStringLiteral("text1"));
    if (auto* p = qobject_cast<QPlainTextEdit*>(box)) testo = p->toPlainText();
    else if (auto* t = qobject_cast<QTextEdit*>(box)) testo = t->toPlainText();
    else if (auto* l = qobject_cast<QLineEdit*>(box)) testo = l->text();
    else return false;
    return true;
}

QString CausaStampa(const std::exception& e) {
    QString causa = QString::fromUtf8(e.what());
    const QString prefisso = QStringLiteral("Errore di stampa: ");
    if (causa.startsWith(prefisso)) causa = causa.mid(prefisso.size());
    return causa;
}

// The wheel names "BA" .. "VE".
QStringList NomiRuote(Ospite* principale) {
    QStringList nomi;
    const qn::TabellaNomiRuote& tabella =
        principale ? principale->sessione().accesso().NomiRuote : qn::NomiRuoteStandard();
    for (int w = 1; w <= qn::NumeroRuote; ++w) {
        const std::string& n = tabella[static_cast<std::size_t>(w)];
        nomi << qs(n.empty() ? qn::NomiRuoteStandard()[static_cast<std::size_t>(w)] : n);
    }
    return nomi;
}

void ImpostaCarattere(Stampante& st, const QString& nome, double punti, bool grassetto) {
    st.setFontName(nome);
    st.setFontSize(punti);
    st.setFontBold(grassetto);
}

// ---- Routes ------------------------------------------------------------------------

void StampaDocumento(Stampante& st, const QString& testo, const QString& titolo, const QString& ricevitoria) {
    StampaTestataPagina(st, titolo, ricevitoria);
    StampaTestoScorrevole(st, testo, 0, [&] {
        st.NewPage();
        StampaTestataPagina(st, titolo, ricevitoria);
    });
    st.EndDoc();
}

void StampaArchivio(Stampante& st, QWidget* f, FlexGrid& g, const QString& ricevitoria) {
    std::vector<std::string> riga0;
    for (int c = 2; c <= 4 && c < g.cols(); ++c) riga0.push_back(u8(g.TextMatrix(0, c)));
    auto lista = [f](int i) {
        auto* c = f->findChild<QComboBox*>(QStringLiteral("Combo2_%1").arg(i));
        return c ? u8(c->currentText()) : std::string();
    };
    const QString data = qs(qn::DataEstrazioneStampata(riga0, lista(0), lista(1), lista(2)));
    const qn::ImpaginazioneTabella imp = qn::ImpaginazioneArchivio();
    StampaTabella(
        st, imp, g.rows(), g.cols(), [&g](int i, int j) { return g.TextMatrix(i, j); }, f->windowTitle(), ricevitoria,
        [&] {
            ImpostaCarattere(st, Verdana, imp.punti, false);
            st.CurrentX = 2000;
            st.Print(QStringLiteral("Estrazione del : ") + data);
            st.Print();
        });
}

void StampaTabellone(Stampante& st, QWidget* f, FlexGrid& g, const qn::ImpaginazioneTabella& imp,
                     const QStringList& ruote, const QString& ricevitoria) {
    const QString carattere = qs(imp.carattere);
    StampaTabella(
        st, imp, g.rows(), g.cols(), [&g](int i, int j) { return g.TextMatrix(i, j); }, f->windowTitle(), ricevitoria,
        [&] {
            // The wheel line, on the first page only.
            ImpostaCarattere(st, carattere, imp.punti, false);
            const double y = st.CurrentY;
            double x = imp.xRuote;
            for (const QString& r : ruote) {
                st.CurrentX = x;
                st.CurrentY = y;
                st.Print(r);
                x += imp.passoRuote;
            }
        });
}

// The three grids of the top numbers in ambo, one after another with a blank row between
// them, in the grid printout's layout under one heading a page.
void StampaTreGriglie(Stampante& st, QWidget* f, const std::vector<FlexGrid*>& griglie, const QString& ricevitoria) {
    struct Riga {
        FlexGrid* g;
        int r;
    };
    std::vector<Riga> righe;
    int colonne = 0;
    for (std::size_t k = 0; k < griglie.size(); ++k) {
        if (k > 0) righe.push_back({nullptr, 0});
        for (int r = 0; r < griglie[k]->rows(); ++r) righe.push_back({griglie[k], r});
        colonne = std::max(colonne, griglie[k]->cols());
    }
    StampaTabella(
        st, qn::ImpaginazioneGriglia(u8(f->objectName())), static_cast<int>(righe.size()), colonne,
        [&righe](int i, int j) {
            const Riga& r = righe[static_cast<std::size_t>(i)];
            return r.g && j < r.g->cols() ? r.g->TextMatrix(r.r, j) : QString();
        },
        f->windowTitle(), ricevitoria);
}

void StampaProspetto(Stampante& st, QWidget* f, FlexGrid& g, const QString& ricevitoria) {
    const QString titolo = f->windowTitle();
    auto nuovaPagina = [&] {
        st.NewPage();
        StampaTestataPagina(st, titolo, ricevitoria);
        st.setFontSize(8);
    };
    StampaTestataPagina(st, titolo, ricevitoria);
    for (int c = 1; c < g.cols(); ++c) {
        if (c % qn::ColonneProspettoPerPagina == 0) nuovaPagina();
        std::vector<std::string> celle;
        for (int r = 1; r < g.rows(); ++r) celle.push_back(u8(g.TextMatrix(r, c)));
        st.setFontSize(8);
        st.CurrentX = 0;
        StampaTestoScorrevole(st, qs(qn::RigaProspetto(c, celle)), 0, nuovaPagina);
    }
    st.EndDoc();
}

void StampaContabilita(Stampante& st, QWidget* f, FlexGrid& g, const QString& ricevitoria) {
    StampaTabella(
        st, qn::ImpaginazioneContabilita(), g.rows(), g.cols(), [&g](int i, int j) { return g.TextMatrix(i, j); },
        f->windowTitle(), ricevitoria);
}

void StampaImmagine(Stampante& st, QWidget* f) {
    const QImage figura = f->grab().toImage();
    if (figura.isNull() || figura.width() <= 0 || figura.height() <= 0) throw FinestraNonStampabile();
    // The window's client area, as large as the page allows, keeping its proportions.
    const double scala = std::min(st.ScaleWidth() / figura.width(), st.ScaleHeight() / figura.height());
    st.PaintPicture(figura, 0, 0, figura.width() * scala, figura.height() * scala);
    st.EndDoc();
}

// What a window's printout needs, found before the printer is chosen: false when the
// window lacks a control its printout reads.
bool Stampabile(QWidget* f) {
    const std::string nome = u8(f->objectName());
    switch (qn::InstradamentoStampa(nome)) {
        case qn::PercorsoStampa::Griglia:
        case qn::PercorsoStampa::Archivio:
        case qn::PercorsoStampa::Contabilita:
        case qn::PercorsoStampa::Prospetto:
        case qn::PercorsoStampa::Tabellone:
            return Griglia(f) != nullptr;
        case qn::PercorsoStampa::TreGriglie:
            return Griglia(f, "MSFlexGrid1") && Griglia(f, "MSFlexGrid2") && Griglia(f, "MSFlexGrid3");
        case qn::PercorsoStampa::Documento: {
            QString t;
            return TestoDocumento(f, t);
        }
        case qn::PercorsoStampa::Immagine:
            return true;
    }
    return false;
}

QWidget* FinestraAttiva(Ospite* principale) {
    QMdiSubWindow* s = principale ? principale->area()->activeSubWindow() : nullptr;
    if (!s) {
        // The frame has no focus (a dialog or another program is in front): the child
        // window on top is the active one.
        const auto lista = principale ? principale->area()->subWindowList(QMdiArea::StackingOrder) : QList<QMdiSubWindow*>();
        for (auto it = lista.rbegin(); it != lista.rend(); ++it)
            if ((*it)->isVisible()) {
                s = *it;
                break;
            }
    }
    return s ? s->widget() : nullptr;
}

}  // namespace

void StampaTestataPagina(Stampante& st, const QString& titolo, const QString& ricevitoria) {
    st.setFontName(Verdana);
    st.setFontBold(true);
    st.setFontSize(8);
    st.CurrentX = 0;
    st.CurrentY = 200;
    st.PrintSegue(QStringLiteral("-Pagina: "));
    st.Print(QStringLiteral(" ") + QString::number(st.Page()) + QStringLiteral(" "));
    st.setDrawWidth(2);
    const double y1 = st.CurrentY + 40;
    st.Line(0, y1, st.ScaleWidth(), y1, Qt::black);
    st.setFontSize(14);
    st.CurrentX = 0;
    st.CurrentY = y1;
    st.Print(ricevitoria);
    const double y2 = st.CurrentY + 40;
    st.Line(0, y2, st.ScaleWidth(), y2, Qt::black);
    st.CurrentX = 0;
    st.CurrentY = y2;
    st.Print();
    st.setFontSize(10);
    st.CurrentX = 1000;
    st.Print(QStringLiteral("**** ") + titolo + QStringLiteral(" ****"));
    st.setFontBold(false);
    st.Print();
    st.CurrentX = 0;
}

void StampaTabella(Stampante& st, const qn::ImpaginazioneTabella& imp, int righe, int colonne,
                   const std::function<QString(int, int)>& cella, const QString& titolo, const QString& ricevitoria,
                   const std::function<void()>& prologo) {
    st.setOrientation(imp.orizzontale ? Orientamento::Orizzontale : Orientamento::Verticale);
    const auto pagine = qn::PianoTabella(imp, righe, colonne, st.ScaleWidth());
    const int ultima = colonne - imp.colonneTolte - 1;
    const QString carattere = qs(imp.carattere);
    const QString barra = QStringLiteral("|");
    bool prima = true;
    for (const qn::PaginaTabella& p : pagine) {
        if (!prima) st.NewPage();
        StampaTestataPagina(st, titolo, ricevitoria);
        if (prima && prologo) prologo();
        prima = false;
        if (!carattere.isEmpty()) ImpostaCarattere(st, carattere, imp.punti, false);
        st.CurrentX = 0;

        qn::PosizioniColonne pos = qn::CalcolaPosizioni(imp.colonne, p.colonne, ultima);
        if (!imp.rigaRuote) {
            // A column whose widest text (in its own font) runs past the next column's
            // place pushes that column, and the ones after it, to the right. The boards
            // keep their grid of small numbers as it is.
            std::vector<double> larghe(p.colonne.size(), 0.0);
            const bool grassetto = st.FontBold();
            for (std::size_t k = 0; k < p.colonne.size(); ++k) {
                if (imp.grassettoPari) st.setFontBold(p.colonne[k] % 2 == 0);
                for (int i = p.primaRiga; i <= p.ultimaRiga; ++i)
                    larghe[k] = std::max(larghe[k], st.TextWidth(TestoCella(cella(i, p.colonne[k]))));
            }
            if (imp.grassettoPari) st.setFontBold(grassetto);
            std::vector<double> x, l;
            for (std::size_t k = 0; k < p.colonne.size(); ++k) {
                x.push_back(pos.cella[k]);
                l.push_back(larghe[k]);
                if (pos.barra[k] >= 0) {
                    x.push_back(pos.barra[k]);
                    l.push_back(st.TextWidth(barra));
                }
            }
            std::vector<double> spostate = st.ColonneSenzaSovrapposizioni(x, l);
            // Never past the page's edge: where the moved columns would not fit, they move
            // only as far as the page allows, so no column is lost off the page.
            if (!x.empty()) {
                const double fisso = x.back() + l.back(), mosso = spostate.back() + l.back();
                const double margine = st.ScaleWidth() - fisso;
                if (mosso > st.ScaleWidth() && mosso > fisso) {
                    const double f = std::clamp(margine / (mosso - fisso), 0.0, 1.0);
                    for (std::size_t k = 0; k < x.size(); ++k) spostate[k] = x[k] + (spostate[k] - x[k]) * f;
                }
            }
            x = std::move(spostate);
            std::size_t n = 0;
            for (std::size_t k = 0; k < p.colonne.size(); ++k) {
                pos.cella[k] = x[n++];
                if (pos.barra[k] >= 0) pos.barra[k] = x[n++];
            }
        }
        // The rows of a page are one font line apart; when the printer's font is so tall
        // that they would run off the page, they are packed closer so that none is lost.
        const int quante = std::max(0, p.ultimaRiga - p.primaRiga + 1);
        const bool gap = imp.spazioRiga1 > 0 && p.primaRiga <= 1 && p.ultimaRiga >= 1;
        const double disponibile = st.ScaleHeight() - st.CurrentY - (gap ? imp.spazioRiga1 : 0);
        const double riga = st.TextHeight();
        double passo = riga;
        if (quante > 1 && passo * (quante - 1) + riga > disponibile)
            passo = std::max(0.0, (disponibile - riga) / (quante - 1));

        double y = st.CurrentY;
        for (int i = p.primaRiga; i <= p.ultimaRiga; ++i) {
            if (i == 1) y += imp.spazioRiga1;
            auto stampaCelle = [&](int pari) {
                for (std::size_t k = 0; k < p.colonne.size(); ++k) {
                    const int j = p.colonne[k];
                    if (pari >= 0 && j % 2 != pari) continue;
                    st.CurrentX = pos.cella[k];
                    st.CurrentY = y;
                    st.Print(TestoCella(cella(i, j)));
                    if (pos.barra[k] >= 0) {
                        st.CurrentX = pos.barra[k];
                        st.CurrentY = y;
                        st.Print(barra);
                    }
                }
            };
            if (imp.grassettoPari) {
                // Bold on even columns, regular on odd ones: each group in one go, so the
                // font changes twice a row instead of at every cell.
                st.setFontBold(true);
                stampaCelle(0);
                st.setFontBold(false);
                stampaCelle(1);
            } else {
                stampaCelle(-1);
            }
            y += passo;
            st.CurrentX = 0;
            st.CurrentY = y;
        }
    }
    st.EndDoc();
}

void StampaGrid(Stampante& st, FlexGrid& g, const QString& nomeFinestra, const QString& titolo,
                const QString& ricevitoria) {
    const bool ridisegno = g.redraw();
    g.setRedraw(false);
    try {
        StampaTabella(
            st, qn::ImpaginazioneGriglia(u8(nomeFinestra)), g.rows(), g.cols(),
            [&g](int i, int j) { return g.TextMatrix(i, j); }, titolo, ricevitoria);
    } catch (...) {
        g.setRedraw(ridisegno);
        throw;
    }
    g.setRedraw(ridisegno);
}

void StampaTestoScorrevole(Stampante& st, const QString& testo, double x, const std::function<void()>& nuovaPagina) {
    QString t = testo;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\t'), QStringLiteral("        "));
    const double larghezza = std::max(1.0, st.ScaleWidth() - x);

    auto stampaRiga = [&](const QString& riga) {
        if (st.CurrentY + st.TextHeight() > st.ScaleHeight() && nuovaPagina) nuovaPagina();
        st.CurrentX = x;
        st.Print(riga);
    };
    for (const QString& paragrafo : t.split(QLatin1Char('\n'))) {
        QString resto = paragrafo;
        if (resto.isEmpty()) {
            stampaRiga(QString());
            continue;
        }
        while (!resto.isEmpty()) {
            if (st.TextWidth(resto) <= larghezza) {
                stampaRiga(resto);
                break;
            }
            // The longest head that fits; cut after the last blank in it when there is one.
            qsizetype basso = 1, alto = resto.size();
            while (basso < alto) {
                const qsizetype medio = (basso + alto + 1) / 2;
                if (st.TextWidth(resto.left(medio)) <= larghezza) basso = medio;
                else alto = medio - 1;
            }
            qsizetype taglio = basso;
            const qsizetype spazio = resto.left(basso + 1).lastIndexOf(QLatin1Char(' '));
            if (spazio > 0) taglio = spazio;
            stampaRiga(resto.left(taglio));
            resto = resto.mid(taglio);
            if (spazio > 0 && resto.startsWith(QLatin1Char(' '))) resto = resto.mid(1);
        }
    }
    st.CurrentX = 0;
}

void StampaGrid(QWidget* finestra, FlexGrid& griglia) {
    Ospite* principale = nullptr;
    for (QWidget* p = finestra; p && !principale; p = p->parentWidget()) principale = dynamic_cast<Ospite*>(p);
    auto st = Stampante::Scegli(finestra);
    if (!st) return;
    try {
        StampaGrid(*st, griglia, finestra->objectName(), finestra->windowTitle(), Ricevitoria(principale));
    } catch (const std::exception& e) {
        st->KillDoc();
        MostraErrore(finestra, QStringLiteral("Errore di stampa: ") + CausaStampa(e));
    }
}

void StampaFinestra(Ospite* principale, QWidget* f, Stampante& st) {
    if (!f || !Stampabile(f)) {
        st.KillDoc();
        MostraErrore(principale->finestra(), MessaggioNessunaFinestraDaStampare);
        return;
    }
    const std::string nome = u8(f->objectName());
    const QString ricevitoria = Ricevitoria(principale);
    const QString titolo = f->windowTitle();
    try {
        switch (qn::InstradamentoStampa(nome)) {
            case qn::PercorsoStampa::Griglia:
                StampaGrid(st, *Griglia(f), f->objectName(), titolo, ricevitoria);
                break;
            case qn::PercorsoStampa::Documento: {
                QString testo;
                TestoDocumento(f, testo);
                StampaDocumento(st, testo, titolo, ricevitoria);
                break;
            }
            case qn::PercorsoStampa::Archivio:
                StampaArchivio(st, f, *Griglia(f), ricevitoria);
                break;
            case qn::PercorsoStampa::TreGriglie:
                StampaTreGriglie(st, f, {Griglia(f, "MSFlexGrid1"), Griglia(f, "MSFlexGrid2"), Griglia(f, "MSFlexGrid3")},
                                 ricevitoria);
                break;
            case qn::PercorsoStampa::Contabilita: {
                FlexGrid& g = *Griglia(f);
                if (g.rows() <= 1) {
                    st.KillDoc();
                    MostraMessaggio(principale->finestra(), QStringLiteral("Nessun dato da stampare"), QMessageBox::Warning);
                    return;
                }
                StampaContabilita(st, f, g, ricevitoria);
                break;
            }
            case qn::PercorsoStampa::Prospetto:
                StampaProspetto(st, f, *Griglia(f), ricevitoria);
                break;
            case qn::PercorsoStampa::Tabellone: {
                const auto imp = qn::ImpaginazioneTabellone(nome);
                if (!imp) throw FinestraNonStampabile();
                StampaTabellone(st, f, *Griglia(f), *imp, NomiRuote(principale), ricevitoria);
                break;
            }
            case qn::PercorsoStampa::Immagine:
                StampaImmagine(st, f);
                break;
        }
    } catch (const FinestraNonStampabile&) {
        st.KillDoc();
        MostraErrore(principale->finestra(), MessaggioNessunaFinestraDaStampare);
    } catch (const std::exception& e) {
        st.KillDoc();
        MostraErrore(principale->finestra(), QStringLiteral("Errore di stampa: ") + CausaStampa(e));
    }
}

void StampaFinestraAttiva(Ospite* principale, Stampante& st) { StampaFinestra(principale, FinestraAttiva(principale), st); }

void StampaFinestraAttiva(Ospite* principale) {
    QWidget* f = FinestraAttiva(principale);
    if (!f || !Stampabile(f)) {
        MostraErrore(principale->finestra(), MessaggioNessunaFinestraDaStampare);
        return;
    }
    auto st = Stampante::Scegli(principale->finestra());
    if (!st) return;
    StampaFinestra(principale, f, *st);
}

}  // namespace qnui
