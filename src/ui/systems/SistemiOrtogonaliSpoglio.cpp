// The system builder window: the page "Spoglio" (the check of the system against the
// draws) and the listing of the development.

#include "ui/systems/SistemiOrtogonali.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QDate>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <memory>
#include "common/Testo.h"
#include "superenalotto/IstantaneaSuper.h"
#include "superenalotto/MembroOrtogonaleSuper.h"
#include "superenalotto/SpoglioSuper.h"
#include "systems/CostoSistema.h"
#include "systems/DatiSviluppo.h"
#include "systems/SchedinaOrtogonale.h"
#include "systems/TestoSviluppo.h"
#include "tenlotto/MembroOrtogonaleDieci.h"
#include "tenlotto/SpoglioDieci.h"
#include "ui/services/StampaElenco.h"
#include "ui/systems/DisegniSchedina.h"
#include "ui/systems/FinestraSchedina.h"
#include "ui/systems/SchedineVincenti.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Figura.h"
#include "ui/widgets/Urna.h"
#include "ui/systems/SpoglioArchivio.h"
#include "ui/widgets/Stampante.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/services/Guida.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/systems/GrigliaNumeri.h"
#include "ui/systems/ModelloSviluppo.h"
#include "ui/systems/SistemiSalvati.h"
#include "ui/widgets/FlexGrid.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"

namespace qnui {

// ---- page "Spoglio" ---------------------------------------------------------------------------

void SistemiOrtogonali::mostraSortiti() {
    MSFlexGrid2->setRedraw(false);
    for (int r = 1; r < 10; ++r)
        for (int c = 1; c < 11; ++c) {
            const int n = 10 * (r - 1) + c;
            QColor colore(Qt::white);
            switch (sortiti_.Colore(n)) {
                case qn::ColoreSortito::Bianco: break;
                case qn::ColoreSortito::Rosso: colore = Colori::Rosso; break;
                case qn::ColoreSortito::Ciano: colore = Colori::Ciano; break;
            }
            MSFlexGrid2->setCellBackColor(r, c, colore);
        }
    MSFlexGrid2->setRedraw(true);
    Label5->setText(qs(sortiti_.Testo()));
    AdattaAlTesto(this);
}

void SistemiOrtogonali::MSFlexGrid2_Click(int riga, int colonna) {
    if (riga < 1 || colonna < 1 || riga > 9 || colonna > 10) return;
    const std::string rifiuto = sortiti_.Clic(10 * (riga - 1) + colonna);
    if (!rifiuto.empty()) return avviso(rifiuto);
    mostraSortiti();
}

void SistemiOrtogonali::Command10_Click() {
    sortiti_.Deseleziona();
    mostraSortiti();
}

void SistemiOrtogonali::Command25_Click() {
    Command10_Click();
    std::string rifiuto;
    const std::vector<int> ultima = membro_->colonnaArchivio(sessione(), rifiuto);
    if (!rifiuto.empty()) {
        MostraErrore(this, qs(rifiuto));
        return;
    }
    sortiti_.Imposta(ultima);
    mostraSortiti();
}

void SistemiOrtogonali::Command26_Click() {
    const std::vector<int> c = qn::ColonnaCasuale(qn::GeneratoreProgramma(), membro_->spoglio->casuali);
    sortiti_.Imposta(c);
    mostraSortiti();
}

namespace {

// The main window's ticker and the fast prediction's marquee stand still while a check
// runs (and, for the archive check, until its window closes); the help line turns on. The
// pause is one of the host's; at its end both turn again, whatever state they had before
// it (under another pause still held, once that ends). It ends at fine(), or as its last
// holder lets it go (a check that could not start).
class PausaSpoglio {
public:
    explicit PausaSpoglio(Ospite* ospite) : ospite_(ospite), finestra_(ospite ? ospite->finestra() : nullptr) {
        if (ospite_) ospite_->sospendiScorrimenti(Quali);
    }
    ~PausaSpoglio() { fine(); }
    PausaSpoglio(const PausaSpoglio&) = delete;
    PausaSpoglio& operator=(const PausaSpoglio&) = delete;
    void fine() {
        // A host that has gone took its moving texts with it.
        if (ospite_ && finestra_) {
            ospite_->riprendiScorrimenti(Quali);
            ospite_->avviaScorrimenti(Quali);
        }
        ospite_ = nullptr;
    }

private:
    static constexpr Scorrimenti Quali{.ticker = true, .previsione = true, .aiuto = false};
    Ospite* ospite_;
    QPointer<QWidget> finestra_;
};

}  // namespace

void SistemiOrtogonali::Command12_Click() { avviaSpoglio(false); }
void SistemiOrtogonali::Command22_Click() { avviaSpoglio(true); }

void SistemiOrtogonali::mostraSpoglio(const qn::EsitoVerifica& esito) {
    for (std::size_t i = 0; i < Label6.size(); ++i)
        Label6[i]->setText(QString::number(i < esito.contatori.size() ? esito.contatori[i] : 0));
    Combo5->clear();
    for (int n : esito.indovinati) Combo5->addItem(QString::number(n));
    if (Combo5->count() > 0) Combo5->setCurrentIndex(0);
    Label9->setText(QString::number(Combo5->count()));
}

void SistemiOrtogonali::avviaSpoglio(bool elenca) {
    if (Lavoro::Condiviso()->inCorso()) return;
    // A faulty line of the edited text ends the check there: the lines before it are
    // counted, then the message.
    const SviluppoLetto letto = leggiSviluppo();
    std::shared_ptr<const qn::ColonneOrtogonali> colonne = letto.colonne;
    if (membro_->sortitiPrimaDelloSviluppo && sortiti_.Vuota()) return avviso(std::string(qn::MessaggioInserireSortiti));
    if (letto.valido && (!colonne || colonne->Vuota())) return avviso(std::string(qn::MessaggioElaborareSistema));
    if (sortiti_.Vuota()) return avviso(std::string(qn::MessaggioInserireSortiti));
    mostraSpoglio(qn::EsitoVerifica{});
    QPointer<SchedineV> elenco = SchedineV::Condivisa(principale()->finestra());
    elenco->Svuota();
    SSTab1->setEnabled(false);
    principaleAttiva(false);
    auto pausa = std::make_shared<PausaSpoglio>(principale());

    // The counts reached stay in `esito` also when the check is stopped.
    auto esito = std::make_shared<qn::EsitoVerifica>();
    const qn::MembroSpoglio* membro = membro_->spoglio;
    const std::vector<int> sortiti = sortiti_.Lista();
    const std::vector<uint8_t> sistema = stato_.ElementiSistema();
    const bool avviato = esegui<bool>(
        FinestraAvanzamento::Loading,
        [=](qn::Avanzamento& av) {
            qn::VerificaColonne(*membro, *colonne, sortiti, sistema, elenca, *esito, av);
            return true;
        },
        [this, esito, elenca, elenco, membro, letto, pausa](Esito<bool> e) {
            principaleAttiva(true);
            pausa->fine();
            SSTab1->setEnabled(true);
            mostraSpoglio(*esito);
            if (!e.errore.isEmpty()) {
                MostraMessaggio(this, qs(qn::MessaggioNonConformi), QMessageBox::Warning);
                return;
            }
            // A stopped check says nothing of the lines it did not reach.
            if (!letto.valido && e.valore) return rigaNonConforme(letto.rigaErrata);
            if (elenca && elenco) {
                // A stopped check leaves in the list the columns found up to the stop, the
                // window hidden or as it was.
                elenco->Riempi(*membro, std::make_shared<const std::vector<qn::VincitaColonna>>(std::move(esito->vincenti)));
                if (!e.valore) return;
                if (!elenco->isVisible()) {
                    // First shown beside the builder, over the main window's free area.
                    const QPoint angolo = mapToGlobal(QPoint(width(), 0));
                    elenco->move(angolo + QPoint(px(120), 0));
                }
                elenco->show();
                elenco->raise();
            }
        });
    if (!avviato) {
        principaleAttiva(true);
        pausa->fine();
        SSTab1->setEnabled(true);
    }
}

void SistemiOrtogonali::Command21_Click() {
    if (Lavoro::Condiviso()->inCorso()) return;
    std::shared_ptr<const qn::ColonneOrtogonali> colonne;
    if (!sviluppoPerLavoro(colonne)) return;
    if (!colonne || colonne->Vuota()) return avviso(std::string(qn::MessaggioElaborareSistema));
    const int n = static_cast<int>(std::min<long long>(qn::ValoreNumerico(sessione().impostazioni().EstrazioniSpoglio), 1000000));
    // The bound is the member's own archive's count of draws.
    FonteSpoglio fonte = membro_->fonteSpoglio(sessione(), n);
    if (!qn::SpoglioArchivioAmmesso(fonte.estrazioni, n)) return avviso(std::string(qn::MessaggioVariareSpoglio));
    auto estrazioni = std::make_shared<const std::vector<qn::EstrazioneSpoglio>>(std::move(fonte.ultime));
    const qn::MembroSpoglio* membro = membro_->spoglio;
    // The numbers of the development, as "Lista Elementi Sistema" shows them: the forecast
    // may have changed since "Elabora".
    const std::vector<uint8_t> sistema = stato_.NumeriSviluppati();
    principaleAttiva(false);
    SSTab1->setEnabled(false);
    auto pausa = std::make_shared<PausaSpoglio>(principale());
    const bool avviato = esegui<std::vector<qn::RigaSpoglioArchivio>>(
        FinestraAvanzamento::Loading,
        [=](qn::Avanzamento& av) { return qn::SpoglioArchivio(*membro, *colonne, sistema, *estrazioni, av); },
        [this, n, estrazioni, membro, pausa](Esito<std::vector<qn::RigaSpoglioArchivio>> e) {
            principaleAttiva(true);
            SSTab1->setEnabled(true);
            // A stopped check shows nothing.
            if (!e.valore) {
                pausa->fine();
                if (!e.errore.isEmpty()) MostraErrore(this, e.errore);
                return;
            }
            // The pause lasts until the check's window closes.
            SpoglioArchivioFinestra finestra(this, *membro, n, *estrazioni, *e.valore);
            finestra.setWindowModality(Qt::ApplicationModal);
            finestra.exec();
            pausa->fine();
        });
    if (!avviato) {
        principaleAttiva(true);
        pausa->fine();
        SSTab1->setEnabled(true);
    }
}

// ---- the listing --------------------------------------------------------------------------------

void SistemiOrtogonali::Command6_Click() {
    std::shared_ptr<const qn::ColonneOrtogonali> colonne;
    if (!sviluppoPerLavoro(colonne)) return;
    if (!colonne || colonne->Vuota()) return avviso(std::string(qn::MessaggioElaborareSistema));
    std::unique_ptr<Stampante> st = Stampante::Predefinita(this);
    if (st) StampaSviluppo(std::shared_ptr<Stampante>(std::move(st)));
}

bool SistemiOrtogonali::StampaSviluppo(std::shared_ptr<Stampante> stampante) {
    if (Lavoro::Condiviso()->inCorso()) return false;
    const SviluppoLetto letto = leggiSviluppo();
    if (!letto.valido) {
        rigaNonConforme(letto.rigaErrata);
        return false;
    }
    std::shared_ptr<const qn::ColonneOrtogonali> colonne = letto.colonne;
    if (!colonne || colonne->Vuota()) {
        avviso(std::string(qn::MessaggioElaborareSistema));
        return false;
    }
    qn::DatiIntestazioneOrtogonale d;
    const QDate oggi = QDate::currentDate();
    d.oggi = {static_cast<int16_t>(oggi.day()), static_cast<int16_t>(oggi.month()), static_cast<int16_t>(oggi.year())};
    d.titoloApplicazione = u8(TitoloApplicazione());
    d.azienda = u8(NomeAzienda());
    d.sitoWeb = u8(SitoWebProgramma());
    d.titolo = u8(windowTitle());
    d.sistema = u8(Label7->text());
    d.elementi = u8(Label1->text());
    d.costo = costoStampato(*colonne);
    d.numeroConSpazio = membro_->schedina->numeroConSpazio;
    const qn::RiepilogoCondizioni& r = stato_.Riepilogo();
    d.pariDispari = r.pariDispari;
    d.fisse = r.fisse;
    d.consecutivi = r.consecutivi;
    d.somma = r.somma;
    for (std::size_t i = 0; i < r.gruppi.size(); ++i) d.gruppi.push_back(stato_.DettaglioGruppo(i));

    ElencoPaginato e;
    e.righe = colonne->Quante();
    e.righePrimaPagina = qn::RighePrimaPaginaOrtogonale;
    e.righeAltrePagine = qn::RigheAltrePagineOrtogonale;
    e.carattere = CarattereStampa{QStringLiteral("Courier New"), 9.0, false, false};
    e.orientamento = Orientamento::Verticale;
    e.intestazione = [d](int pagina) { return qn::IntestazioneElencoOrtogonale(pagina, d); };
    // Each line as the page shows it: the edited text's lines as written.
    if (letto.righe) e.riga = [righe = letto.righe](std::size_t i) { return (*righe)[i]; };
    else e.riga = [colonne](std::size_t i) { return colonne->RigaReruderu(i); };
    const bool avviato = esegui<bool>(
        FinestraAvanzamento::Loading,
        [stampante, e](qn::Avanzamento& av) {
            StampaElencoPaginato(*stampante, e, av);
            return true;
        },
        [this](Esito<bool> esito) {
            if (!esito.errore.isEmpty()) MostraErrore(this, QStringLiteral("Errore di Stampa"));
        });
    return avviato;
}

}  // namespace qnui
