#include "ui/app/FabbricaFinestre.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "ui/app/Ospite.h"
#include "ui/app/MenuPrincipale.h"

namespace qnui {

namespace {

struct VoceFinestra {
    const char* nome;
    const char* voce;
};

// Window name -> the main-menu item that opens it.
const VoceFinestra VociFinestre[] = {
    {"frmNotePad", "mnuFileItem_0"},
    {"Decine", "mnuDecine"},
    {"Figure", "mnuFigure"},
    {"Cadenze", "mnuCadenze"},
    {"Controfigure", "mnuContro"},
    {"SestineEsagonali", "mnuSestineEsagonali"},
    {"CinquinePentagonali", "mnuCinquinePentagonali"},
    {"Radicali", "mnuRadicali"},
    {"TerzineSim", "mnuSimmetriche"},
    {"Gemelli", "mnuGemelli1"},
    {"Vertibili", "mnuVertibili"},
    {"Consecutivi", "mnuConsecutivi"},
    {"Simmetrici", "mnuAmbiSimmetrici"},
    {"Complementari", "mnuAmbiComplementari"},
    {"Archivio", "mnuArchivio"},
    {"ArchivioEsteso", "mnuArchivioEsteso"},
    {"Tabellone", "mnuTabelloneAnalitico"},
    {"Caselle", "mnuTabelloneDinamico"},
    {"Form2", "mnuTutti"},
    {"StatisticaAmbi", "mnuStatAmbi"},
    {"StatisticaElementi", "mnuruota"},
    {"CapogiocoCon", "mnuCapoConFormazioni"},
    {"RitardoSincroni", "mnuRitardoSincroni"},
    {"Valenza", "mnuValenza"},
    {"Ripetizioni", "mnuRipetizioni"},
    {"Nazionale", "mnuNazionale"},
    {"TopEstratti", "mnuTopRuota"},
    {"TopEstrattiSortiti", "mnuTopCaldi"},
    {"Top10inambo", "mnuTop10Ambo"},
    {"TopAmbi", "mnuTopAmbi"},
    {"TopAmbiSortiti", "mnuTopAmbiSortiti"},
    {"ProspettoElementi", "mnuProspetto"},
    {"Lunghette", "mnuLunghette"},
    {"TopConfronto", "mnuTopElementiComuni"},
    {"Capogioco", "mnuCapogioco"},
    {"Serie", "mnuGestioneSerie"},
    {"AnalisiSerie", "mnuSerieAnalisi"},
    {"PersonaliF", "mnuFormazioniPersonali"},
    {"OrganizzaTabelle", "mnuTabella_0"},
    {"TabellaUtente", "mnuTabella_2"},
    {"GestioneArchiviPersonali", "mnuGestioneArchivi"},
    {"StatisticaPresenze", "mnuStatisticaPresenze"},
    {"Integrali", "mnuStatisticheIntegrali"},
    {"Markoviane", "mnuMarkoviane"},
    {"Sincroni", "mnuSincroni"},
    {"AnalisiElementi", "mnuAnalisiElementi"},
    {"TemplateShape", "mnuPrevisioniElabora"},
    {"SchedinaE", "mnuStampaSchedina"},
    {"Condizionati", "mnusistem"},
    {"ElementiComuni", "mnuElementiComuni"},
    {"Form40", "mnuVincita"},
    {"Contabilita", "mnuContabilitaS"},
    {"Progressioninew", "mnuProgressioni"},
    {"Nostradamus", "mnuMet_nostradamus"},
    {"Cerchio", "mnuCerchioCiclo"},
    {"StampaEstrazioni", "mnustampaestrazioni"},
    {"Mini3", "mnuMiniArchivio"},
    {"FormazioniNumeriche", "mnuTutteFormazioni"},
    {"QuantoSiVince", "mnuQuantoSiVince"},
    {"Backup", "mnuBackup"},
    {"frmOptions", "mnuOpzioni"},
    {"Dieci", "mnu10elotto_archivio"},
    {"DieciStat", "mnu10elotto_statistiche"},
    {"Prontuario10elotto", "mnuProntuario10eLotto"},
    {"Schedina10eLotto", "mnuSchedina10eLotto"},
    {"Ortogonali10elotto", "mnuDieciSistemi"},
    {"ArchivioSuper", "mnuArchivioSuper"},
    {"SuperTabellone", "mnuSuperTabellone"},
    {"SuperStatistica", "mnuStatisticaSuper"},
    {"OrtogonaliSuper", "mnuSuperSistemaNew"},
};

QHash<QString, ApriFinestra>& Registrate() {
    static QHash<QString, ApriFinestra> r;
    return r;
}

QWidget* Aperta(Ospite* principale, const QString& nome) {
    if (QMdiSubWindow* s = principale->area()->activeSubWindow(); s && s->widget() && s->widget()->objectName() == nome)
        return s->widget();
    const auto lista = principale->area()->subWindowList(QMdiArea::StackingOrder);
    for (auto it = lista.rbegin(); it != lista.rend(); ++it)
        if ((*it)->widget() && (*it)->widget()->objectName() == nome) return (*it)->widget();
    return nullptr;
}

}  // namespace

void RegistraFinestra(const QString& nome, ApriFinestra apri) { Registrate().insert(nome, std::move(apri)); }

QString VoceMenuFinestra(const QString& nome) {
    for (const auto& v : VociFinestre)
        if (nome == QLatin1String(v.nome)) return QString::fromLatin1(v.voce);
    return {};
}

QWidget* ApriFinestraPerNome(Ospite* principale, const QString& nome) {
    if (!principale) return nullptr;
    if (const auto apri = Registrate().value(nome)) return apri(principale);
    const QString voce = VoceMenuFinestra(nome);
    QAction* a = voce.isEmpty() ? nullptr : principale->menuPrincipale()->azione(voce);
    // Items made at run time (the user tables' entries) are found among the menus' actions.
    if (!a && !voce.isEmpty()) a = principale->finestra()->findChild<QAction*>(voce);
    if (!a) return nullptr;
    if (!a->isEnabled()) {
        // A single window keeps its item off while it is open: asking for it again brings
        // it to the front, as choosing it from the Finestre menu does.
        QWidget* w = Aperta(principale, nome);
        if (auto* s = w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr) {
            if (s->isMinimized()) s->showNormal();
            principale->area()->setActiveSubWindow(s);
        }
        return w;
    }
    a->trigger();
    QCoreApplication::processEvents();
    return Aperta(principale, nome);
}

QStringList NomiFinestre() {
    QStringList nomi;
    for (const auto& v : VociFinestre) nomi << QString::fromLatin1(v.nome);
    for (auto it = Registrate().cbegin(); it != Registrate().cend(); ++it)
        if (!nomi.contains(it.key())) nomi << it.key();
    return nomi;
}

}  // namespace qnui
