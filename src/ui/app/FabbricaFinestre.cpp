#include "ui/app/FabbricaFinestre.h"

#include <QAction>
#include <QMainWindow>

#include "ui/app/MDIForm1.h"
#include "ui/app/frmOptions.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Ospite.h"
#include "ui/archive/Archivio.h"
#include "ui/archive/GestioneArchiviPersonali.h"
#include "ui/archive/Mini3.h"
#include "ui/archive/StampaEstrazioni.h"
#include "ui/boards/ArchivioAnnuale.h"
#include "ui/boards/Caselle.h"
#include "ui/boards/Tabellone.h"
#include "ui/formations/FinestraFormazione.h"
#include "ui/predictions/AnalisiElementi.h"
#include "ui/predictions/Nostradamus.h"
#include "ui/predictions/TemplateShape.h"
#include "ui/series/AnalisiSerie.h"
#include "ui/series/RicercaLunghette.h"
#include "ui/series/Serie.h"
#include "ui/series/ServiziSerie.h"
#include "ui/series/TopConfronto.h"
#include "ui/services/Backup.h"
#include "ui/services/frmNotePad.h"
#include "ui/stats/CapogiocoCon.h"
#include "ui/stats/DieciStat.h"
#include "ui/stats/Form2.h"
#include "ui/stats/Nazionale.h"
#include "ui/stats/Ripetizioni.h"
#include "ui/stats/RitardoSincroni.h"
#include "ui/stats/StatisticaAmbi.h"
#include "ui/stats/StatisticaElementi.h"
#include "ui/stats/Valenza.h"
#include "ui/stats/presence/ResocontoPresenze.h"
#include "ui/stats/top/ListeTop.h"
#include "ui/stats/top/ProspettoElementi.h"
#include "ui/stats/top/Top10inambo.h"
#include "ui/superenalotto/ArchivioSuper.h"
#include "ui/superenalotto/SuperStatistica.h"
#include "ui/superenalotto/SuperTabellone.h"
#include "ui/systems/Condizionati.h"
#include "ui/systems/FinestraSchedina.h"
#include "ui/systems/ImpostaSchedina.h"
#include "ui/systems/SistemiOrtogonali.h"
#include "ui/systems/SistemiSalvati.h"
#include "ui/tenlotto/Prontuario10eLotto.h"
#include "ui/tools/Cerchio.h"
#include "ui/tools/Contabilita.h"
#include "ui/tools/ElementiComuni.h"
#include "ui/tools/Form40.h"
#include "ui/tools/FormazioniNumeriche.h"
#include "ui/tools/Progressioninew.h"
#include "ui/tools/QuantoSiVince.h"
#include "ui/usertables/ServiziTabelle.h"

namespace qnui {

namespace {

// A window that its opener makes from the host alone.
template <auto Apri>
QWidget* DaOspite(Ospite* principale, const QString&) {
    return Apri(principale);
}

// A member of a family, picked by its name.
template <auto Apri>
QWidget* DaNome(Ospite* principale, const QString& nome) {
    return Apri(principale, nome);
}

// The settings window: the main window rereads what it applies.
QWidget* ApriOpzioni(Ospite* principale, const QString&) {
    auto* programma = dynamic_cast<MDIForm1*>(principale);
    return programma ? programma->ApriOpzioni() : nullptr;
}

constexpr RigaFinestra Una(const char* nome, const char* voce, QWidget* (*apri)(Ospite*, const QString&)) {
    return {nome, voce, Istanze::Una, apri};
}
constexpr RigaFinestra PerMembro(const char* nome, const char* voce, QWidget* (*apri)(Ospite*, const QString&)) {
    return {nome, voce, Istanze::UnaPerMembro, apri};
}
constexpr RigaFinestra Molte(const char* nome, const char* voce, QWidget* (*apri)(Ospite*, const QString&)) {
    return {nome, voce, Istanze::Molte, apri};
}

const RigaFinestra Righe[] = {
    Molte("frmNotePad", "mnuFileItem_0", &DaOspite<&CreaNuovoTesto>),

    PerMembro("Decine", "mnuDecine", &DaNome<&ApriFormazione>),
    PerMembro("Figure", "mnuFigure", &DaNome<&ApriFormazione>),
    PerMembro("Cadenze", "mnuCadenze", &DaNome<&ApriFormazione>),
    PerMembro("Controfigure", "mnuContro", &DaNome<&ApriFormazione>),
    PerMembro("SestineEsagonali", "mnuSestineEsagonali", &DaNome<&ApriFormazione>),
    PerMembro("CinquinePentagonali", "mnuCinquinePentagonali", &DaNome<&ApriFormazione>),
    PerMembro("Radicali", "mnuRadicali", &DaNome<&ApriFormazione>),
    PerMembro("TerzineSim", "mnuSimmetriche", &DaNome<&ApriFormazione>),
    PerMembro("Gemelli", "mnuGemelli1", &DaNome<&ApriFormazione>),
    PerMembro("Vertibili", "mnuVertibili", &DaNome<&ApriFormazione>),
    PerMembro("Consecutivi", "mnuConsecutivi", &DaNome<&ApriFormazione>),
    PerMembro("Simmetrici", "mnuAmbiSimmetrici", &DaNome<&ApriFormazione>),
    PerMembro("Complementari", "mnuAmbiComplementari", &DaNome<&ApriFormazione>),

    Una("Archivio", "mnuArchivio", &DaOspite<&ApriArchivio>),
    PerMembro("ArchivioEsteso", "mnuArchivioEsteso", &DaOspite<&ApriArchivioEsteso>),
    Una("Tabellone", "mnuTabelloneAnalitico", &DaOspite<&ApriTabellone>),
    Una("Caselle", "mnuTabelloneDinamico", &DaOspite<&ApriCaselle>),
    Una("Form2", "mnuTutti", &DaOspite<&ApriForm2>),
    Una("StatisticaAmbi", "mnuStatAmbi", &DaOspite<&ApriStatisticaAmbi>),
    Una("StatisticaElementi", "mnuruota", &DaOspite<&ApriStatisticaElementi>),
    Una("CapogiocoCon", "mnuCapoConFormazioni", &DaOspite<&ApriCapogiocoCon>),
    Una("RitardoSincroni", "mnuRitardoSincroni", &DaOspite<&ApriRitardoSincroni>),
    Una("Valenza", "mnuValenza", &DaOspite<&ApriValenza>),
    Una("Ripetizioni", "mnuRipetizioni", &DaOspite<&ApriRipetizioni>),
    PerMembro("Nazionale", "mnuNazionale", &DaOspite<&ApriNazionale>),

    PerMembro("TopEstratti", "mnuTopRuota", &DaOspite<&ApriTopEstratti>),
    PerMembro("TopEstrattiSortiti", "mnuTopCaldi", &DaOspite<&ApriTopEstrattiSortiti>),
    Una("Top10inambo", "mnuTop10Ambo", &DaOspite<&ApriTop10inambo>),
    PerMembro("TopAmbi", "mnuTopAmbi", &DaOspite<&ApriTopAmbi>),
    PerMembro("TopAmbiSortiti", "mnuTopAmbiSortiti", &DaOspite<&ApriTopAmbiSortiti>),
    Una("ProspettoElementi", "mnuProspetto", &DaOspite<&ApriProspettoElementi>),
    PerMembro("Lunghette", "mnuLunghette", &DaOspite<&ApriLunghette>),
    Una("TopConfronto", "mnuTopElementiComuni", &DaOspite<&ApriTopConfronto>),
    PerMembro("Capogioco", "mnuCapogioco", &DaOspite<&ApriCapogioco>),

    Una("Serie", "mnuGestioneSerie", &DaOspite<&ApriGestioneSerie>),
    Una("AnalisiSerie", "mnuSerieAnalisi", &DaOspite<&ApriAnalisiSerie>),
    Una("PersonaliF", "mnuFormazioniPersonali", &DaOspite<&ApriPersonaliF>),
    Una("OrganizzaTabelle", "mnuTabella_0", &DaOspite<&ApriOrganizzaTabelle>),
    // By name, the first table of "Tabelle Utente"; the menu's table entries follow the
    // user's file and open their own tables.
    Molte("TabellaUtente", "", &DaOspite<&ApriPrimaTabellaUtente>),
    Una("GestioneArchiviPersonali", "mnuGestioneArchivi", &DaOspite<&ApriGestioneArchiviPersonali>),

    PerMembro("StatisticaPresenze", "mnuStatisticaPresenze", &DaOspite<&ApriStatisticaPresenze>),
    PerMembro("Integrali", "mnuStatisticheIntegrali", &DaOspite<&ApriIntegrali>),
    PerMembro("Markoviane", "mnuMarkoviane", &DaOspite<&ApriMarkoviane>),
    PerMembro("Sincroni", "mnuSincroni", &DaOspite<&ApriSincroni>),
    Una("AnalisiElementi", "mnuAnalisiElementi", &DaOspite<&ApriAnalisiElementi>),
    Una("TemplateShape", "mnuPrevisioniElabora", &DaOspite<&ApriTemplateShape>),

    PerMembro("SchedinaE", "mnuStampaSchedina", &DaNome<&ApriSchedina>),
    Una("ImpostaSchedina", "mnuImportaSchedina", &DaOspite<&ApriImpostaSchedina>),
    Una("Condizionati", "mnusistem", &DaOspite<&ApriCondizionati>),
    PerMembro("ArchivioSistemiLotto", "mnuArchivioSistemiLotto", &DaNome<&ApriSistemiSalvatiPerNome>),
    Una("ElementiComuni", "mnuElementiComuni", &DaOspite<&ApriElementiComuni>),
    Una("Form40", "mnuVincita", &DaOspite<&ApriForm40>),
    Una("Contabilita", "mnuContabilitaS", &DaOspite<&ApriContabilita>),
    Una("Progressioninew", "mnuProgressioni", &DaOspite<&ApriProgressioni>),
    Una("Nostradamus", "mnuMet_nostradamus", &DaOspite<&ApriNostradamus>),
    Una("Cerchio", "mnuCerchioCiclo", &DaOspite<&ApriCerchio>),
    Una("StampaEstrazioni", "mnustampaestrazioni", &DaOspite<&ApriStampaEstrazioni>),
    Una("Mini3", "mnuMiniArchivio", &DaOspite<&ApriMini3>),
    Una("FormazioniNumeriche", "mnuTutteFormazioni", &DaOspite<&ApriFormazioniNumeriche>),
    Una("QuantoSiVince", "mnuQuantoSiVince", &DaOspite<&ApriQuantoSiVince>),
    Una("Backup", "mnuBackup", &DaOspite<&ApriBackup>),
    Una("frmOptions", "mnuOpzioni", &ApriOpzioni),

    PerMembro("Dieci", "mnu10elotto_archivio", &DaOspite<&ApriDieci>),
    PerMembro("DieciStat", "mnu10elotto_statistiche", &DaOspite<&ApriDieciStat>),
    Una("Prontuario10elotto", "mnuProntuario10eLotto", &DaOspite<&ApriProntuario10eLotto>),
    PerMembro("Schedina10eLotto", "mnuSchedina10eLotto", &DaNome<&ApriSchedina>),
    Molte("Ortogonali10elotto", "mnuDieciSistemi", &DaOspite<&CreaSistemaDieci>),
    PerMembro("ArchivioSistemi10eLotto", "mnuDieciArchivioSistemi", &DaNome<&ApriSistemiSalvatiPerNome>),

    Una("ArchivioSuper", "mnuArchivioSuper", &DaOspite<&ApriArchivioSuper>),
    Una("SuperTabellone", "mnuSuperTabellone", &DaOspite<&ApriSuperTabellone>),
    PerMembro("SuperStatistica", "mnuStatisticaSuper", &DaOspite<&ApriSuperStatistica>),
    Molte("OrtogonaliSuper", "mnuSuperSistemaNew", &DaOspite<&CreaSistemaSuper>),
    PerMembro("Sistemi", "mnuSupercaricaSistema", &DaNome<&ApriSistemiSalvatiPerNome>),
};

}  // namespace

std::span<const RigaFinestra> RigheFinestre() { return Righe; }

const RigaFinestra* RigaFinestraDi(const QString& nome) {
    for (const RigaFinestra& r : Righe)
        if (nome == QLatin1String(r.nome)) return &r;
    return nullptr;
}

QString VoceMenuFinestra(const QString& nome) {
    const RigaFinestra* r = RigaFinestraDi(nome);
    return r ? QString::fromLatin1(r->voce) : QString();
}

QAction* AzioneFinestra(Ospite* principale, const QString& nome) {
    const QString voce = VoceMenuFinestra(nome);
    return voce.isEmpty() ? nullptr : principale->menuPrincipale()->azione(voce);
}

QWidget* ApriFinestraPerNome(Ospite* principale, const QString& nome) {
    const RigaFinestra* r = principale ? RigaFinestraDi(nome) : nullptr;
    return r ? r->apri(principale, nome) : nullptr;
}

QStringList NomiFinestre() {
    QStringList nomi;
    for (const RigaFinestra& r : Righe) nomi << QString::fromLatin1(r.nome);
    return nomi;
}

}  // namespace qnui
