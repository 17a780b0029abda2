/*
 * Lets the user move the exported tables between two lists and make the second one the new content
 * of the tables file and of the menu. Form_Load fills List1 from the menu; the middle buttons move
 * items through Sposta, so a table stands in one list at a time and nothing is stored until
 * "Salva". Command3_Click then asks, has ModificaFileTabelle rewrite the file and rebuilds the
 * menu after that, so a failed write leaves the menu as it was. With List2 empty it removes the
 * file instead.
 */
#include "ui/usertables/OrganizzaTabelle.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <filesystem>
#include <system_error>

#include "common/File.h"
#include "ui/app/MenuDinamici.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/services/Guida.h"
#include "ui/usertables/ServiziTabelle.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/IconaGuida.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/Stringhe.h"
#include "usertables/TabelleUtente.h"

namespace qnui {

namespace {

const QString MessaggioNonSalvate = QStringLiteral("Impossibile salvare le tabelle organizzate");

// takeItem gives the item up without deleting it, and addItem hands it to the other list, which
// then owns it. The item lands at the end; a row outside the list gives null and moves nothing.
void Sposta(QListWidget* da, int riga, QListWidget* a) {
    if (QListWidgetItem* v = da->takeItem(riga)) a->addItem(v);
}

}  // namespace

OrganizzaTabelle::OrganizzaTabelle(Ospite* principale) : FinestraFiglia(principale, QStringLiteral("mnuTabella_0"), QString()) {
    intitola(QStringLiteral("OrganizzaTabelle"), QStringLiteral("Organizza Tabelle Utente"));

    auto* attive = Cornice(this, QStringLiteral("Tabelle Attive"), 120, 120, 3255, 3615);
    List1 = new QListWidget(attive);
    List1->setObjectName(QStringLiteral("List1"));
    Posa(List1, 120, 300, 3015, 3195);
    auto* nuove = Cornice(this, QStringLiteral("Organizza Tabelle"), 5280, 120, 3255, 3615);
    List2 = new QListWidget(nuove);
    List2->setObjectName(QStringLiteral("List2"));
    Posa(List2, 120, 300, 3015, 3195);

    struct Voce {
        int indice;
        const char* testo;
        const char* suggerimento;
        int x, y;
    };
    // indice is the place in Command and the number in the object's name. The connections and the
    // icon below rely on it, so an entry can change its place in this table but not its number.
    const Voce voci[] = {
        {7, "Tutte", "Aggiungi tutte le tabelle attive", 3555, 600},
        {5, "Aggiungi", "Aggiungi tabella attiva al listato", 3555, 1080},
        {6, "Rimuovi", "Elimina tabella dal listato", 3555, 1560},
        {4, "Cancella Listato", "Ripulisci listato Organizza Tabelle", 3555, 2040},
        {3, "Salva", "Salva il Listato nel menu", 3555, 2880},
        {2, "", "Guida in Linea", 120, 3900},
        {1, "Chiudi", "Chiudi Finestra", 1620, 3900},
    };
    for (const Voce& v : voci) {
        auto* b = Pulsante(this, QString::fromUtf8(v.testo), QString::fromUtf8(v.suggerimento), v.x, v.y,
                           v.indice <= 2 ? 1335 : 1575, 375);
        b->setObjectName(QStringLiteral("Command%1").arg(v.indice));
        Command[std::size_t(v.indice)] = b;
    }
    Command[2]->setIcon(IconaGuida());
    connect(Command[1], &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command1_Click(); }); });
    connect(Command[2], &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command2_Click(); }); });
    connect(Command[3], &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command3_Click(); }); });
    connect(Command[4], &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command4_Click(); }); });
    connect(Command[5], &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command5_Click(); }); });
    connect(Command[6], &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command6_Click(); }); });
    connect(Command[7], &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command7_Click(); }); });
    Form_Load();
}

void OrganizzaTabelle::primaApertura() {
    AdattaAlTesto(this);
    // Measured after the texts have grown, so the fixed size leaves 120 twips beyond the outermost
    // controls.
    setFixedSize(childrenRect().right() + 1 + px(120), childrenRect().bottom() + 1 + px(120));
    adattaSottofinestra();
}

void OrganizzaTabelle::Form_Load() {
    List1->clear();
    List2->clear();
    MenuPrincipale* menu = principale()->menuPrincipale();
    const int n = NumeroTabelleMenu(menu);
    // The tables start at menu entry 2: with n = 3 this reads entries 2, 3 and 4.
    for (int i = 2; i < 2 + n; ++i) List1->addItem(NomeTabella(menu, i));
}

void OrganizzaTabelle::Command1_Click() { chiudiFinestra(); }

void OrganizzaTabelle::Command2_Click() { ApriGuidaFinestra(this); }

// Takes row 0 each time, so the tables keep their order and follow those already in List2.
void OrganizzaTabelle::Command7_Click() {
    if (List1->count() == 0) {
        MostraMessaggio(this, QStringLiteral("Non sono presenti Tabelle attive"), QMessageBox::Information);
        return;
    }
    while (List1->count() > 0) Sposta(List1, 0, List2);
}

void OrganizzaTabelle::Command5_Click() {
    const int riga = List1->currentRow();
    // An item can be current without being selected, and currentRow is -1 when there is none; both
    // count as no choice.
    if (riga < 0 || !List1->item(riga)->isSelected()) {
        MostraMessaggio(this, QStringLiteral("Selezionare una tabella dal listato Tabelle attive"), QMessageBox::Information);
        return;
    }
    Sposta(List1, riga, List2);
}

void OrganizzaTabelle::Command6_Click() {
    if (List2->count() == 0) {
        MostraMessaggio(this, QStringLiteral("Non sono presenti tabelle da rimuovere nel listato Organizza Tabelle"),
                        QMessageBox::Information);
        return;
    }
    const int riga = List2->currentRow();
    if (riga < 0 || !List2->item(riga)->isSelected()) {
        MostraMessaggio(this, QStringLiteral("Selezionare una tabella dal listato Organizza Tabelle"), QMessageBox::Information);
        return;
    }
    // The table goes to the end of List1, not back to its former place.
    Sposta(List2, riga, List1);
}

void OrganizzaTabelle::Command4_Click() {
    while (List2->count() > 0) Sposta(List2, 0, List1);
}

void OrganizzaTabelle::Command3_Click() {
    const std::string percorso = sessione().percorsoFile(qn::FileTabelle);
    if (List2->count() == 0) {
        if (!ChiediSiNo(this,
                        QStringLiteral("Il listato Organizza Tabelle è vuoto\n"
                                       "Vuoi eliminare tutte le Tabelle presenti dal menu Tabelle Utente ?"),
                        QMessageBox::NoIcon))
            return;
        // A file that is already gone sets no error, so that case passes for a deletion.
        std::error_code ec;
        std::filesystem::remove(percorso, ec);
        if (ec) {
            MostraErrore(this, MessaggioNonSalvate + QLatin1Char('\n') + QString::fromStdString(ec.message()));
            return;
        }
        // List1 may still show tables that were just deleted.
        List1->clear();
        ImpostaMenuTabelle(principale(), {});
        MostraMessaggio(this, QStringLiteral("Tutte le Tabelle sono state eliminate"), QMessageBox::Information);
        return;
    }
    if (!ChiediSiNo(this, QStringLiteral("Vuoi organizzare le tabelle in\nbase al listato Organizza Tabelle?"),
                    QMessageBox::NoIcon))
        return;
    // The file comes first: on false the message has been shown and the menu is left alone.
    if (!ModificaFileTabelle()) return;
    // The menu holds the list as it stands: one entry per item, a name the file lacks too.
    QStringList nomi;
    for (int i = 0; i < List2->count(); ++i) nomi << List2->item(i)->text();
    ImpostaMenuTabelle(principale(), nomi);
    MostraMessaggio(this, QStringLiteral("Le tabelle sono state organizzate"), QMessageBox::Information);
}

// Called with List2 not empty, which front() below depends on: with no names, 0 == 0 would take
// that branch.
bool OrganizzaTabelle::ModificaFileTabelle() {
    const std::string percorso = sessione().percorsoFile(qn::FileTabelle);
    std::vector<std::string> nomi;
    for (int i = 0; i < List2->count(); ++i) nomi.push_back(u8(List2->item(i)->text()));
    try {
        // Of three names with one missing, 1 differs from 3 and the other two are written. A
        // failed read or replacement throws and ends in the catch, so true is returned after a
        // completed replacement.
        const auto r = qn::RiorganizzaTabelle(qn::LeggiTutto(percorso), nomi);
        // A listed table the file no longer holds adds nothing to it. When none of them is
        // left in the file the file stays whole.
        if (r.mancanti.size() == nomi.size()) {
            MostraErrore(this, MessaggioNonSalvate + QStringLiteral("\nTabella non presente nel file: ") +
                                   qs(r.mancanti.front()));
            return false;
        }
        // avviso comes with a replacement that succeeded, so it is shown without turning the
        // result into false.
        AvvisaPuliziaRimandata(this, qn::SostituisciFile(percorso, r.testo).avviso);
    } catch (const std::exception& e) {
        MostraErrore(this, TestoScritturaFallita(e, MessaggioNonSalvate));
        return false;
    }
    return true;
}

}  // namespace qnui
