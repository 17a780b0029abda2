// The system builder window: its members, the page "Sistemi" (forecast, catalogue,
// conditions, development, saved systems) and the opening of a builder. The layout and the
// pages "Spoglio" and "Schedina" are in SistemiOrtogonaliPagine.cpp,
// SistemiOrtogonaliSpoglio.cpp and SistemiOrtogonaliSchedina.cpp.

#include "ui/systems/SistemiOrtogonali.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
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
#include <utility>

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
#include "ui/widgets/TestoPreparato.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

void Colora(QPushButton* b, bool attiva) {
    QPalette p = b->palette();
    if (attiva) p.setColor(QPalette::Button, Colori::VerdeScuro);
    else p = b->style()->standardPalette();
    b->setPalette(p);
    b->setAutoFillBackground(attiva);
}

QStringList Testi(const std::vector<std::string>& v) {
    QStringList l;
    for (const auto& s : v) l << qs(s);
    return l;
}

std::vector<std::string> Testi(const QStringList& l) {
    std::vector<std::string> v;
    for (const QString& s : l) v.push_back(u8(s));
    return v;
}

double CentesimiSuper(const SistemiOrtogonali& s) { return s.sessione().impostazioni().CostoColonnaSuper; }
double CentesimiDieci(const SistemiOrtogonali& s) { return s.Importo().Centesimi(); }

QString FiltroQt(std::string_view filtro) {
    // "Sistemi Files (*.sup)|*.sup": the text before the bar is the dialog's filter.
    const std::string_view t = filtro.substr(0, filtro.find('|'));
    return qs(t);
}

}  // namespace

namespace {

// The SuperEnalotto archive: its non-empty lines are its draws.
FonteSpoglio FonteSpoglioSuper(const Sessione& sessione, int n) {
    const qn::IstantaneaSuper archivio = qn::CaricaIstantaneaSuper(sessione.percorsoFile("Archivio/Super.txt"));
    return {qn::RigheNonVuote(archivio), qn::UltimeEstrazioniSuper(archivio, n)};
}

// The last valid line of Super.txt.
std::vector<int> ColonnaArchivioSuper(const Sessione& sessione, std::string& rifiuto) {
    const qn::IstantaneaSuper archivio = qn::CaricaIstantaneaSuper(sessione.percorsoFile("Archivio/Super.txt"));
    std::vector<int> ultima = qn::UltimaColonnaSuper(archivio);
    if (ultima.empty()) rifiuto = std::string(qn::MessaggioCaricareColonna);
    return ultima;
}

// The 10eLotto draw of the last draw of the search range, derived from the Lotto archive.
std::vector<int> ColonnaArchivioDieci(const Sessione& sessione, std::string& rifiuto) {
    const auto dieci = sessione.archivio10eLotto();
    std::vector<int> c;
    if (dieci) c = qn::ColonnaDaArchivioDieci(*dieci, sessione.fine());
    if (c.empty()) rifiuto = std::string(qn::MessaggioRichiamareColonna);
    return c;
}

// The last draws of the whole Lotto archive, as 10eLotto draws.
FonteSpoglio FonteSpoglioDieci(const Sessione& sessione, int n) {
    const auto dieci = sessione.archivio10eLotto();
    const auto archivio = sessione.archivio();
    if (!dieci || !archivio) return {};
    return {dieci->ultimo, qn::UltimeEstrazioniDieci(*dieci, *archivio, n)};
}
}  // namespace

const MembroFinestra& FinestraSuper() {
    static const MembroFinestra m = [] {
        MembroFinestra f;
        f.membro = &qn::MembroOrtogonaleSuper();
        f.famiglia = FamigliaSistemi::Super;
        f.tabelle[std::size_t(TipoCondizione::Presenze)] = std::size_t(qn::CondizioneSuper::Presenze);
        f.tabelle[std::size_t(TipoCondizione::PariDispari)] = std::size_t(qn::CondizioneSuper::PariDispari);
        f.tabelle[std::size_t(TipoCondizione::Consecutivi)] = std::size_t(qn::CondizioneSuper::Consecutivi);
        f.tabelle[std::size_t(TipoCondizione::Somma)] = std::size_t(qn::CondizioneSuper::Somma);
        f.tabelle[std::size_t(TipoCondizione::Gruppi)] = std::size_t(qn::CondizioneSuper::Gruppi);
        f.condizioni = {{{TipoCondizione::Presenze, "FiltroPresenzeSuper", "Presenze"},
                         {TipoCondizione::PariDispari, "FiltroPariDispari2", "Pari/Dispari"},
                         {TipoCondizione::Consecutivi, "FiltroConsecutivi2", "Consecutivi"},
                         {TipoCondizione::Somma, "FiltroSomma", "Somma"},
                         {TipoCondizione::Gruppi, "FiltroGruppi", "Gruppi"}}};
        f.centesimiColonna = &CentesimiSuper;
        f.spoglio = &qn::SpoglioSuper();
        f.schedina = &qn::SchedinaSuper();
        f.fonteSpoglio = &FonteSpoglioSuper;
        f.colonnaArchivio = &ColonnaArchivioSuper;
        return f;
    }();
    return m;
}

const MembroFinestra& FinestraDieci() {
    static const MembroFinestra m = [] {
        MembroFinestra f;
        f.membro = &qn::MembroOrtogonaleDieci();
        f.famiglia = FamigliaSistemi::Dieci;
        // The sum window belongs to the builder itself (one per builder).
        f.tabelle[std::size_t(TipoCondizione::Presenze)] = std::size_t(qn::CondizioneDieci::Presenze);
        f.tabelle[std::size_t(TipoCondizione::PariDispari)] = std::size_t(qn::CondizioneDieci::PariDispari);
        f.tabelle[std::size_t(TipoCondizione::Consecutivi)] = std::size_t(qn::CondizioneDieci::Consecutivi);
        f.tabelle[std::size_t(TipoCondizione::Gruppi)] = std::size_t(qn::CondizioneDieci::Gruppi);
        f.condizioni = {{{TipoCondizione::Presenze, "FiltroPresenzeSuper10", "Presenze"},
                         {TipoCondizione::PariDispari, "FiltroPariDispari210", "Pari/Dispari"},
                         {TipoCondizione::Consecutivi, "FiltroConsecutivi210", "Consecutivi"},
                         {TipoCondizione::Somma, "FiltroSomma", "Somma"},
                         {TipoCondizione::Gruppi, "FiltroGruppi10", "Gruppi"}}};
        f.centesimiColonna = &CentesimiDieci;
        f.spoglio = &qn::SpoglioDieci();
        f.schedina = &qn::SchedinaDieci();
        f.fonteSpoglio = &FonteSpoglioDieci;
        f.colonnaArchivio = &ColonnaArchivioDieci;
        f.caselleImporto = true;
        f.corniceCondizioniSviluppo = "Condizioni:";
        f.corniceRisparmio = "Risparmio";
        f.etichetteIntervallo = {"Stampa da", "Fino a"};
        f.sortitiPrimaDelloSviluppo = true;
        return f;
    }();
    return m;
}

std::function<QString(QWidget*, const QString&, const QString&)> SistemiOrtogonali::ScegliFile =
    [](QWidget* padre, const QString& cartella, const QString& filtro) {
        return QFileDialog::getSaveFileName(padre, QString(), cartella, filtro, nullptr, QFileDialog::DontConfirmOverwrite);
    };

SistemiOrtogonali::~SistemiOrtogonali() {
    // A builder that goes without closing (the program ending) names no active builder; one
    // that closed already left that to the builder activated after it.
    if (SlotFinestre::Condivise()->SistemaAttivo(membro_->famiglia) == slot_)
        SlotFinestre::Condivise()->ImpostaSistemaAttivo(membro_->famiglia, 0);
    // A window that goes in the middle of a run gives the main window back.
    if (stato_.InCorso() && principale()) principaleAttiva(true);
    for (auto& f : proprie_) delete f.data();
}

void SistemiOrtogonali::primaApertura() { adattaSottofinestra(); }

void SistemiOrtogonali::closeEvent(QCloseEvent* e) {
    // No builder is active once one closes, until the next is activated: the one the
    // main window brings forward in its place, or the one the user chooses.
    SlotFinestre::Condivise()->ImpostaSistemaAttivo(membro_->famiglia, 0);
    FinestraFiglia::closeEvent(e);
}

// ---- state on screen ------------------------------------------------------------------------

void SistemiOrtogonali::ImpostaForm() {
    // The state first, then the captions a new window starts with: before any development
    // the reduction reads "0 %", which the reset before a development turns into "0".
    mostraImporto();
    Mostra();
    Label7->clear();
    Label2->setText(QStringLiteral("0"));
    Label9->setText(QStringLiteral("0"));
    Label8->setText(QStringLiteral("0 %"));
    for (QLabel* l : Label6) l->setText(QStringLiteral("0"));
    Label11->clear();
    Label16->clear();
    Label17->clear();
    ColoraGrigliaNumeri(MSFlexGrid2, [](int) { return false; }, Colori::Rosso);
    Label19->hide();
    Label20->hide();
    SSTab1->setCurrentIndex(0);
}

void SistemiOrtogonali::mostraPronostico() {
    const qn::PronosticoOrtogonale& p = stato_.Pronostico();
    ColoraGrigliaNumeri(MSFlexGrid1, [&p](int n) { return p.Scelto(n); }, Colori::Verde);
    Label1->setText(qs(p.Testo()));
    Label4->setText(QString::number(p.Quanti()));
    Label21->setText(qs(p.PariDispari()));
    Label13[1]->setText(qs(p.Integrali()));
}

void SistemiOrtogonali::mostraCatalogo() {
    Combo2->setCurrentIndex(stato_.IndiceQuanti());
    const QStringList voci = Testi(stato_.Voci());
    if (voci != vociMostrate_) {
        Combo1->clear();
        Combo1->addItems(voci);
        vociMostrate_ = voci;
    }
    Combo1->setCurrentIndex(stato_.IndiceVoce());
    Frame2->setTitle(qs(stato_.TitoloVoci()));
}

void SistemiOrtogonali::mostraCondizioni() {
    const qn::CondizioniOrtogonali& c = stato_.Condizioni();
    Colora(Command15, c.presenzeAttiva);
    Colora(Command16, c.pariDispariAttiva);
    Colora(Command17, c.consecutiviAttiva);
    Colora(Command23, c.sommaAttiva);
    Colora(Command24, c.gruppiAttiva);
}

void SistemiOrtogonali::mostraRisultati() {
    const qn::CostiSistema& k = stato_.Costi();
    Label7->setText(qs(stato_.SistemaTipo()));
    Label2->setText(qs(k.combinazioniGiocate));
    Label13[0]->setText(qs(k.combinazioniIntegrali));
    Label10->setText(qs(k.costoElaborato));
    Label14->setText(qs(k.costoIntegrale));
    Label15->setText(qs(k.risparmio));
    Label8->setText(qs(k.percentuale));
    Label3->setText(qs(stato_.ElementiSviluppati()));
    Label17->setText(qs(stato_.Schedine()));
    const qn::RiepilogoCondizioni& r = stato_.Riepilogo();
    const std::optional<std::vector<std::string>> somma =
        r.somma ? std::optional<std::vector<std::string>>(std::vector<std::string>{*r.somma}) : std::nullopt;
    const std::array<const std::optional<std::vector<std::string>>*, 4> voci = {&r.fisse, &r.pariDispari, &somma,
                                                                                  &r.consecutivi};
    for (std::size_t i = 0; i < 4; ++i) {
        Combo3[i]->clear();
        if (*voci[i]) {
            Combo3[i]->addItems(Testi(**voci[i]));
            Combo3[i]->setCurrentIndex(Combo3[i]->count() > 0 ? 0 : -1);
        }
        Combo3[i]->setVisible(voci[i]->has_value());
    }
    List4->clear();
    List4->addItems(Testi(r.gruppi));
    List4->setVisible(!r.gruppi.empty());
    mostraSviluppo();
}

void SistemiOrtogonali::mostraSviluppo() {
    const std::shared_ptr<const qn::ColonneOrtogonali>& colonne = stato_.Colonne();
    if (modello_->Colonne() != colonne) modello_->Imposta(colonne);
    // The text a job made serves only the development it completed, shown now.
    const std::shared_ptr<TestoPreparato> pronto = std::exchange(testoPronto_, nullptr);
    // The text already stands for these columns (written from them, or read into them).
    if (colonne == colonneTesto_) return;
    colonneTesto_ = colonne;
    modificabile_ = !colonne || qn::SviluppoModificabile(colonne->Quante());
    // A large development gets no text at all: the list makes its lines as they show.
    if (modificabile_ && colonne && pronto && std::size_t(pronto->righe()) == colonne->Quante())
        pronto->mettiIn(TestoModificabile);
    else
        TestoModificabile->setPlainText(modificabile_ && colonne ? qs(qn::TestoSviluppo(*colonne)) : QString());
    TestoModificabile->setVisible(modificabile_);
    Testo->setVisible(!modificabile_);
}

SistemiOrtogonali::SviluppoLetto SistemiOrtogonali::leggiSviluppo() {
    SviluppoLetto s;
    // The text is the development's while it stands for the columns in memory; columns
    // set since (and not shown yet) are read as they are.
    if (!modificabile_ || colonneTesto_ != stato_.Colonne()) {
        s.colonne = stato_.Colonne();
        return s;
    }
    qn::LetturaSviluppo l = qn::LeggiTestoSviluppo(u8(TestoModificabile->toPlainText()), membro_->membro->numeriColonna);
    s.valido = l.Valida();
    s.rigaErrata = l.rigaErrata;
    s.righe = std::make_shared<const std::vector<std::string>>(std::move(l.righe));
    auto lette = std::make_shared<const qn::ColonneOrtogonali>(std::move(l.colonne));
    if (!s.valido) {
        s.colonne = std::move(lette);
        return s;
    }
    // The columns as edited become the development's; the text stays as the user wrote it.
    if (!stato_.Colonne() || !(*stato_.Colonne() == *lette)) {
        stato_.ImpostaColonne(std::move(lette));
        colonneTesto_ = stato_.Colonne();
        modello_->Imposta(stato_.Colonne());
    }
    s.colonne = stato_.Colonne();
    return s;
}

void SistemiOrtogonali::rigaNonConforme(std::size_t riga) {
    MostraMessaggio(this, qs(qn::MessaggioNonConformi), QMessageBox::Warning);
    // The faulty line under the cursor, for the user to mend.
    const QTextBlock blocco = TestoModificabile->document()->findBlockByNumber(static_cast<int>(riga) - 1);
    if (!blocco.isValid()) return;
    QTextCursor c(blocco);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    TestoModificabile->setTextCursor(c);
    TestoModificabile->centerCursor();
}

bool SistemiOrtogonali::sviluppoPerLavoro(std::shared_ptr<const qn::ColonneOrtogonali>& colonne) {
    SviluppoLetto s = leggiSviluppo();
    if (!s.valido) {
        rigaNonConforme(s.rigaErrata);
        return false;
    }
    colonne = std::move(s.colonne);
    return true;
}

void SistemiOrtogonali::Mostra() {
    mostraPronostico();
    mostraCatalogo();
    mostraCondizioni();
    mostraRisultati();
}

void SistemiOrtogonali::mostraImporto() {
    if (!Label18) return;
    for (std::size_t i = 0; i < Check2.size(); ++i) Check2[i]->setChecked(importo_.caselle[i]);
    Label18->setText(qs(importo_.Testo()));
}

void SistemiOrtogonali::Check2_Click(int indice) {
    // The box has already changed on screen: the rule decides from the boxes as they were.
    const qn::EsitoImporto e = qn::CliccaImporto(importo_, indice);
    if (!e.messaggio.empty()) {
        // A refused click stays on screen, with the total it would make, while the
        // message is up; the box goes back once it is answered.
        qn::ImportoColonna cliccato = importo_;
        cliccato.caselle[std::size_t(indice)] = !cliccato.caselle[std::size_t(indice)];
        if (cliccato.Centesimi() > 0) Label18->setText(qs(cliccato.Testo()));
        MostraErrore(this, qs(e.messaggio));
    }
    importo_ = e.importo;
    mostraImporto();
}

void SistemiOrtogonali::avviso(const std::string& testo) {
    if (!testo.empty()) MostraMessaggio(this, qs(testo), QMessageBox::Warning);
}

// ---- forecast and catalogue ------------------------------------------------------------------

void SistemiOrtogonali::AzzeraGrupeFis() {
    // The state clears them at every change of the forecast; here only the buttons follow.
    mostraCondizioni();
}

void SistemiOrtogonali::MSFlexGrid1_Click(int riga, int colonna) {
    Label19->hide();
    Label20->hide();
    const std::string rifiuto = stato_.Clic(riga, colonna);
    mostraPronostico();
    mostraCatalogo();
    mostraCondizioni();
    avviso(rifiuto);
}

void SistemiOrtogonali::PrelevaElemento(int numero) {
    Label19->hide();
    Label20->hide();
    const std::string rifiuto = stato_.PrelevaElemento(numero);
    mostraPronostico();
    mostraCatalogo();
    mostraCondizioni();
    if (!rifiuto.empty()) {
        avviso(rifiuto);
        MSFlexGrid1->setFocus();
    }
}

void SistemiOrtogonali::Command2_Click() {
    stato_.Deseleziona();
    mostraPronostico();
    mostraCatalogo();
    mostraCondizioni();
}

void SistemiOrtogonali::Combo2_Click() {
    stato_.SelezionaQuanti(Combo2->currentIndex());
    mostraCatalogo();
}

void SistemiOrtogonali::Combo1_Click() {
    stato_.SelezionaVoce(Combo1->currentIndex());
    Frame2->setTitle(qs(stato_.TitoloVoci()));
}

bool SistemiOrtogonali::SelezionaQuanti(const QString& quanti) {
    const int i = Combo2->findText(quanti, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) return false;
    Combo2->setCurrentIndex(i);
    Combo2_Click();
    return true;
}

bool SistemiOrtogonali::SelezionaSistema(const QString& voce) {
    const int i = Combo1->findText(voce, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) return false;
    Combo1->setCurrentIndex(i);
    Combo1_Click();
    return true;
}

// ---- conditions -------------------------------------------------------------------------------

FinestraCondizione* SistemiOrtogonali::FinestraDi(TipoCondizione tipo) {
    const std::size_t t = membro_->tabelle[std::size_t(tipo)];
    SlotFinestre* slot = SlotFinestre::Condivise();
    auto* f = qobject_cast<FinestraCondizione*>(t ? slot->Condizione(membro_->famiglia, t, slot_) : proprie_[std::size_t(tipo)].data());
    if (f && f->Sistema() == this) return f;
    // A window left by the slot's previous builder serves no one any more.
    if (f) f->deleteLater();
    const RigaCondizione& riga = membro_->condizioni[std::size_t(tipo)];
    QWidget* padre = principale()->finestra();
    switch (tipo) {
        case TipoCondizione::Somma: f = new FiltroSomma(this, riga, padre); break;
        case TipoCondizione::Gruppi: f = new FiltroGruppi(this, riga, membro_->membro->punteggioMassimoGruppi, padre); break;
        default: f = new FiltroLista(this, riga, padre); break;
    }
    f->hide();
    if (t) slot->ImpostaCondizione(membro_->famiglia, t, slot_, f);
    else proprie_[std::size_t(tipo)] = f;
    return f;
}

void SistemiOrtogonali::Command15_Click() {
    const qn::AperturaLista a = stato_.ApriFisse();
    if (!a.rifiuto.empty()) return avviso(a.rifiuto);
    avviso(a.avviso);
    mostraCondizioni();
    auto* f = static_cast<FiltroLista*>(FinestraDi(TipoCondizione::Presenze));
    f->Riempi(a);
    f->Mostra();
}

void SistemiOrtogonali::Command16_Click() {
    const qn::AperturaLista a = stato_.ApriPariDispari();
    if (!a.rifiuto.empty()) return avviso(a.rifiuto);
    auto* f = static_cast<FiltroLista*>(FinestraDi(TipoCondizione::PariDispari));
    f->Riempi(a);
    f->Mostra();
}

void SistemiOrtogonali::Command17_Click() {
    const qn::AperturaLista a = stato_.ApriConsecutivi();
    if (!a.rifiuto.empty()) return avviso(a.rifiuto);
    auto* f = static_cast<FiltroLista*>(FinestraDi(TipoCondizione::Consecutivi));
    f->Riempi(a);
    f->Mostra();
}

void SistemiOrtogonali::Command23_Click() {
    const qn::AperturaSomma a = stato_.ApriSomma();
    if (!a.rifiuto.empty()) return avviso(a.rifiuto);
    auto* f = static_cast<FiltroSomma*>(FinestraDi(TipoCondizione::Somma));
    f->Riempi(a);
    f->Mostra();
}

void SistemiOrtogonali::Command24_Click() {
    const qn::AperturaGruppi a = stato_.ApriGruppi();
    if (!a.rifiuto.empty()) return avviso(a.rifiuto);
    auto* f = static_cast<FiltroGruppi*>(FinestraDi(TipoCondizione::Gruppi));
    f->Riempi(a, slot_);
    f->Mostra();
}

void SistemiOrtogonali::SalvaPresenze() {
    auto* f = static_cast<FiltroLista*>(FinestraDi(TipoCondizione::Presenze));
    stato_.SalvaPresenze(Testi(f->Scelti()), f->Attiva());
    mostraCondizioni();
}

void SistemiOrtogonali::SalvaPariDispari() {
    auto* f = static_cast<FiltroLista*>(FinestraDi(TipoCondizione::PariDispari));
    stato_.SalvaPariDispari(Testi(f->Scelti()), f->Attiva());
    mostraCondizioni();
}

void SistemiOrtogonali::SalvaConsecutivi() {
    auto* f = static_cast<FiltroLista*>(FinestraDi(TipoCondizione::Consecutivi));
    stato_.SalvaConsecutivi(Testi(f->Scelti()), f->Attiva());
    mostraCondizioni();
}

void SistemiOrtogonali::SalvaSomma() {
    auto* f = static_cast<FiltroSomma*>(FinestraDi(TipoCondizione::Somma));
    stato_.SalvaSomma(f->Attiva(), f->Minimo(), f->Massimo());
    mostraCondizioni();
}

void SistemiOrtogonali::SalvaGruppi() {
    auto* f = static_cast<FiltroGruppi*>(FinestraDi(TipoCondizione::Gruppi));
    stato_.SalvaGruppi(f->Gruppi(), f->Attiva());
    mostraCondizioni();
    f->close();
}

void SistemiOrtogonali::Command1_Click() {
    stato_.AnnullaCondizioni();
    mostraCondizioni();
}

void SistemiOrtogonali::List4_Click(int riga) {
    if (riga < 0) return;
    MostraMessaggio(this, qs(stato_.DettaglioGruppo(static_cast<std::size_t>(riga))));
}

// ---- development ------------------------------------------------------------------------------

std::string SistemiOrtogonali::costoStampato(const qn::ColonneOrtogonali& colonne) const {
    // The columns as printed, which the user may have edited since "Elabora".
    return qn::CalcolaCosti(colonne.Quante(), 0, centesimi()).costoElaborato;
}

double SistemiOrtogonali::centesimi() const { return membro_->centesimiColonna ? membro_->centesimiColonna(*this) : 0; }

void SistemiOrtogonali::principaleAttiva(bool attiva) {
    principale()->area()->setEnabled(attiva);
    if (QMenuBar* m = principale()->menuPrincipale()->barraMenu()) m->setEnabled(attiva);
    if (QToolBar* t = principale()->menuPrincipale()->barraStrumenti()) t->setEnabled(attiva);
}

void SistemiOrtogonali::Command4_Click() {
    if (Lavoro::Condiviso()->inCorso()) return;
    qn::PreparazioneSviluppo p = stato_.PreparaSviluppo(qn::DatiSviluppo::Di(u8(sessione().cartella())));
    if (!p.richiesta) return avviso(p.rifiuto);
    qn::RichiestaSviluppo r = std::move(*p.richiesta);
    sviluppate_ = std::make_shared<std::atomic<int64_t>>(0);
    r.sviluppate = sviluppate_;

    stato_.AvviaSviluppo();
    // A new development: no slip listed, no mark.
    schedine_.NuovoSviluppo();
    Frame38->hide();
    Label16->clear();
    Check1->setChecked(false);
    ImpostaSchedine(Combo6, 0);
    for (QComboBox* c : Combo7) ImpostaSchedine(c, 0);
    mostraSchedina();
    mostraRisultati();
    // The results of the last check belong to the development being replaced.
    mostraSpoglio(qn::EsitoVerifica{});
    Label13[1]->setText(qs(stato_.Pronostico().Integrali()));
    Label11->setText(QStringLiteral("Attendere..."));
    Label19->show();
    Label20->show();
    Label20->setText(QStringLiteral("0"));
    SSTab1->setEnabled(false);
    principaleAttiva(false);

    auto contatore = sviluppate_;
    QPointer<QLabel> etichetta = Label20;
    auto avanza = connect(Lavoro::Condiviso(), &Lavoro::avanzato, this, [etichetta, contatore] {
        if (etichetta) etichetta->setText(QString::number(contatore->load(std::memory_order_relaxed)));
    });
    // The job writes the editable text of the development too, behind its progress window.
    struct Sviluppo {
        qn::EsitoSviluppo esito;
        std::shared_ptr<TestoPreparato> testo;
    };
    const QFont carattere = TestoModificabile->font();
    const bool avviato = esegui<Sviluppo>(
        FinestraAvanzamento::Loading,
        [r, carattere](qn::Avanzamento& av) {
            Sviluppo s{qn::Sviluppa(r, av), nullptr};
            if (s.esito.stato == qn::StatoSviluppo::Completato && qn::SviluppoModificabile(s.esito.colonne.Quante()))
                s.testo = std::make_shared<TestoPreparato>(qs(qn::TestoSviluppo(s.esito.colonne)), carattere);
            return s;
        },
        [this, r, avanza](Esito<Sviluppo> e) {
            disconnect(avanza);
            qn::EsitoSviluppo esito = e.valore ? std::move(e.valore->esito) : qn::EsitoSviluppo{};
            testoPronto_ = e.valore ? std::move(e.valore->testo) : nullptr;
            concludi(std::move(esito), e.fermato, e.errore, r);
        });
    if (!avviato) {
        disconnect(avanza);
        concludi(qn::EsitoSviluppo{qn::StatoSviluppo::Interrotto, {}, {}, {}}, true, QString(), r);
    }
}

void SistemiOrtogonali::concludi(qn::EsitoSviluppo esito, bool fermato, const QString& errore, const qn::RichiestaSviluppo& r) {
    principaleAttiva(true);
    SSTab1->setEnabled(true);
    Label11->clear();
    if (fermato) {
        esito.stato = qn::StatoSviluppo::Interrotto;
    } else if (!errore.isEmpty()) {
        esito.stato = qn::StatoSviluppo::Fallito;
        esito.errore = u8(errore);
    }
    const qn::StatoSviluppo stato = esito.stato;
    const bool senzaBlocco = esito.senzaBlocco;
    if (stato == qn::StatoSviluppo::Completato) Label20->setText(QString::number(esito.colonne.Quante()));
    stato_.ConcludiSviluppo(std::move(esito), r, centesimi());
    mostraRisultati();
    switch (stato) {
        case qn::StatoSviluppo::Completato:
            Label19->hide();
            Label20->hide();
            SSTab1->setCurrentIndex(1);
            if (senzaBlocco) MostraMessaggio(this, qs(qn::MessaggioSenzaColonne), QMessageBox::Information);
            break;
        case qn::StatoSviluppo::Interrotto: SSTab1->setCurrentIndex(1); break;
        case qn::StatoSviluppo::Fallito: MostraErrore(this, qs(qn::MessaggioErroreSviluppo)); break;
    }
}

// ---- saved systems ----------------------------------------------------------------------------

void SistemiOrtogonali::Command14_Click() {
    std::shared_ptr<const qn::ColonneOrtogonali> colonne;
    if (!sviluppoPerLavoro(colonne)) return;
    if (!stato_.DaSalvare()) {
        MostraMessaggio(this, QStringLiteral("Elaborare Sistema"), QMessageBox::Warning);
        return;
    }
    QString percorso = ScegliFile(this, sessione().cartella(), FiltroQt(membro_->membro->filtroFile));
    if (percorso.isEmpty()) return;
    // Only a name with the extension shows among the saved systems.
    if (QFileInfo(percorso).suffix().isEmpty())
        percorso += qs(membro_->membro->estensione);
    SalvaSistema(percorso);
}

bool SistemiOrtogonali::SalvaSistema(const QString& percorso) {
    std::shared_ptr<const qn::ColonneOrtogonali> colonne;
    if (!sviluppoPerLavoro(colonne)) return false;
    const auto s = stato_.DaSalvare();
    if (!s) {
        MostraMessaggio(this, QStringLiteral("Elaborare Sistema"), QMessageBox::Warning);
        return false;
    }
    const QFileInfo info(percorso);
    const QString titolo = info.fileName();
    if (info.exists() &&
        !ChiediSiNo(this, QStringLiteral("Attenzione: Vuoi sovrascivere il file ") + titolo + QStringLiteral(" ?"),
                    QMessageBox::Warning))
        return false;
    std::string avviso;
    try {
        qn::ScriviSistema(u8(percorso), *s, &avviso);
    } catch (const std::exception& e) {
        MostraErrore(this, TestoScritturaFallita(e, QStringLiteral("Errore nel salvataggio sistema: il file non è stato "
                                                                   "modificato.")));
        return false;
    }
    if (titolo.size() > 4) setWindowTitle(titolo.left(titolo.size() - 4));
    AvvisaPuliziaRimandata(this, avviso);
    return true;
}

bool SistemiOrtogonali::CaricaSistema(const QString& percorso, QString* errore) {
    const qn::LetturaSistema l = qn::CaricaSistemaDaFile(u8(percorso), *membro_->membro);
    if (!l.valido) {
        if (errore) *errore = qs(l.errore);
        return false;
    }
    stato_.CaricaSistema(l.righe);
    Mostra();
    Command4_Click();
    return true;
}

// ---- opening -------------------------------------------------------------------------------

namespace {

std::vector<FabbricaCondizione> FabbricheCondizioni(const MembroFinestra& m) {
    // In the order of the family's condition tables (1, 2, ...).
    std::vector<std::pair<std::size_t, TipoCondizione>> ordine;
    for (std::size_t t = 0; t < 5; ++t)
        if (m.tabelle[t]) ordine.push_back({m.tabelle[t], static_cast<TipoCondizione>(t)});
    std::sort(ordine.begin(), ordine.end());
    std::vector<FabbricaCondizione> f;
    for (const auto& [tabella, tipo] : ordine) {
        (void)tabella;
        f.push_back([tipo](int, QWidget* sistema) -> QWidget* {
            auto* s = qobject_cast<SistemiOrtogonali*>(sistema);
            return s ? s->FinestraDi(tipo) : nullptr;
        });
    }
    return f;
}

}  // namespace

SistemiOrtogonali* SistemaDiSlot(FamigliaSistemi famiglia, int slot) {
    return qobject_cast<SistemiOrtogonali*>(SlotFinestre::Condivise()->Sistema(famiglia, slot));
}

namespace {

// A new builder of the member in a new slot of its family, brought to the front.
SistemiOrtogonali* CreaSistema(Ospite* principale, const MembroFinestra& m) {
    const int slot = SlotFinestre::Condivise()->CreaSistema(
        m.famiglia, principale->area(),
        [principale, &m](int k) -> QWidget* { return new SistemiOrtogonali(principale, m, k); }, FabbricheCondizioni(m));
    SistemiOrtogonali* s = slot ? SistemaDiSlot(m.famiglia, slot) : nullptr;
    if (s) {
        AdattaAlTesto(s);
        if (auto* sotto = CorniceDi(s)) principale->area()->setActiveSubWindow(sotto);
    }
    return s;
}

}  // namespace

SistemiOrtogonali* CreaSistemaSuper(Ospite* principale) { return CreaSistema(principale, FinestraSuper()); }

SistemiOrtogonali* CreaSistemaDieci(Ospite* principale) { return CreaSistema(principale, FinestraDieci()); }

}  // namespace qnui
