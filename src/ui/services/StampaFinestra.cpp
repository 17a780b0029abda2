#include "ui/services/StampaFinestra.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <stdexcept>
#include <vector>

#include "ui/app/Ospite.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Stampante.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

const QString Verdana = QStringLiteral("Verdana");
// The page heading ends in "Verdana" of this size, regular.
constexpr double PuntiDopoTestata = 10;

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
        for (auto* c : f->findChildren<QComboBox*>(QStringLiteral("Combo2")))
            if (c->property("indice") == i) return u8(c->currentText());
        return std::string();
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
        },
        CelleUnite(g), 1);
}

void StampaTabellone(Stampante& st, QWidget* f, FlexGrid& g, const qn::ImpaginazioneTabella& imp,
                     const QStringList& ruote, const QString& ricevitoria) {
    StampaTabella(
        st, imp, g.rows(), g.cols(), [&g](int i, int j) { return g.TextMatrix(i, j); }, f->windowTitle(), ricevitoria,
        [&] {
            // The wheel line, on the first page only, in the cells' font.
            ImpostaCarattere(st, qs(imp.carattere), imp.punti, false);
            const double y = st.CurrentY;
            for (int w = 0; w < ruote.size(); ++w) {
                st.CurrentX = imp.xRuote + imp.passoRuote * w;
                st.CurrentY = y;
                st.Print(ruote[w]);
            }
        },
        CelleUnite(g), 1);
    // The board is printed cell by cell, each made the current one in turn: the grid keeps the
    // last one printed as its current cell, its view scrolled where the user left it.
    if (g.rows() > 0 && g.cols() > 0) {
        const int verticale = g.verticalScrollBar()->value(), orizzontale = g.horizontalScrollBar()->value();
        g.setCurrentCell(g.rows() - 1, g.cols() - 1);
        g.verticalScrollBar()->setValue(verticale);
        g.horizontalScrollBar()->setValue(orizzontale);
    }
}

// The three grids of the top numbers in ambo, one after another with a blank row between
// them, in the grid printout's layout under one heading a page.
void StampaTreGriglie(Stampante& st, QWidget* f, const std::vector<FlexGrid*>& griglie, const QString& ricevitoria) {
    struct Riga {
        FlexGrid* g;
        int r;
    };
    std::vector<Riga> righe;
    std::vector<CellaUnita> unite;
    int colonne = 0;
    int intestazioni = griglie.empty() ? 0 : griglie.front()->fixedCols();
    for (std::size_t k = 0; k < griglie.size(); ++k) {
        intestazioni = std::min(intestazioni, griglie[k]->fixedCols());
        if (k > 0) righe.push_back({nullptr, 0});
        for (CellaUnita u : CelleUnite(*griglie[k])) {
            u.riga += static_cast<int>(righe.size());
            unite.push_back(u);
        }
        for (int r = 0; r < griglie[k]->rows(); ++r) righe.push_back({griglie[k], r});
        colonne = std::max(colonne, griglie[k]->cols());
    }
    StampaTabella(
        st, qn::ImpaginazioneGriglia(u8(f->objectName())), static_cast<int>(righe.size()), colonne,
        [&righe](int i, int j) {
            const Riga& r = righe[static_cast<std::size_t>(i)];
            return r.g && j < r.g->cols() ? r.g->TextMatrix(r.r, j) : QString();
        },
        f->windowTitle(), ricevitoria, {}, unite, intestazioni);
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
        f->windowTitle(), ricevitoria, {}, CelleUnite(g), 1);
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

// The account of plays with no entry (its grid holds the heading row alone): nothing to print.
bool ContoVuoto(QWidget* f) {
    if (qn::InstradamentoStampa(u8(f->objectName())) != qn::PercorsoStampa::Contabilita) return false;
    const FlexGrid* g = Griglia(f);
    return g && g->rows() <= 1;
}

void NessunDato(Ospite* principale) {
    MostraMessaggio(principale->finestra(), QStringLiteral("Nessun dato da stampare"), QMessageBox::Warning);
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
    return s ? FinestraDi(s) : nullptr;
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
    st.setFontSize(PuntiDopoTestata);
    st.CurrentX = 1000;
    st.Print(QStringLiteral("**** ") + titolo + QStringLiteral(" ****"));
    st.setFontBold(false);
    st.Print();
    st.CurrentX = 0;
}

std::vector<CellaUnita> CelleUnite(FlexGrid& g) {
    // The grid joins its cells when the event loop next runs; with redraw on, at once.
    if (g.redraw()) g.setRedraw(true);
    std::vector<CellaUnita> unite;
    const int righe = g.rows(), colonne = g.cols();
    std::vector<char> presa;
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c) {
            const int h = g.rowSpan(r, c), w = g.columnSpan(r, c);
            if (h <= 1 && w <= 1) continue;
            if (presa.empty()) presa.assign(static_cast<std::size_t>(righe) * colonne, 0);
            if (presa[static_cast<std::size_t>(r) * colonne + c]) continue;
            // Row by row, the first cell of a merge met is its first cell.
            unite.push_back({r, c, h, w});
            for (int i = r; i < std::min(righe, r + h); ++i)
                for (int j = c; j < std::min(colonne, c + w); ++j) presa[static_cast<std::size_t>(i) * colonne + j] = 1;
        }
    return unite;
}

void StampaTabella(Stampante& st, const qn::ImpaginazioneTabella& imp, int righe, int colonne,
                   const std::function<QString(int, int)>& cella, const QString& titolo, const QString& ricevitoria,
                   const std::function<void()>& prologo, const std::vector<CellaUnita>& uniteDellaGriglia,
                   int colonneIntestazione) {
    st.setOrientation(imp.orizzontale ? Orientamento::Orizzontale : Orientamento::Verticale);
    // Every row prints its own cells. A text the grid shows once over several columns of a
    // row prints once, from its first cell (printed in each cell, the copies would run into
    // one another); a merge over several rows is a merge a row.
    std::vector<CellaUnita> unite;
    for (const CellaUnita& m : uniteDellaGriglia)
        if (m.colonne > 1)
            for (int i = 0; i < m.righe; ++i) unite.push_back({m.riga + i, m.colonna, 1, m.colonne});
    const int ultima = colonne - imp.colonneTolte - 1;
    const QString carattere = qs(imp.carattere);
    const QString barra = QStringLiteral("|");

    // The merge each cell belongs to (-1: none).
    std::vector<int> unione;
    if (!unite.empty() && righe > 0 && colonne > 0) {
        unione.assign(static_cast<std::size_t>(righe) * colonne, -1);
        for (std::size_t u = 0; u < unite.size(); ++u) {
            const CellaUnita& m = unite[u];
            if (m.riga < 0 || m.riga >= righe) continue;
            for (int j = std::max(0, m.colonna); j < std::min(colonne, m.colonna + m.colonne); ++j)
                unione[static_cast<std::size_t>(m.riga) * colonne + j] = static_cast<int>(u);
        }
    }
    auto unitaDi = [&](int i, int j) -> const CellaUnita* {
        if (unione.empty()) return nullptr;
        const int u = unione[static_cast<std::size_t>(i) * colonne + j];
        return u < 0 ? nullptr : &unite[static_cast<std::size_t>(u)];
    };
    // What a cell prints: its text; a merge's text from its first cell, nothing from the others.
    auto testoDi = [&](int i, int j) {
        const CellaUnita* m = unitaDi(i, j);
        return m && j != m->colonna ? QString() : TestoCella(cella(i, m ? m->colonna : j));
    };
    // The same for the k-th column of a page: a merge prints from the first of its columns
    // that the page holds.
    auto testoSullaPagina = [&](int i, const std::vector<int>& colonnePagina, std::size_t k) {
        const int j = colonnePagina[k];
        const CellaUnita* m = unitaDi(i, j);
        if (!m) return TestoCella(cella(i, j));
        const bool primaSullaPagina = k == 0 || colonnePagina[k - 1] < m->colonna || colonnePagina[k - 1] >= m->colonna + m->colonne;
        return primaSullaPagina ? TestoCella(cella(i, m->colonna)) : QString();
    };
    auto carattereCella = [&](int j) {
        if (imp.grassettoPari) st.setFontBold(j % 2 == 0);
    };
    // The cells' font: the layout's own, else the one the page heading leaves.
    auto impostaCarattere = [&] {
        ImpostaCarattere(st, carattere.isEmpty() ? Verdana : carattere, carattere.isEmpty() ? PuntiDopoTestata : imp.punti,
                         false);
    };

    // The width of every text, in the font it prints in, measured once: each cell's own (a
    // text over several columns counts for no column of its own), and each text over columns.
    impostaCarattere();
    const std::size_t C = static_cast<std::size_t>(std::max(0, colonne));
    std::vector<double> larghezze(static_cast<std::size_t>(std::max(0, righe)) * C, 0);
    for (int j = 0; j <= ultima; ++j) {
        carattereCella(j);
        for (int i = imp.primaRiga; i < righe; ++i) {
            const CellaUnita* m = unitaDi(i, j);
            if (m && m->colonne > 1) continue;
            const QString t = testoDi(i, j);
            if (!t.isEmpty()) larghezze[static_cast<std::size_t>(i) * C + std::size_t(j)] = st.TextWidth(t);
        }
    }
    std::vector<double> larghezzeUnite(unite.size(), 0);
    for (std::size_t u = 0; u < unite.size(); ++u) {
        if (unite[u].riga < imp.primaRiga || unite[u].riga >= righe || unite[u].colonna > ultima) continue;
        carattereCella(unite[u].colonna);
        larghezzeUnite[u] = st.TextWidth(testoDi(unite[u].riga, unite[u].colonna));
    }
    if (imp.grassettoPari) st.setFontBold(false);
    auto larghezza = [&](int i, int j) { return larghezze[static_cast<std::size_t>(i) * C + std::size_t(j)]; };
    // What the texts of rows da .. a need where the columns are laid out: a blank, the least
    // gap a reader sees between two texts (a quarter of a digit), the bar.
    const double spazio = st.TextWidth(QStringLiteral(" "));
    const double distacco = st.TextWidth(QStringLiteral("0")) / 4;
    const double larghezzaBarra = st.TextWidth(barra);
    auto misure = [&](int da, int a) {
        qn::MisureTesti m;
        m.spazio = spazio;
        m.distacco = distacco;
        m.barra = larghezzaBarra;
        m.testi.assign(static_cast<std::size_t>(std::max(0, ultima + 1)), 0);
        for (int i = std::max(da, imp.primaRiga); i <= a; ++i)
            for (int j = 0; j <= ultima; ++j) m.testi[std::size_t(j)] = std::max(m.testi[std::size_t(j)], larghezza(i, j));
        for (std::size_t u = 0; u < unite.size(); ++u)
            if (unite[u].riga >= da && unite[u].riga <= a && larghezzeUnite[u] > 0)
                m.campate.push_back({unite[u].colonna, unite[u].colonna + unite[u].colonne - 1, larghezzeUnite[u]});
        return m;
    };

    // The blocks of columns, each a page wide. A column stands at one place on every page:
    // where the texts of the whole table let it.
    const qn::MisureTesti misureTabella = misure(imp.primaRiga, righe - 1);
    qn::LegamiColonne legami;
    legami.intestazioni = colonneIntestazione;
    for (const CellaUnita& m : unite) legami.gruppi.emplace_back(m.colonna, m.colonna + m.colonne - 1);
    const auto blocchi = qn::BlocchiTabella(imp, colonne, st.ScaleWidth(), misureTabella, legami);

    // How the rows da .. a print on a page of the columns `colonnePagina`: where the columns
    // stand, and the lines of each cell (one, or more where a text would run past the right
    // edge of the page: it goes on below, from its own place, rather than off the paper).
    struct Impaginata {
        qn::PosizioniColonne pos;
        std::vector<std::vector<QStringList>> testi;  // by row, then by column of the page
        std::vector<int> linee;                       // lines of each row
    };
    const double pagina = st.ScaleWidth();
    auto impagina = [&](const std::vector<int>& colonnePagina, int da, int a) {
        Impaginata p;
        p.pos = qn::PosaColonne(imp.colonne, colonnePagina, ultima, misureTabella);
        for (int i = da; i <= a; ++i) {
            std::vector<QStringList> riga;
            int linee = 1;
            for (std::size_t k = 0; k < colonnePagina.size(); ++k) {
                const QString t = testoSullaPagina(i, colonnePagina, k);
                const double spazioCella = pagina - p.pos.cella[k];
                QStringList l;
                const CellaUnita* m = unitaDi(i, colonnePagina[k]);
                const double w = m && m->colonne > 1 ? -1 : larghezza(i, colonnePagina[k]);
                if (t.isEmpty()) {
                } else if (w >= 0 && w <= spazioCella) {
                    l << t;
                } else {
                    carattereCella(colonnePagina[k]);
                    l = st.ACapo(t, spazioCella);
                }
                linee = std::max(linee, static_cast<int>(l.size()));
                riga.push_back(std::move(l));
            }
            p.testi.push_back(std::move(riga));
            p.linee.push_back(linee);
        }
        if (imp.grassettoPari) st.setFontBold(false);
        return p;
    };

    // The first page's heading, and what runs under it: the rest of that page is known only then.
    StampaTestataPagina(st, titolo, ricevitoria);
    const double yTestata = st.CurrentY;
    if (prologo) {
        st.CurrentX = 0;
        prologo();
    }
    const double yPrimaPagina = st.CurrentY;
    impostaCarattere();
    // No line stands closer to the next than its font's height: a page holds the rows whose
    // lines fit it, and the next page goes on with the next row.
    const double riga = st.TextHeight();
    bool primaPagina = true;

    auto stampaPagina = [&](const std::vector<int>& colonnePagina, int da, int a) {
        if (!primaPagina) {
            st.NewPage();
            StampaTestataPagina(st, titolo, ricevitoria);
            impostaCarattere();
        }
        primaPagina = false;
        const Impaginata p = impagina(colonnePagina, da, a);
        std::vector<double> yRiga;
        double y = st.CurrentY;
        for (int i = da; i <= a; ++i) {
            if (i == 1) y += imp.spazioRiga1;
            yRiga.push_back(y);
            y += riga * p.linee[std::size_t(i - da)];
        }
        for (int i = da; i <= a; ++i) {
            const std::size_t s = std::size_t(i - da);
            auto stampaCelle = [&](int pari) {
                for (std::size_t k = 0; k < colonnePagina.size(); ++k) {
                    const int j = colonnePagina[k];
                    if (pari >= 0 && j % 2 != pari) continue;
                    const QStringList& linee = p.testi[s][k];
                    for (qsizetype n = 0; n < linee.size(); ++n) {
                        st.CurrentX = p.pos.cella[k];
                        st.CurrentY = yRiga[s] + riga * static_cast<double>(n);
                        st.Print(linee[n]);
                    }
                    // No bar inside a merged text: the text stands there.
                    const CellaUnita* m = unitaDi(i, j);
                    const bool dentro = m && k + 1 < colonnePagina.size() && colonnePagina[k + 1] < m->colonna + m->colonne;
                    if (p.pos.barra[k] >= 0 && !dentro) {
                        st.CurrentX = p.pos.barra[k];
                        st.CurrentY = yRiga[s];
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
        }
        st.CurrentX = 0;
        st.CurrentY = y;
    };

    // The rows go on page after page, each page holding the layout's rows a page, or fewer
    // where their lines do not fit it; a table wider than the page prints the same rows on a
    // page for each block of columns before it goes on with the next rows.
    if (imp.primaRiga >= righe) {
        // A table with no row to print: the heading alone, a page for each block.
        for (std::size_t b = 0; b < blocchi.size(); ++b)
            if (primaPagina) primaPagina = false;
            else stampaPagina(blocchi[b], imp.primaRiga, imp.primaRiga - 1);
    }
    for (int inizio = imp.primaRiga; inizio < righe;) {
        const int a = imp.righePerPagina > 0 ? std::min(righe - 1, inizio + imp.righePerPagina - 1) : righe - 1;
        int quante = a - inizio + 1;
        for (std::size_t b = 0; b < blocchi.size(); ++b) {
            const Impaginata p = impagina(blocchi[b], inizio, a);
            std::vector<double> sopra;
            for (int i = inizio; i <= a; ++i) sopra.push_back(i == 1 ? imp.spazioRiga1 : 0);
            const double altezza = st.ScaleHeight() - (primaPagina && b == 0 ? yPrimaPagina : yTestata);
            quante = std::min(quante, qn::RigheNellaPagina(p.linee, sopra, riga, altezza));
        }
        for (const std::vector<int>& colonnePagina : blocchi) stampaPagina(colonnePagina, inizio, inizio + quante - 1);
        inizio += quante;
    }
    st.EndDoc();
}

void StampaGrid(Stampante& st, FlexGrid& g, const QString& nomeFinestra, const QString& titolo,
                const QString& ricevitoria) {
    const std::vector<CellaUnita> unite = CelleUnite(g);
    const bool ridisegno = g.redraw();
    g.setRedraw(false);
    try {
        StampaTabella(
            st, qn::ImpaginazioneGriglia(u8(nomeFinestra)), g.rows(), g.cols(),
            [&g](int i, int j) { return g.TextMatrix(i, j); }, titolo, ricevitoria, {}, unite, g.fixedCols());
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
    for (const QString& paragrafo : t.split(QLatin1Char('\n')))
        for (const QString& riga : st.ACapo(paragrafo, larghezza)) stampaRiga(riga);
    st.CurrentX = 0;
}

void StampaGrid(QWidget* finestra, FlexGrid& griglia) {
    Ospite* principale = nullptr;
    for (QWidget* p = finestra; p && !principale; p = p->parentWidget()) principale = dynamic_cast<Ospite*>(p);
    auto st = Stampante::Predefinita(finestra);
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
            case qn::PercorsoStampa::Contabilita:
                if (ContoVuoto(f)) {
                    st.KillDoc();
                    NessunDato(principale);
                    return;
                }
                StampaContabilita(st, f, *Griglia(f), ricevitoria);
                break;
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
    // An empty account says so before any printer is chosen.
    if (ContoVuoto(f)) {
        NessunDato(principale);
        return;
    }
    auto st = Stampante::Predefinita(principale->finestra());
    if (!st) return;
    StampaFinestra(principale, f, *st);
}

}  // namespace qnui
