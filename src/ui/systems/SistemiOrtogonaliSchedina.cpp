// The system builder window: the page "Schedina" (the slips of the system and their printout).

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
#include <QTextBlock>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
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

// ---- page "Schedina" --------------------------------------------------------------------------

namespace {

struct ValoriStampa {
    int larghezzaPunto = 0;
    double margineSinistro = 0;
    double margineSuperiore = 0;
    double scalaX = qn::TwipsPerUnitaSchedina;
    double scalaY = qn::TwipsPerUnitaSchedina;
    bool numeroConSpazio = false;
};

// One slip: its number on a line of its own 1 cm from the top (none for 0), then its marks.
void StampaSchedinaNumerata(Stampante& st, std::span<const qn::SegnoSchedina> segni, int64_t numero,
                            const ValoriStampa& v) {
    if (numero > 0) {
        st.CurrentX = 0;
        st.CurrentY = qn::TwipsPerUnitaSchedina;
        st.Print((v.numeroConSpazio ? QStringLiteral(" ") : QString()) + QString::number(numero));
    }
    StampaSegniSchedina(st, segni, v.larghezzaPunto, v.margineSinistro, v.margineSuperiore, v.scalaX, v.scalaY);
}

QString MessaggioStampaSchedine() {
    return qs(qn::MessaggioProblemiStampa) + QLatin1Char('\n') + qs(qn::MessaggioVerificareStampante);
}

}  // namespace

void SistemiOrtogonali::mostraSchedina() {
    // The panel the urn marks in, as the page holds it (a slip shown leaves its last one).
    if (Combo4 && schedine_.Pannello() < Combo4->count()) Combo4->setCurrentIndex(schedine_.Pannello());
    Picture1->Cls();
    const int larghezza = qn::PuntoSchedinaFigura(
        qn::ValoriSchedinaOrtogonale(*membro_->schedina, sessione().impostazioni()).punto);
    for (const qn::SegnoSchedina& m : schedine_.Segni().Segni()) Picture1->PSet({m.x, m.y}, std::max(1, larghezza));
    for (int i = 0; i < 90; ++i) {
        PulsanteUrna* b = Command9[std::size_t(i)];
        switch (schedine_.Urna(i)) {
            case qn::StatoUrna::Libero: b->ImpostaColore(QColor()); break;
            case qn::StatoUrna::Scelto: b->ImpostaColore(Colori::Giallo); break;
            case qn::StatoUrna::Deselezionato: b->ImpostaColore(Colori::Argento); break;
        }
    }
}

void SistemiOrtogonali::Command5_Click() {
    std::shared_ptr<const qn::ColonneOrtogonali> colonne;
    if (!sviluppoPerLavoro(colonne)) return;
    if (!colonne || colonne->Vuota()) return avviso(std::string(qn::MessaggioElaborareSistema));
    if (!ChiediOkAnnulla(this, qs(qn::AvvisoGiocaSistema))) {
        schedine_.AnnullaGioca();
        return;
    }
    VisualizzaSelezioneSchede();
}

void SistemiOrtogonali::VisualizzaSelezioneSchede() {
    std::shared_ptr<const qn::ColonneOrtogonali> colonne;
    if (!sviluppoPerLavoro(colonne) || !colonne || colonne->Vuota()) return;
    Check1->setChecked(false);
    Label16->setText(qs(qn::TestoCaricamentoSchedine));
    SSTab1->setCurrentIndex(3);
    schedine_.ElencaSchedine(static_cast<int64_t>(colonne->Quante()));
    ImpostaSchedine(Combo6, schedine_.Schedine());
    for (QComboBox* c : Combo7) ImpostaSchedine(c, schedine_.Schedine());
    Label16->setText(qs(qn::TestoProntoStampa));
    Frame38->show();
    mostraSchedina();
}

void SistemiOrtogonali::Combo6_Click(int indice) {
    // A slip shown is read from the development as the page holds it.
    std::shared_ptr<const qn::ColonneOrtogonali> colonne;
    if (!sviluppoPerLavoro(colonne)) return;
    if (colonne) schedine_.ScegliSchedina(indice, *colonne);
    mostraSchedina();
}

void SistemiOrtogonali::Combo4_Click(int indice) {
    schedine_.ScegliPannello(indice);
    mostraSchedina();
}

void SistemiOrtogonali::Command9_Click(int indice) {
    schedine_.ClicUrna(indice);
    mostraSchedina();
}

void SistemiOrtogonali::Picture1_Click(QPointF unita) {
    schedine_.ClicFigura({unita.x(), unita.y()});
    mostraSchedina();
}

void SistemiOrtogonali::Command11_Click() {
    schedine_.Reset();
    mostraSchedina();
}

void SistemiOrtogonali::Command7_Click() {
    schedine_.Pulisci();
    if (Combo6->count() > 0) Combo6->setCurrentIndex(0);
    mostraSchedina();
}

void SistemiOrtogonali::Command8_Click() {
    // A reversed range is refused before the printer is chosen: nothing would be printed.
    if (schedine_.Pronte() && Check1->isChecked() && Combo7[1]->currentIndex() < Combo7[0]->currentIndex())
        return avviso(std::string(qn::MessaggioIntervalloStampa));
    std::unique_ptr<Stampante> st = Stampante::Predefinita(this);
    if (st) StampaSchedine(std::shared_ptr<Stampante>(std::move(st)));
}

bool SistemiOrtogonali::StampaSchedine(std::shared_ptr<Stampante> stampante) {
    if (Lavoro::Condiviso()->inCorso()) return false;
    const qn::ValoriStampaSchedina imp = qn::ValoriSchedinaOrtogonale(*membro_->schedina, sessione().impostazioni());
    const qn::GeometriaSchedinaOrtogonale* geo = membro_->schedina;
    const ValoriStampa v{qn::PuntoSchedinaCarta(imp.punto), imp.margineSinistro, imp.margineSuperiore, geo->twipsX,
                         geo->twipsY, geo->numeroConSpazio};
    // The slips of the development are printed from it as the page holds it; the marks
    // alone need no development.
    std::shared_ptr<const qn::ColonneOrtogonali> colonne = stato_.Colonne();
    if (schedine_.Pronte() && !sviluppoPerLavoro(colonne)) return false;
    const std::vector<qn::SegnoSchedina> aMano(schedine_.Segni().Segni().begin(), schedine_.Segni().Segni().end());
    const bool pronte = schedine_.Pronte() && colonne && !colonne->Vuota();

    std::function<bool(qn::Avanzamento&)> lavoro;
    // The last slip of a range printed: chosen in the list and shown afterwards.
    int64_t ultimaDelGiro = 0;
    if (pronte && Check1->isChecked()) {
        // A range: every slip with its own marks only, each a document of its own, or one
        // document with a page a slip where the member prints a range so. Into a file the
        // range is always one document: each document would replace the one before it
        // there, and only the last slip would be left.
        const int a = Combo7[0]->currentIndex(), b = Combo7[1]->currentIndex();
        // A range beyond the slips of a development shortened since they were listed.
        if (b < a || b >= qn::QuanteSchedine(static_cast<int64_t>(colonne->Quante()), geo->pannelli)) {
            avviso(std::string(qn::MessaggioIntervalloStampa));
            return false;
        }
        ultimaDelGiro = b + 1;
        const bool unDocumento = geo->intervalloUnDocumento || stampante->SuFile();
        lavoro = [=](qn::Avanzamento& av) {
            av.ImpostaMassimo(b - a + 1);
            try {
                for (int k = a + 1; k <= b + 1; ++k) {
                    StampaSchedinaNumerata(*stampante, qn::SegniDellaSchedina(*geo, *colonne, k), k, v);
                    if (!unDocumento) stampante->EndDoc();
                    else if (k <= b) stampante->NewPage();
                    av.Passo(k - a, 1);
                }
            } catch (const qn::LavoroFermato&) {
                if (unDocumento) stampante->KillDoc();
                throw;
            }
            if (unDocumento) stampante->EndDoc();
            return true;
        };
    } else if (pronte && Combo6->currentIndex() == 0) {
        // Every slip with the marks made by hand, then the summary page, in one document.
        qn::DatiIntestazioneOrtogonale d;
        const QDate oggi = QDate::currentDate();
        const qn::Data data{static_cast<int16_t>(oggi.day()), static_cast<int16_t>(oggi.month()),
                            static_cast<int16_t>(oggi.year())};
        const std::vector<std::string> riepilogo =
            qn::RigheRiepilogoSchedine(data, u8(NomeAzienda()), stato_.ElementiSistema(), costoStampato(*colonne));
        lavoro = [=](qn::Avanzamento& av) {
            const int64_t schedine = qn::QuanteSchedine(static_cast<int64_t>(colonne->Quante()), geo->pannelli);
            av.ImpostaMassimo(schedine);
            try {
                for (int64_t k = 1; k <= schedine; ++k) {
                    // The marks made by hand go onto every slip where the member prints them.
                    std::vector<qn::SegnoSchedina> segni;
                    if (geo->tutteConSegniAMano) segni = aMano;
                    for (const auto& m : qn::SegniDellaSchedina(*geo, *colonne, k)) segni.push_back(m);
                    StampaSchedinaNumerata(*stampante, segni, stampante->Page(), v);
                    stampante->NewPage();
                    av.Passo(k, 1);
                }
            } catch (const qn::LavoroFermato&) {
                stampante->KillDoc();
                throw;
            }
            stampante->CurrentX = 0;
            stampante->CurrentY = qn::TwipsPerUnitaSchedina;
            stampante->setFontName(QStringLiteral("MS Sans Serif"));
            stampante->setFontBold(true);
            stampante->setFontSize(10);
            for (const std::string& r : riepilogo) stampante->Print(qs(r));
            stampante->EndDoc();
            return true;
        };
    } else if (pronte && Combo6->currentIndex() > 0) {
        const int64_t k = Combo6->currentIndex();
        lavoro = [=](qn::Avanzamento& av) {
            av.ImpostaMassimo(1);
            StampaSchedinaNumerata(*stampante, aMano, k, v);
            stampante->EndDoc();
            av.Passo(1, 1);
            return true;
        };
    } else {
        lavoro = [=](qn::Avanzamento& av) {
            av.ImpostaMassimo(1);
            StampaSchedinaNumerata(*stampante, aMano, 0, v);
            stampante->EndDoc();
            av.Passo(1, 1);
            return true;
        };
    }
    const bool tutte = pronte && !Check1->isChecked() && Combo6->currentIndex() == 0;
    const bool avviato = esegui<bool>(FinestraAvanzamento::Loading, std::move(lavoro),
                                      [this, stampante, tutte, ultimaDelGiro, colonne](Esito<bool> e) {
                                          if (!e.errore.isEmpty()) {
                                              // The job is cancelled; the window and its
                                              // development stay.
                                              stampante->KillDoc();
                                              MostraErrore(this, MessaggioStampaSchedine());
                                          }
                                          // Afterwards the picture is clear; the marks made
                                          // by hand stay for the next printout.
                                          if (tutte && e.valore) {
                                              // Each column was marked in its panel: the
                                              // last column's stays chosen.
                                              schedine_.SchedineStampate(static_cast<int64_t>(colonne->Quante()));
                                              Combo4->setCurrentIndex(schedine_.Pannello());
                                              Label16->clear();
                                              Picture1->Cls();
                                          }
                                          // Each slip of a range is chosen in the list as it
                                          // prints: the last one stays chosen and shown.
                                          if (ultimaDelGiro > 0 && e.valore && ultimaDelGiro < Combo6->count()) {
                                              Combo6->setCurrentIndex(static_cast<int>(ultimaDelGiro));
                                              schedine_.ScegliSchedina(ultimaDelGiro, *colonne);
                                              mostraSchedina();
                                          }
                                      });
    return avviato;
}

}  // namespace qnui
