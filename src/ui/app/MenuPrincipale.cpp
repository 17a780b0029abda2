/*
 * Builds the main menu, the right-click range menu and the toolbar from constant tables, and runs
 * the command behind each choice. Commands are functions kept by name in gestori_, which menu
 * entries and toolbar buttons share; abilita() adds one and switches its entry on, unless the
 * entry is listed in spente_. The menu has to be built before the toolbar, because a button may
 * follow the state of its menu entry. After a change of commands aggiornaPulsanti() works out
 * again which buttons are live. The remaining methods arrange, minimise, restore, close and list
 * the open windows.
 */
#include "ui/app/MenuPrincipale.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <QWidget>

#include "ui/app/FinestreProprie.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/IconaGuida.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"

namespace qnui {

// Serves both the caption of the mail entry and the message that scriviPosta() starts, so the two
// can't differ.
const QString MenuPrincipale::IndirizzoPosta = QStringLiteral("info@quendrixnova.example");

namespace {

// Bits of Voce::stato, combined with "|". A row with 0 that is neither a submenu nor a separator
// is a plain command, off until abilita() gives it a function.
enum : unsigned {
    Sotto = 1u << 0,       // opens a submenu
    Spunta = 1u << 1,      // check mark, ticked at start
    Spuntabile = 1u << 2,  // check mark, not ticked at start
    Nascosta = 1u << 3,    // part of the menu but never shown
    Spenta = 1u << 4,      // disabled at start; the window that owns it switches it on
    Sempre = 1u << 5,      // enabled from the start: carried out here or by the main window itself
    Popup = 1u << 6,       // a menu of its own, outside the menu bar
    Bloccata = 1u << 7,    // disabled; only the main window switches it on (screen resolution: where the
                           // display's mode can change)
};

// One row of the menu tree. The name is the key of perNome_ and, for a submenu, of menu_, so it
// must be unique: of two rows with the same name just the later one could be found again. `padre`
// must name an earlier row that has the Sotto flag.
struct Voce {
    const char* padre;  // control name of the menu it sits in; "" for the menu bar
    const char* nome;   // control name; entry arrays as name_index
    // Read as UTF-8, unlike the names, which are read as Latin-1; accented captions depend on
    // this.
    const char* testo;  // caption; "-" is a separator
    const char* tasto;  // shortcut, or nullptr
    unsigned stato;
    const char* icona;  // picture key, or nullptr
};

// The whole tree, menu by menu, parents before their entries. The shortcuts Ctrl+C
// ("Chiudi Finestre") and Ctrl+A ("Arrangia Finestre") are not bound: text boxes and grids
// need them for copy and select all.
const Voce kVoci[] = {
    {"", "mnuExit", "Esci", nullptr, Sempre, nullptr},

    {"", "mnuFile", "&File", nullptr, Sotto, nullptr},
    {"mnuFile", "mnuEstrazioniAnalisi", "Analisi Estrazioni", nullptr, Nascosta, "analisi"},
    {"mnuFile", "mnubarra1", "-", nullptr, Nascosta, nullptr},
    {"mnuFile", "mnuFileItem_0", "Nuovo File di Testo", nullptr, 0, "new"},
    {"mnuFile", "mnuFileItem_1", "Apri File di Testo", nullptr, 0, "open"},
    {"mnuFile", "mnuFileItem_2", "Salva Come...", nullptr, Spenta, "save"},
    {"mnuFile", "mnuFileItem_3", "-", nullptr, 0, nullptr},
    {"mnuFile", "mnustampa", "Stampa File di Testo...", "Ctrl+S", Spenta, "print"},
    {"mnuFile", "mnuImposta", "Imposta Stampante...", nullptr, 0, nullptr},

    {"", "mnumatrice_1", "F&ormazioni", nullptr, Sotto, nullptr},
    {"mnumatrice_1", "mnuDecine", "Decine", nullptr, 0, nullptr},
    {"mnumatrice_1", "mnuFigure", "Figure", nullptr, 0, nullptr},
    {"mnumatrice_1", "mnuCadenze", "Cadenze", nullptr, 0, nullptr},
    {"mnumatrice_1", "mnuContro", "Controfigure", nullptr, 0, nullptr},
    {"mnumatrice_1", "barra4", "-", nullptr, 0, nullptr},
    {"mnumatrice_1", "mnuSestineEsagonali", "Sestine Esagonali", nullptr, 0, nullptr},
    {"mnumatrice_1", "barra20", "-", nullptr, 0, nullptr},
    {"mnumatrice_1", "mnuCinquinePentagonali", "Cinquine Pentagonali", nullptr, 0, nullptr},
    {"mnumatrice_1", "barra19", "-", nullptr, 0, nullptr},
    {"mnumatrice_1", "mnuRadicali", "Radicali", nullptr, 0, nullptr},
    {"mnumatrice_1", "mnubarra12", "-", nullptr, 0, nullptr},
    {"mnumatrice_1", "mnuSimmetriche", "Terzine Simmetriche", nullptr, 0, nullptr},
    {"mnumatrice_1", "mnubarra33", "-", nullptr, 0, nullptr},
    {"mnumatrice_1", "mnuGemelli1", "Ambi Gemelli", nullptr, 0, nullptr},
    {"mnumatrice_1", "mnuVertibili", "Ambi Vertibili", nullptr, 0, nullptr},
    {"mnumatrice_1", "mnuConsecutivi", "Ambi Consecutivi", nullptr, 0, nullptr},
    {"mnumatrice_1", "mnuAmbiSimmetrici", "Ambi Simmetrici", nullptr, 0, nullptr},
    {"mnumatrice_1", "mnuAmbiComplementari", "Ambi Complementari", nullptr, 0, nullptr},

    {"", "mnumatrice_2", "&Ruote", nullptr, Sotto, nullptr},
    {"mnumatrice_2", "mnuArchivio", "Gestione Estrazioni", "F2", 0, "archivio"},
    {"mnumatrice_2", "mnuArchivioEsteso", "Archivio Esteso", nullptr, 0, nullptr},
    {"mnumatrice_2", "barra100", "-", nullptr, 0, nullptr},
    {"mnumatrice_2", "mnuTabelloneAnalitico", "Tabellone Analitico", nullptr, 0, nullptr},
    {"mnumatrice_2", "mnuTabelloneDinamico", "Tabellone Dinamico", nullptr, 0, nullptr},
    {"mnumatrice_2", "mnuTutti", "Tabellone Estratti", nullptr, 0, nullptr},
    {"mnumatrice_2", "mnuStatAmbi", "Statistica Ambi", nullptr, 0, nullptr},
    {"mnumatrice_2", "mnuruota", "Statistica Estratti", nullptr, 0, nullptr},
    {"mnumatrice_2", "mnuCapoConFormazioni", "Capogioco con Formazione", nullptr, 0, nullptr},
    {"mnumatrice_2", "mnuRitardoSincroni", "Sincronismo di Livello", nullptr, 0, nullptr},
    {"mnumatrice_2", "mnuIsotopi", "Isotopismo", nullptr, Nascosta, nullptr},
    {"mnumatrice_2", "mnuValenza", "Isocroni a Valenza Multipla", nullptr, 0, nullptr},
    {"mnumatrice_2", "mnuRipetizioni", "Ripetizione Estratti e Ambi", nullptr, 0, nullptr},
    {"mnumatrice_2", "mnuDeterminato", "Estratto Determinato", nullptr, Nascosta, nullptr},
    {"mnumatrice_2", "separa90", "-", nullptr, 0, nullptr},
    {"mnumatrice_2", "mnuNazionale", "Ruota Nazionale", nullptr, 0, "italia"},

    {"", "mnumatrice_3", "&Top", nullptr, Sotto, nullptr},
    {"mnumatrice_3", "mnuTopRuota", "Estratti Top per Ritardo", nullptr, 0, nullptr},
    {"mnumatrice_3", "mnuTopCaldi", "Estratti Top per Sortite", nullptr, 0, nullptr},
    {"mnumatrice_3", "mnuTop10Ambo", "Estratti Top in Ambo", nullptr, 0, nullptr},
    {"mnumatrice_3", "mnuSepara22", "-", nullptr, 0, nullptr},
    {"mnumatrice_3", "mnuTopAmbi", "Ambi Top per Ritardo", nullptr, 0, nullptr},
    {"mnumatrice_3", "mnuTopAmbiSortiti", "Ambi Top per Sortite", nullptr, 0, nullptr},
    {"mnumatrice_3", "mnuProspetto", "Ambi  Centenari", nullptr, 0, nullptr},
    {"mnumatrice_3", "mnusepara23", "-", nullptr, 0, nullptr},
    {"mnumatrice_3", "mnuLunghette", "Lunghette", nullptr, 0, nullptr},
    {"mnumatrice_3", "mnusepara24", "-", nullptr, 0, nullptr},
    {"mnumatrice_3", "mnuTopElementiComuni", "Da Estratto a Cinquina", nullptr, 0, nullptr},
    {"mnumatrice_3", "mnuCapogioco", "Con Capogioco", nullptr, 0, nullptr},

    {"", "mnumatrice_4", "&Personali", nullptr, Sotto, nullptr},
    {"mnumatrice_4", "mnuGestioneSerie", "Gestione &Serie", "F7", 0, "prop"},
    {"mnumatrice_4", "mnuCercaSerie", "Serie", nullptr, Sotto | Nascosta, nullptr},
    {"mnuCercaSerie", "mnuSerieNuova", "&Nuova", nullptr, 0, nullptr},
    {"mnuCercaSerie", "mnuSalvaSerie", "&Salva Serie", nullptr, Spenta, "salvaserie"},
    {"mnuCercaSerie", "mnuSerieRecupera", "&Archivio Serie", nullptr, 0, "prop"},
    {"mnuCercaSerie", "mnuSerieGioca", "&Gioca Serie", nullptr, Spenta, "gioca"},
    {"mnumatrice_4", "mnuSerieAnalisi", "Analisi Serie", nullptr, 0, "analisi"},
    {"mnumatrice_4", "mnubarra20", "-", nullptr, 0, nullptr},
    {"mnumatrice_4", "mnuFormazioniPersonali", "Gestione Tabelle", nullptr, 0, nullptr},
    {"mnumatrice_4", "mnuTabelleUtente", "Tabelle Utente", nullptr, Sotto, nullptr},
    {"mnuTabelleUtente", "mnuTabella_0", "Organizza Tabelle Utente", nullptr, 0, nullptr},
    {"mnuTabelleUtente", "mnuTabella_1", "-", nullptr, 0, nullptr},
    {"mnumatrice_4", "mnubarra21", "-", nullptr, 0, nullptr},
    {"mnumatrice_4", "mnuGestioneArchivi", "Gestione Archivi", nullptr, 0, "archivipersonali"},

    {"", "mnumatrice_7", "Statistica", nullptr, Sotto, nullptr},
    {"mnumatrice_7", "mnuStatisticaPresenze", "Statistiche di Presenza Teoriche", nullptr, 0, nullptr},
    {"mnumatrice_7", "mnuStatisticheIntegrali", "Statistiche di Presenza Integrali", nullptr, 0, nullptr},
    {"mnumatrice_7", "mnuMarkoviane", "Statistiche Markoviane", nullptr, 0, nullptr},
    {"mnumatrice_7", "mnuSincroni", "Statistiche Sincroni di Livello", nullptr, 0, nullptr},
    {"mnumatrice_7", "mnuStatisticaCaduta", "Statistica di Caduta", nullptr, Nascosta, nullptr},
    {"mnumatrice_7", "mnusepara1", "-", nullptr, 0, nullptr},
    {"mnumatrice_7", "mnuAnalisiElementi", "Gestione Previsioni", nullptr, 0, "analisi"},
    {"mnumatrice_7", "mnuPrevisioniElabora", "Previsione Completa", nullptr, 0, nullptr},
    {"mnumatrice_7", "mnuPrevisioniFast", "Previsione Fast", "F9", 0, nullptr},

    {"", "mnumatrice_8", "&Utilità", nullptr, Sotto, nullptr},
    {"mnumatrice_8", "mnucalcola", "Calcolatrice", "F8", 0, nullptr},
    {"mnumatrice_8", "barra24", "-", nullptr, 0, nullptr},
    {"mnumatrice_8", "mnuStampaSchedina", "Schedina Lotto", nullptr, 0, nullptr},
    {"mnumatrice_8", "mnuImportaSchedina", "Importa Schedina", nullptr, 0, nullptr},
    {"mnumatrice_8", "Barra25", "-", nullptr, 0, nullptr},
    {"mnumatrice_8", "mnuRicevitoria", "Ricevitoria", nullptr, Nascosta, nullptr},
    {"mnumatrice_8", "mnusistem", "Sistemi Ridotti Lotto", "F5", 0, nullptr},
    {"mnumatrice_8", "mnuArchivioSistemiLotto", "Archivio Sistemi Lotto", nullptr, 0, "caricasuper"},
    {"mnumatrice_8", "barra11", "-", nullptr, 0, nullptr},
    {"mnumatrice_8", "mnuElementiComuni", "Elementi Comuni", nullptr, 0, nullptr},
    {"mnumatrice_8", "separa99", "-", nullptr, 0, nullptr},
    {"mnumatrice_8", "mnuVincita", "Calcolo Vincita", nullptr, 0, "dollaro"},
    {"mnumatrice_8", "mnuContabilitaS", "Contabilità", nullptr, 0, "contabilita"},
    {"mnumatrice_8", "mnuProgressioni", "Progressioni di Gioco", nullptr, 0, "progressioni"},
    {"mnumatrice_8", "mnuMetodi", "&Metodi lotto", nullptr, Sotto, nullptr},
    {"mnuMetodi", "mnuMet_nostradamus", "Nostradamus", nullptr, 0, nullptr},
    {"mnumatrice_8", "mnuCerchioCiclo", "Cerchio Ciclometrico", nullptr, 0, "ciclo"},
    {"mnumatrice_8", "mnustampaestrazioni", "Stampa Estrazioni", nullptr, 0, "print"},
    {"mnumatrice_8", "mnuMiniArchivio", "Archivio Fast", nullptr, 0, nullptr},
    {"mnumatrice_8", "mnuProntuario", "-", nullptr, 0, nullptr},
    {"mnumatrice_8", "mnuTutteFormazioni", "Prontuario Formazioni", nullptr, 0, nullptr},
    {"mnumatrice_8", "mnuQuantoSiVince", "Prontuario Vincite", nullptr, 0, nullptr},
    {"mnumatrice_8", "barra22", "-", nullptr, 0, nullptr},
    {"mnumatrice_8", "mnuIntervalloRicerca", "Impostazioni Ricerca", nullptr, 0, "ricerca"},
    {"mnumatrice_8", "barra9", "-", nullptr, 0, nullptr},
    {"mnumatrice_8", "mnuGestioneBackup", "Gestione Backup...", nullptr, Sotto, "backup"},
    {"mnuGestioneBackup", "mnuAutoBackup", "Auto Backup", nullptr, Spunta | Sempre, nullptr},
    {"mnuGestioneBackup", "mnuBackup", "Backup", nullptr, 0, nullptr},
    {"mnumatrice_8", "mnuOpzioni", "Opzioni...", nullptr, 0, "option"},

    {"", "mnu10elotto", "&10eLotto", nullptr, Sotto, nullptr},
    {"mnu10elotto", "mnu10elotto_archivio", "Archivio e Tabellone", nullptr, 0, nullptr},
    {"mnu10elotto", "mnu10elotto_statistiche", "Tabelle Statistiche", nullptr, 0, nullptr},
    {"mnu10elotto", "mnuProntuario10eLotto", "Prontuario Vincite", nullptr, 0, nullptr},
    {"mnu10elotto", "mnubarradieci", "-", nullptr, 0, nullptr},
    {"mnu10elotto", "mnuSchedina10eLotto", "Schedina", nullptr, 0, nullptr},
    {"mnu10elotto", "mnuDieciSistemi", "Nuovo Sistema", "F6", 0, "dieci"},
    {"mnu10elotto", "mnuDieciArchivioSistemi", "Archivio Sistemi 10eLotto", nullptr, 0, "caricasuper"},

    {"", "mnuSuper2", "Superenalotto", nullptr, Sotto, nullptr},
    {"mnuSuper2", "mnuArchivioSuper", "Gestione Estrazioni", "F3", 0, nullptr},
    {"mnuSuper2", "mnuSuperTabellone", "Tabellone Analitico", nullptr, 0, nullptr},
    {"mnuSuper2", "mnuStatisticaSuper", "Tabelle Statistiche", nullptr, 0, nullptr},
    {"mnuSuper2", "mnubarrasuper", "-", nullptr, 0, nullptr},
    {"mnuSuper2", "mnuSuperSistemaNew", "Nuovo Sistema", "F4", 0, "super"},
    {"mnuSuper2", "mnuSupercaricaSistema", "Archivio Sistemi Superenalotto", nullptr, 0, "caricasuper"},

    {"", "mnuWindow", "&Window", nullptr, Sotto, nullptr},
    {"mnuWindow", "mnuBarraStrumenti", "Barra Strumenti", nullptr, Spunta | Sempre, nullptr},
    {"mnuWindow", "mnuDisplay", "Display", nullptr, Spunta | Sempre, nullptr},
    {"mnuWindow", "mnuTestoScor", "Testo Scorrevole", nullptr, Spuntabile | Sempre, nullptr},
    {"mnuWindow", "barra33", "-", nullptr, 0, nullptr},
    {"mnuWindow", "mnuRisoluzione", "Risoluzione Video", nullptr, Sotto, nullptr},
    {"mnuRisoluzione", "mnu_640x480", "640 x 480", nullptr, Bloccata, nullptr},
    {"mnuRisoluzione", "mnu_800x600", "800 x 600", nullptr, Bloccata, nullptr},
    {"mnuRisoluzione", "mnu_1024x768", "1024 x 768", nullptr, Bloccata, nullptr},
    {"mnuRisoluzione", "mnuRisAltre", "", nullptr, Nascosta | Bloccata, nullptr},
    {"mnuWindow", "barra18", "-", nullptr, 0, nullptr},
    {"mnuWindow", "mnuSfondoFinestra", "Sfondo Finestra", nullptr, Sotto, nullptr},
    {"mnuSfondoFinestra", "mnuSfondo", "Visualizza Immagine", nullptr, Spunta | Sempre, nullptr},
    {"mnuSfondoFinestra", "mnuSfondoCambio", "Cambia Immagine", nullptr, 0, nullptr},
    {"mnuSfondoFinestra", "mnuSfondoColore", "Colore Sfondo", nullptr, 0, nullptr},
    {"mnuWindow", "separa12", "-", nullptr, 0, nullptr},
    {"mnuWindow", "mnuFinestra", "Finestra", nullptr, Sotto, nullptr},
    {"mnuFinestra", "mnuIcons", "Disponi Icone", "Ctrl+D", Sempre, "icon"},
    {"mnuFinestra", "mnuRiduciIcona", "Riduci ad Icona", "Ctrl+I", Sempre, "riduci"},
    {"mnuFinestra", "mnuChiudifinestre", "Chiudi Finestre", nullptr, Sempre, "chiudi"},
    {"mnuFinestra", "mnuRipristina", "Ripristina Finestre", "Ctrl+R", Sempre, "ripristina"},
    {"mnuFinestra", "mnuArrangiaFinestre", "Arrangia Finestre", nullptr, Sempre, "arrangia"},

    {"", "mnuHelp", "&Help", nullptr, Sotto, nullptr},
    {"mnuHelp", "mnuGuida", "Guida in Linea", "F1", 0, "help"},
    {"mnuHelp", "mnuTip", "Suggerimenti", nullptr, Sotto | Nascosta, nullptr},
    {"mnuTip", "mnuTipRiattivazione", "Riattivazione", nullptr, 0, nullptr},
    {"mnuTip", "mnuTipVisualizza", "Visualizza", nullptr, 0, nullptr},
    {"mnuHelp", "mnubarra14", "-", nullptr, 0, nullptr},
    {"mnuHelp", "mnuInviamail", "Mail To: ", nullptr, Sempre, "mail"},  // the address is appended
    {"mnuHelp", "mnuNewVersion", "Nuove Versioni", nullptr, Nascosta, nullptr},
    {"mnuHelp", "barra7", "-", nullptr, 0, nullptr},
    {"mnuHelp", "mnuWebQuendrix", "Quendrix sul Web", nullptr, Sotto, nullptr},
    {"mnuWebQuendrix", "WebQuendrix_0", "Home Page Quendrix", nullptr, 0, "webico"},
    {"mnuWebQuendrix", "WebQuendrix_1", "Software Gratuito", nullptr, 0, "webico"},
    {"mnuHelp", "mnuWeb", "Il Lotto sul Web", nullptr, Sotto, "web"},
    {"mnuWeb", "web_0", "-", nullptr, 0, nullptr},
    {"mnuHelp", "barra8", "-", nullptr, 0, nullptr},
    {"mnuHelp", "mnuLottoStory", "La Storia del Lotto", nullptr, 0, nullptr},
    {"mnuHelp", "mnuRegolamento", "Regolamento del Lotto", nullptr, 0, nullptr},
    {"mnuHelp", "mnuRegolamentoSuper", "Regolamento Superenalotto", nullptr, 0, nullptr},
    {"mnuHelp", "mnuRegolamento_10elotto", "Regolamento 10eLotto", nullptr, 0, nullptr},
    {"mnuHelp", "barra23", "-", nullptr, 0, nullptr},
    {"mnuHelp", "mnuInfoQuendrix", "About Quendrixnova...", nullptr, 0, nullptr},

    // The right-click range menu of the main window.
    {"", "mnuRicerca", "Ricerca", nullptr, Sotto | Popup, nullptr},
    {"mnuRicerca", "mnuQuante", "Estrazione Iniziale", nullptr, Sotto, nullptr},
    {"mnuQuante", "mnuRice_0", "1 mese", nullptr, Spuntabile, nullptr},
    {"mnuQuante", "mnuRice_1", "6 mesi", nullptr, Spuntabile, nullptr},
    {"mnuQuante", "mnuRice_2", "1 anno", nullptr, Spuntabile, nullptr},
    {"mnuQuante", "mnuRice_3", "2 anni", nullptr, Spuntabile, nullptr},
    {"mnuQuante", "mnuRice_4", "3 anni", nullptr, Spuntabile, nullptr},
    {"mnuQuante", "mnuRice_5", "4 anni", nullptr, Spuntabile, nullptr},
    {"mnuQuante", "mnuRice_6", "5 anni", nullptr, Spuntabile, nullptr},
    {"mnuQuante", "mnuRice_7", "10 anni", nullptr, Spuntabile, nullptr},
    {"mnuQuante", "mnuRice_8", "12-03-1997", nullptr, Spuntabile, nullptr},
    {"mnuQuante", "mnuRice_9", "14-09-1946", nullptr, Spuntabile, nullptr},
    {"mnuQuante", "mnuRice_10", "08-07-1939", nullptr, Spuntabile, nullptr},
    {"mnuQuante", "mnuRice_11", "02-05-1874", nullptr, Spuntabile, nullptr},
    {"mnuQuante", "mnuRice_12", "07-01-1871", nullptr, Spuntabile, nullptr},
    {"mnuQuante", "mnuRice_13", "-", nullptr, 0, nullptr},
    {"mnuQuante", "mnuRice_14", "      ", nullptr, Spuntabile | Nascosta, nullptr},
    {"mnuRicerca", "mnuElimina", "Estrazione Finale", nullptr, Sotto, nullptr},
    {"mnuElimina", "mnu0est_0", "Tutte", nullptr, Spuntabile, nullptr},
    {"mnuElimina", "mnu0est_1", "Tutte-1", nullptr, Spuntabile, nullptr},
    {"mnuElimina", "mnu0est_2", "Tutte-2", nullptr, Spuntabile, nullptr},
    {"mnuElimina", "mnu0est_3", "Tutte-3", nullptr, Spuntabile, nullptr},
    {"mnuElimina", "mnu0est_4", "Tutte-4", nullptr, Spuntabile, nullptr},
    {"mnuElimina", "mnu0est_5", "Tutte-5", nullptr, Spuntabile, nullptr},
    {"mnuElimina", "mnu0est_6", "Tutte-9", nullptr, Spuntabile, nullptr},
    {"mnuElimina", "mnu0est_7", "Tutte-18", nullptr, Spuntabile, nullptr},
    {"mnuElimina", "mnu0est_8", "-", nullptr, 0, nullptr},
    {"mnuElimina", "mnu0est_9", "   ", nullptr, Spuntabile | Nascosta, nullptr},
};

// The toolbar, left to right; a separator stands before each group. `voce` is the
// menu entry whose command the button runs ("" for a button of its own).
struct PulsanteBarra {
    // A separator is placed wherever this number differs from the row before, so the rows of a
    // group must stand together.
    int gruppo;
    // Chooses the picture in icona(), becomes the action's object name, and is also the name under
    // which a command of the button's own may be registered.
    const char* chiave;
    const char* suggerimento;
    const char* voce;
};

// The order of the rows also fixes the button numbers given in costruisciBarra(): a row inserted
// in the middle shifts the numbers of those after it.
const PulsanteBarra kPulsanti[] = {
    {1, "file", "Nuovo File di Testo", "mnuFileItem_0"},
    {1, "open", "Apri File di Testo", "mnuFileItem_1"},
    {1, "save", "Salva File di Testo", "mnuFileItem_2"},
    {1, "stampa", "Stampa File di Testo", "mnustampa"},
    {2, "zqv", "Sistemi Ridotti Lotto", "mnusistem"},
    {2, "sistemi", "Nuovo sistema Superenalotto", "mnuSuperSistemaNew"},
    {2, "dieci", "Nuovo sistema 10eLotto", "mnuDieciSistemi"},
    {3, "dollaro", "Calcolo Vincita", "mnuVincita"},
    {3, "contabilita", "Contabilità", "mnuContabilitaS"},
    {3, "progressioni", "Progressioni di Gioco", "mnuProgressioni"},
    {4, "archivio", "Gestione Estrazioni", "mnuArchivio"},
    {4, "gestione serie", "Gestione Serie", "mnuGestioneSerie"},
    {4, "tabelle", "Gestione Tabelle", "mnuFormazioniPersonali"},
    {5, "opzioni", "Opzioni", "mnuOpzioni"},
    {5, "intervallo", "Impostazioni Ricerca", "mnuIntervalloRicerca"},
    {5, "help", "Guida in Linea", "mnuGuida"},
    {6, "chiudi", "Chiudi Tutte le Finestre", "mnuChiudifinestre"},
    {6, "zoom", "Lente", ""},
};

// The one button that is enabled exactly while its menu entry is: the text-document save,
// which the documents switch on and off. "Sistemi Ridotti Lotto" stays on while its window
// is open (the entry is off then) and brings that window forward; the print button prints
// whatever window is active, so it stays on too.
bool seguonoLaVoce(const QString& chiave) { return chiave == QLatin1String("save"); }

// Pictures by key: the desktop theme's icon when there is one, else one of the style's own.
QIcon icona(const QString& chiave) {
    // Links a key to a theme icon name and to the style's picture used when the theme lacks it.
    // Menu and toolbar may use different keys for the same picture, such as "new" and "file".
    struct Figura {
        const char* chiave;
        const char* tema;
        QStyle::StandardPixmap standard;
    };
    static const Figura figure[] = {
        {"new", "document-new", QStyle::SP_FileIcon},
        {"file", "document-new", QStyle::SP_FileIcon},
        {"open", "document-open", QStyle::SP_DialogOpenButton},
        {"save", "document-save", QStyle::SP_DialogSaveButton},
        {"print", "document-print", QStyle::SP_FileDialogDetailedView},
        {"stampa", "document-print", QStyle::SP_FileDialogDetailedView},
        {"prop", "view-list-details", QStyle::SP_FileDialogListView},
        {"gestione serie", "view-list-details", QStyle::SP_FileDialogListView},
        {"mail", "mail-message-new", QStyle::SP_CommandLink},
        {"archivio", "x-office-address-book", QStyle::SP_DriveHDIcon},
        {"option", "preferences-system", QStyle::SP_ComputerIcon},
        {"opzioni", "preferences-system", QStyle::SP_ComputerIcon},
        {"contabilita", "x-office-spreadsheet", QStyle::SP_FileDialogInfoView},
        {"ricerca", "edit-find", QStyle::SP_FileDialogContentsView},
        {"intervallo", "edit-find", QStyle::SP_FileDialogContentsView},
        {"analisi", "document-properties", QStyle::SP_FileDialogInfoView},
        {"web", "internet-web-browser", QStyle::SP_DriveNetIcon},
        {"webico", "internet-web-browser", QStyle::SP_DriveNetIcon},
        {"super", "applications-games", QStyle::SP_DialogApplyButton},
        {"sistemi", "applications-games", QStyle::SP_DialogApplyButton},
        {"zqv", "applications-office", QStyle::SP_DialogOkButton},
        {"dieci", "applications-games", QStyle::SP_DialogYesButton},
        {"caricasuper", "folder-open", QStyle::SP_DirOpenIcon},
        {"gioca", "media-playback-start", QStyle::SP_MediaPlay},
        {"salvaserie", "document-save-as", QStyle::SP_DialogSaveButton},
        {"italia", "go-home", QStyle::SP_DirHomeIcon},
        {"backup", "media-floppy", QStyle::SP_DriveFDIcon},
        {"ciclo", "view-refresh", QStyle::SP_BrowserReload},
        {"icon", "view-sort-ascending", QStyle::SP_DesktopIcon},
        {"riduci", "go-bottom", QStyle::SP_TitleBarMinButton},
        {"chiudi", "window-close", QStyle::SP_DialogCloseButton},
        {"ripristina", "view-restore", QStyle::SP_TitleBarNormalButton},
        {"arrangia", "view-list-tree", QStyle::SP_TitleBarMaxButton},
        {"dollaro", "accessories-calculator", QStyle::SP_DialogApplyButton},
        {"progressioni", "go-up", QStyle::SP_ArrowUp},
        {"tabelle", "x-office-spreadsheet", QStyle::SP_FileDialogContentsView},
        {"archivipersonali", "folder", QStyle::SP_DirIcon},
        {"zoom", "zoom-in", QStyle::SP_FileDialogContentsView},
    };
    // Stands before the search because "help" has no row in the table.
    if (chiave == QLatin1String("help")) return IconaGuida();  // as on every help button
    for (const auto& f : figure) {
        if (chiave == QLatin1String(f.chiave))
            return QIcon::fromTheme(QString::fromLatin1(f.tema), QApplication::style()->standardIcon(f.standard));
    }
    // An unknown key gives a null icon, which iconaPulsante() passes on unchanged.
    return {};
}

// The toolbar picture with a disabled look that can't be mistaken for a live button:
// grey and faint, whatever the theme draws for its disabled state.
QIcon iconaPulsante(const QString& chiave) {
    const QIcon base = icona(chiave);
    // Without a picture there is nothing to grey, and the button keeps a null icon.
    if (base.isNull()) return base;
    QIcon esito;
    // Each size gets its own normal and disabled pixmap, so that whichever icon size the toolbar
    // uses, a disabled picture drawn here is near it.
    for (const int lato : {16, 22, 24, 32, 48}) {
        const QPixmap normale = base.pixmap(QSize(lato, lato));
        if (normale.isNull()) continue;
        esito.addPixmap(normale, QIcon::Normal);
        // The loop below reads each pixel as one QRgb with colours not multiplied by the alpha;
        // this format guarantees both.
        QImage spenta = normale.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < spenta.height(); ++y) {
            auto* riga = reinterpret_cast<QRgb*>(spenta.scanLine(y));
            for (int x = 0; x < spenta.width(); ++x) {
                // Squeezes the brightness into the upper half of the scale: black (0) becomes 128,
                // white (255) becomes 128 + 127 = 255.
                const int grigio = 128 + qGray(riga[x]) / 2;
                // Keeps two fifths of the opacity: an opaque pixel goes from 255 to 102, and a
                // transparent one stays at 0.
                riga[x] = qRgba(grigio, grigio, grigio, qAlpha(riga[x]) * 2 / 5);
            }
        }
        // Registered for the Disabled mode, so Qt takes this picture and does not derive one of
        // its own.
        esito.addPixmap(QPixmap::fromImage(spenta), QIcon::Disabled);
    }
    return esito;
}

// The holder of the scrolling help box on the toolbar: the box ends `scarto` pixels short
// of the toolbar's end, whatever room the toolbar itself keeps after its last widget.
class RigaTesto : public QWidget {
public:
    // `scarto`: the room left between the box's end and the width it is given; `sopra`: how
    // far below the toolbar's top the box starts, where the row allows it.
    RigaTesto(QWidget* barra, int scarto, int sopra) : QWidget(barra), scarto_(scarto), sopra_(sopra) {}
    // The box must be a child of this row, since adatta() places it in the row's coordinates. The
    // row keeps a plain pointer to it.
    void impostaCasella(QWidget* casella) {
        casella_ = casella;
        adatta();
    }
    // The box reaches to `scarto` short of `larghezza` pixels from the toolbar's left edge.
    void impostaRiferimento(int larghezza) {
        // A width measured from the toolbar's left edge, not the row's own width; the row's
        // position is subtracted in adatta().
        riferimento_ = larghezza;
        adatta();
    }
    // The row asks for no room of its own: the toolbar keeps it, cut to what is left after
    // the buttons, as long as it keeps the buttons.
    QSize sizeHint() const override { return {casella_ ? casella_->sizeHint().width() : 0, minimumHeight()}; }
    // A minimum width of 0 lets the toolbar squeeze the row before it has to give up a button.
    QSize minimumSizeHint() const override { return {0, minimumHeight()}; }

protected:
    void resizeEvent(QResizeEvent* e) override {
        adatta();
        QWidget::resizeEvent(e);
    }
    // The box's width depends on where the row starts, so a move without a change of size has to
    // place the box again as well.
    void moveEvent(QMoveEvent* e) override {
        adatta();
        QWidget::moveEvent(e);
    }

private:
    // The box's left edge on the toolbar is the row's.
    void adatta() {
        // Resize and move events, or impostaRiferimento(), can come before the box is set.
        if (!casella_) return;
        // Example: with a reference of 1000, the row at x = 300 and a `scarto_` of 20, the box is
        // 1000 - 300 - 20 = 680 pixels wide. What reaches past the row is clipped by it. The top
        // is `sopra_` less the row's own offset, and both results stop at 0, so a toolbar full of
        // buttons gives an empty box and not a negative size.
        casella_->setGeometry(0, std::max(0, sopra_ - y()), std::max(0, riferimento_ - x() - scarto_),
                              casella_->height());
    }
    int scarto_;
    int sopra_;
    // Stays 0 until impostaRiferimento() is called; the box has no width until then.
    int riferimento_ = 0;
    QWidget* casella_ = nullptr;
};

}  // namespace

// The window becomes the QObject parent and so deletes this object with itself. The order of the
// two build calls matters: costruisciBarra() looks up entries that costruisciMenu() has put into
// perNome_.
MenuPrincipale::MenuPrincipale(QMainWindow* finestra, QMdiArea* area)
    : QObject(finestra), finestra_(finestra), area_(area) {
    costruisciMenu();
    costruisciBarra();

    // Commands carried out here.
    gestori_.insert(QStringLiteral("mnuExit"), [this] { finestra_->close(); });
    // These commands go straight into the map and not through abilita(): their rows carry Sempre,
    // so the entries are already on, and one aggiornaPulsanti() after the last of them is enough.
    gestori_.insert(QStringLiteral("mnuBarraStrumenti"), [this] { commutaBarraStrumenti(); });
    gestori_.insert(QStringLiteral("mnuIcons"), [this] { disponiIcone(); });
    gestori_.insert(QStringLiteral("mnuRiduciIcona"), [this] { riduciAdIcona(); });
    gestori_.insert(QStringLiteral("mnuChiudifinestre"), [this] { chiudiFinestre(); });
    gestori_.insert(QStringLiteral("mnuRipristina"), [this] { ripristinaFinestre(); });
    gestori_.insert(QStringLiteral("mnuArrangiaFinestre"), [this] { arrangiaFinestre(); });
    gestori_.insert(QStringLiteral("mnuInviamail"), [this] { scriviPosta(); });
    // Of the toolbar buttons, just "chiudi" has its command by now; the others are switched off
    // here until abilita() brings theirs.
    aggiornaPulsanti();

    // The list of open windows in the File menu is made afresh each time that menu is about to
    // show, so no one has to report a window opened, closed or renamed.
    connect(menu_.value(QStringLiteral("mnuFile")), &QMenu::aboutToShow, this,
            &MenuPrincipale::aggiornaElencoFinestre);
}

// Walks kVoci once, from top to bottom. For each row it makes a submenu, a separator or a command,
// applies the flags, and files the resulting action under its name.
void MenuPrincipale::costruisciMenu() {
    QMenuBar* barraMenu = finestra_->menuBar();
    for (const Voce& v : kVoci) {
        const QString nome = QString::fromLatin1(v.nome);
        QString testo = QString::fromUtf8(v.testo);
        if (nome == QLatin1String("mnuInviamail")) testo += IndirizzoPosta;
        // Null for rows of the menu bar and for the popup menu; the other rows must find their
        // parent among the menus already made.
        QMenu* padre = *v.padre ? menu_.value(QString::fromLatin1(v.padre)) : nullptr;
        Q_ASSERT(*v.padre == '\0' || padre);

        QAction* a = nullptr;
        if (v.stato & Sotto) {
            QMenu* m = nullptr;
            // A popup belongs to the window but is added to no bar or menu; it is reached through
            // menu() and shown by its user.
            if (v.stato & Popup)
                m = new QMenu(testo, finestra_);
            else if (padre)
                m = padre->addMenu(testo);
            else
                m = barraMenu->addMenu(testo);
            // The menu and its menuAction share the name: menu(nome) gives the one, azione(nome)
            // the other.
            m->setObjectName(nome);
            menu_.insert(nome, m);
            a = m->menuAction();
        } else if (testo == QLatin1String("-")) {
            // Relies on `padre`, so a separator row must sit in a menu; none in the table stands
            // on the menu bar.
            a = padre->addSeparator();
        } else {
            a = new QAction(testo, padre ? static_cast<QObject*>(padre) : barraMenu);
            if (padre)
                padre->addAction(a);
            else
                barraMenu->addAction(a);
            // Captures the name and not the command: esegui() looks the command up when the entry
            // is chosen, so abilita() may supply or replace it at a later time.
            connect(a, &QAction::triggered, this, [this, nome] { esegui(nome); });
        }
        a->setObjectName(nome);

        // The shortcut belongs to the action, so it does nothing while the entry is disabled.
        if (v.tasto) a->setShortcut(QKeySequence(QString::fromLatin1(v.tasto)));
        if (v.stato & (Spunta | Spuntabile)) {
            a->setCheckable(true);
            // Spunta starts ticked, Spuntabile unticked.
            a->setChecked(v.stato & Spunta);
        }
        if (v.icona) a->setIcon(icona(QString::fromLatin1(v.icona)));
        // On a submenu this hides its menu action, and with it the way to everything below.
        if (v.stato & Nascosta) a->setVisible(false);

        // True for an entry that can be chosen: a submenu or a separator has no command to wait
        // for and so is not switched off for want of one.
        const bool comando = !(v.stato & Sotto) && !a->isSeparator();
        // Gathers the commands that wait for a function from outside, those marked Spenta
        // included; entries with a check mark, those carried out from the start and those marked
        // Bloccata stay out.
        if (comando && !(v.stato & (Sempre | Spunta | Spuntabile | Bloccata))) finestre_.insert(nome);
        if (v.stato & (Spenta | Bloccata)) {
            a->setEnabled(false);
            // Remembered so that abilita() stores the command of such an entry without switching
            // the entry on.
            spente_.insert(nome);
        } else if (comando && !(v.stato & Sempre)) {
            a->setEnabled(false);  // until its window exists: abilita()
        }

        // azioni_ keeps the actions in the order of the table, perNome_ finds them by name.
        azioni_.append(a);
        perNome_.insert(nome, a);
    }
}

// Builds the buttons from kPulsanti, then the row with the scrolling help text after the last
// button. A button starts without a state of its own; the constructor's aggiornaPulsanti() sets
// it.
void MenuPrincipale::costruisciBarra() {
    barra_ = new QToolBar(QStringLiteral("Barra Strumenti"), finestra_);
    barra_->setObjectName(QStringLiteral("Toolbar1"));
    barra_->setMovable(false);
    barra_->setFloatable(false);
    barra_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Only "Barra Strumenti" hides the toolbar, so its check mark stays true.
    barra_->setContextMenuPolicy(Qt::PreventContextMenu);
    finestra_->addToolBar(Qt::TopToolBarArea, barra_);

    // The toolbar numbers its buttons from 1, each separator taking a number too: the
    // buttons are named "Buttons" with that number.
    int gruppo = 0, numero = 0;
    // With the table as it stands, the first separator takes 1, "file" 2, "open" 3, "save" 4 and
    // "stampa" 5; the next separator takes 6 and "zqv" 7.
    for (const PulsanteBarra& p : kPulsanti) {
        if (p.gruppo != gruppo) {
            barra_->addSeparator();
            ++numero;
            gruppo = p.gruppo;
        }
        const QString chiave = QString::fromLatin1(p.chiave);
        const QString suggerimento = QString::fromUtf8(p.suggerimento);
        QAction* a = barra_->addAction(iconaPulsante(chiave), suggerimento);
        a->setObjectName(chiave);
        a->setToolTip(suggerimento);
        // The name of the menu entry travels with the action; eseguiPulsante() and
        // aggiornaPulsanti() read it back from here. An empty text means the button has no entry.
        a->setData(QString::fromLatin1(p.voce));
        connect(a, &QAction::triggered, this, [this, chiave] { eseguiPulsante(chiave); });
        pulsanti_.insert(chiave, a);
        ++numero;
        if (QWidget* w = barra_->widgetForAction(a)) Nomina(w, "Buttons", numero);
        if (seguonoLaVoce(chiave)) {
            // The entry is switched on and off by others through its action, without passing
            // through this class, so its signal is what keeps the button in step.
            if (QAction* voce = perNome_.value(QString::fromLatin1(p.voce)))
                connect(voce, &QAction::enabledChanged, this, [this] { aggiornaPulsanti(); });
        }
    }

    // The box stands after the buttons and reaches to 400 twips short of the screen's width
    // (impostaLarghezzaTestoScorrevole); it is as high as a button less 40 twips and starts
    // 10 twips below the toolbar's top. Its row is as high as the buttons, so it starts where
    // they do.
    const QWidget* pulsante = barra_->widgetForAction(pulsanti_.value(QStringLiteral("file")));
    // The button's wanted height is used since nothing has been laid out yet; the icon height
    // stands in if the toolbar made no widget for the button.
    const int altezzaPulsante = pulsante ? pulsante->sizeHint().height() : barra_->iconSize().height();
    auto* riga = new RigaTesto(barra_, px(400), px(10));
    // Stored in a member because impostaLarghezzaTestoScorrevole() needs the row again; the call
    // further down already relies on it.
    rigaTesto_ = riga;
    // Takes the width left after the buttons, while the height stays that of a button.
    riga->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    riga->setFixedHeight(altezzaPulsante);
    testo_ = new QLineEdit(riga);
    testo_->setObjectName(QStringLiteral("Text2"));
    testo_->setReadOnly(true);
    // The text is for display, so a click on it must not take the keyboard focus from the window
    // in use.
    testo_->setFocusPolicy(Qt::NoFocus);
    testo_->setFixedHeight(altezzaPulsante - px(40));
    riga->impostaCasella(testo_);
    const QScreen* schermo = finestra_->screen();
    // The reference is the width of the whole screen; without a screen the window's width serves.
    impostaLarghezzaTestoScorrevole(schermo ? schermo->geometry().width() : finestra_->width());
    // A widget on a toolbar is shown and hidden through the action that addWidget() returns, which
    // is why that action is kept for mostraTestoScorrevole().
    azioneTesto_ = barra_->addWidget(riga);
    azioneTesto_->setVisible(false);
}

void MenuPrincipale::impostaLarghezzaTestoScorrevole(int larghezza) {
    // RigaTesto is local to this source, so the member is cast back to it. The cast holds because
    // costruisciBarra() stores a RigaTesto there; calling this before the toolbar is built would
    // use a pointer that is not set.
    static_cast<RigaTesto*>(rigaTesto_)->impostaRiferimento(larghezza);
}

// Null for an unknown name, so callers have to check. It knows the entries of kVoci, not those
// that others add to the menus later.
QAction* MenuPrincipale::azione(const QString& nome) const { return perNome_.value(nome); }

QMenu* MenuPrincipale::menu(const QString& nome) const { return menu_.value(nome); }

QMenuBar* MenuPrincipale::barraMenu() const { return finestra_->menuBar(); }

// Looks up by the button's key, not by the name of its menu entry: "zqv", not "mnusistem".
QAction* MenuPrincipale::pulsante(const QString& chiave) const { return pulsanti_.value(chiave); }

void MenuPrincipale::mostraTestoScorrevole(bool visibile) { azioneTesto_->setVisible(visibile); }

// `nome` may be a menu entry or a toolbar key. A second call with the same name replaces the
// earlier command.
void MenuPrincipale::abilita(const QString& nome, std::function<void()> gestore) {
    gestori_.insert(nome, std::move(gestore));
    if (QAction* a = perNome_.value(nome)) {
        // An entry that starts off on purpose gets its command but stays off; whoever owns it
        // enables the action when there is something to act on.
        if (!spente_.contains(nome)) a->setEnabled(true);
    } else if (!pulsanti_.contains(nome)) {
        // Reached when the name fits neither an entry nor a button: the command is stored all the
        // same, but nothing on screen can run it.
        qWarning("MenuPrincipale::abilita: voce sconosciuta %s", qPrintable(nome));
    }
    // One command can wake a button as well as an entry, since most buttons borrow the command of
    // their entry.
    aggiornaPulsanti();
}

void MenuPrincipale::esegui(const QString& nome) {
    // Works on a copy, so the command stays whole even if it replaces its own registration while
    // it runs. A name without a command gives an empty function and is ignored.
    const auto gestore = gestori_.value(nome);
    if (gestore) Protetto(finestra_, gestore);
}

void MenuPrincipale::eseguiPulsante(const QString& chiave) {
    QAction* p = pulsanti_.value(chiave);
    const QString voce = p ? p->data().toString() : QString();
    // A button with a command of its own runs that; the others run their menu entry's.
    auto gestore = gestori_.value(chiave);
    // Example: a command registered as "dollaro" wins over that of "mnuVincita", whereas "zqv", if
    // it has none of its own, runs that of "mnusistem".
    if (!gestore && !voce.isEmpty()) gestore = gestori_.value(voce);
    if (!gestore) return;
    // The search-range panel keeps its menu entry off while it is shown.
    if (chiave == QLatin1String("intervallo"))
        if (QAction* a = perNome_.value(QStringLiteral("mnuIntervalloRicerca"))) a->setEnabled(false);
    // A failing toolbar command simply has no further effect.
    try {
        gestore();
    } catch (...) {
    }
}

// Recomputes the state of each button from gestori_, so it can be called at any time and as often
// as needed.
void MenuPrincipale::aggiornaPulsanti() {
    for (auto it = pulsanti_.cbegin(); it != pulsanti_.cend(); ++it) {
        const QString voce = it.value()->data().toString();
        // A button tied to an entry is judged by the entry's command, even where one is registered
        // under its own key. "zoom" has no entry and is judged by its key.
        const QString nome = voce.isEmpty() ? it.key() : voce;
        bool attivo = static_cast<bool>(gestori_.value(nome));
        if (seguonoLaVoce(it.key())) {
            QAction* a = perNome_.value(voce);
            // For "save" a command is not enough: the entry must be enabled too, so the button
            // goes off when the active document has nothing to offer the entry.
            attivo = attivo && a && a->isEnabled();
        }
        it.value()->setEnabled(attivo);
    }
}

// The child windows still open, in the order they were opened.
static QList<QMdiSubWindow*> finestreAperte(QMdiArea* area) {
    // Minimised windows count as open: isHidden() is false for them and true for windows that were
    // closed or hidden but still exist.
    QList<QMdiSubWindow*> aperte;
    for (QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder))
        if (!w->isHidden()) aperte.append(w);
    return aperte;
}

// Places just the minimised windows and leaves the others where they are.
void MenuPrincipale::disponiIcone() {
    // Minimised windows side by side along the bottom edge, a new row above when one
    // is full.
    const QRect spazio = area_->viewport()->rect();
    int x = 0;
    // The bottom edge of the current row, moved up as rows fill. Example: in an area of 500 by 400
    // with icons of 200 by 30, the first two go to (0, 370) and (200, 370); the third would end at
    // 600, so it goes to (0, 340).
    int base = spazio.height();
    for (QMdiSubWindow* w : finestreAperte(area_)) {
        if (!w->isMinimized()) continue;
        const QSize s = w->size();
        // The test for x > 0 keeps a window wider than the whole area in the row it is in;
        // otherwise it would leave an empty row below itself.
        if (x > 0 && x + s.width() > spazio.width()) {
            x = 0;
            base -= s.height();
        }
        w->move(x, base - s.height());
        x += s.width();
    }
}

// Every window of the program open but the main window, in the order they opened: the work
// area's windows (their frames) and the windows of their own (the guide, the about box, the
// magnifier), each of which the window manager minimises alone.
static QList<QWidget*> finestreDelProgramma(QMdiArea* area, QWidget* principale) {
    // Joins two lists that are each gathered on their own; the sort by NumeroApertura then mixes
    // them into one order. It is stable, so windows with equal numbers keep the order in which
    // they were gathered.
    QList<QWidget*> tutte;
    for (QMdiSubWindow* w : finestreAperte(area)) tutte << w;
    tutte << FinestreProprie(principale);
    std::stable_sort(tutte.begin(), tutte.end(),
                     [](const QWidget* a, const QWidget* b) { return NumeroApertura(a) < NumeroApertura(b); });
    return tutte;
}

void MenuPrincipale::riduciAdIcona() {
    const auto aperte = finestreDelProgramma(area_, finestra_);
    // Goes from the window opened last back to the first, over a list taken before any window
    // changes state.
    for (auto it = aperte.crbegin(); it != aperte.crend(); ++it) (*it)->showMinimized();
}

void MenuPrincipale::ripristinaFinestre() {
    // A restored window must not take over the maximised state of another one.
    const bool opzione = area_->testOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
    const auto aperte = finestreDelProgramma(area_, finestra_);
    // Same direction as riduciAdIcona(): the window opened last comes back first. Windows that are
    // not minimised are left alone, so a maximised one is not shrunk by showNormal().
    for (auto it = aperte.crbegin(); it != aperte.crend(); ++it)
        if ((*it)->isMinimized()) (*it)->showNormal();
    // Puts back the value found at the start and not a fixed one, as the area may have been set
    // either way.
    area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, opzione);
}

void MenuPrincipale::arrangiaFinestre() {
    area_->cascadeSubWindows();
    // The cascade moves the windows but leaves their stacking as it was: a window in front
    // of those placed after it could hide one of them wholly. Each goes in front of those
    // before it in the cascade (top left first), the last one on top and active.
    QList<QMdiSubWindow*> ordine;
    // Hidden and minimised windows are left out, so they are neither raised nor made active.
    for (QMdiSubWindow* w : area_->subWindowList(area_->activationOrder()))
        if (!w->isHidden() && !w->isMinimized()) ordine << w;
    std::stable_sort(ordine.begin(), ordine.end(), [](const QMdiSubWindow* a, const QMdiSubWindow* b) {
        // Top to bottom, and left to right at equal height: windows at (0, 0), (30, 25) and (60,
        // 50) are raised in that order, and the one at (60, 50) ends on top.
        return a->y() < b->y() || (a->y() == b->y() && a->x() < b->x());
    });
    // last() needs at least one element; with no window to arrange the work ends here.
    if (ordine.isEmpty()) return;
    // Activation comes before the raising, so that the loop below has the last word on the
    // stacking.
    area_->setActiveSubWindow(ordine.last());
    for (QMdiSubWindow* w : ordine) w->raise();
}

void MenuPrincipale::chiudiFinestre() {
    // Sent while the windows are still open, so that listeners can act before the first one
    // closes.
    emit primaDiChiudereFinestre();
    // Each window gets a close event and may refuse it, so some can still be open afterwards.
    area_->closeAllSubWindows();
    // Progress windows, dialogs and other windows of the program outside the frame.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Skips the main window, whose closing would end the session, as well as windows not on
        // screen and menus, among them the one this command may have been chosen from.
        if (w == finestra_ || !w->isVisible() || qobject_cast<QMenu*>(w)) continue;
        const Qt::WindowType tipo = w->windowType();
        // Limits the closing to real windows: popups, tooltips and splash screens are top-level
        // widgets too, but have other types.
        if (tipo == Qt::Window || tipo == Qt::Dialog || tipo == Qt::Tool) w->close();
    }
    // Sent in any case, even if a window refused to close; a listener must not take it as proof
    // that none is left.
    emit finestreChiuse();
}

void MenuPrincipale::commutaBarraStrumenti() {
    disponiIcone();
    // The new state is the opposite of the present one. isHidden() tells whether the toolbar
    // itself was hidden; isVisible() would also be false while the main window is not shown.
    const bool visibile = barra_->isHidden();
    barra_->setVisible(visibile);
    // A click has already turned the check mark, but a call from elsewhere has not; setting it
    // outright is right in both cases.
    if (QAction* a = perNome_.value(QStringLiteral("mnuBarraStrumenti"))) a->setChecked(visibile);
    emit barraStrumentiCommutata(visibile);
}

void MenuPrincipale::aggiornaElencoFinestre() {
    QMenu* file = menu_.value(QStringLiteral("mnuFile"));
    // The entries and the separator of the last listing go first, so that the list never appears
    // twice. as_const keeps the loop from detaching the list.
    for (QAction* a : std::as_const(elencoFinestre_)) {
        file->removeAction(a);
        // Deleted later, as the signal of one of these entries may still be on its way.
        a->deleteLater();
    }
    elencoFinestre_.clear();

    const auto aperte = finestreAperte(area_);
    // Without open windows no separator is added either, and the File menu ends with its fixed
    // entries.
    if (aperte.isEmpty()) return;
    elencoFinestre_.append(file->addSeparator());
    int n = 0;
    for (QMdiSubWindow* w : aperte) {
        ++n;
        QString titolo = w->windowTitle();
        // A title is shown as it is; a single "&" in it would turn into a shortcut mark and
        // compete with the number's.
        titolo.replace(QLatin1Char('&'), QLatin1String("&&"));
        // The first nine windows get their digit as a shortcut: window 3 titled "R&D" becomes "&3
        // R&&D". From the tenth on the number is plain, since a shortcut is a single character.
        const QString testo =
            (n <= 9 ? QStringLiteral("&%1 ").arg(n) : QStringLiteral("%1 ").arg(n)) + titolo;
        QAction* a = file->addAction(testo);
        a->setCheckable(true);
        // Ticks the window that is active at this moment; the mark is not kept up afterwards, as
        // the next opening of the menu makes the entries anew.
        a->setChecked(w == area_->activeSubWindow());
        // Becomes null by itself if the window is destroyed while its entry still exists; the
        // command then does nothing.
        QPointer<QMdiSubWindow> bersaglio(w);
        connect(a, &QAction::triggered, this, [this, bersaglio] {
            if (!bersaglio) return;
            // A minimised window has to be given back its size first, since making it active alone
            // would leave it an icon.
            if (bersaglio->isMinimized()) bersaglio->showNormal();
            area_->setActiveSubWindow(bersaglio);
        });
        elencoFinestre_.append(a);
    }
}

// The result of the call is not looked at, so a failure gives no message. QUrl encodes the space
// in the subject by itself.
void MenuPrincipale::scriviPosta() {
    // The desktop's mail program starts a message to the maker; without one nothing happens.
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("mailto:") + IndirizzoPosta + QStringLiteral("?subject=Richiesta informazioni")));
}

}  // namespace qnui
