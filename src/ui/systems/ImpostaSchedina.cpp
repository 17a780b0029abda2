#include "ui/systems/ImpostaSchedina.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/widgets/Controlli.h"
#include "ui/widgets/Figura.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"

namespace qnui {

namespace {

constexpr int LarghezzaFinestra = 18105, AltezzaFinestra = 7470;

const char* const Passi[] = {
    "1) Scansire la schedina a dimensioni reali e salvarla sul computer nel formato JPG o BMP",
    "2) Prelevare il file salvato cliccando sul tasto <Preleva Schedina>",
    "3) Impostare il tipo di schedina.",
    "4) Inserire dimensioni larghezza e altezza in mm senza utilizzare alcuna virgola",
    "( le dimensioni dell'immagine sono consultabili attraverso gli attributi del file scansito )",
    "5) Calibrazione dei punti per marcare la posizione dei numeri da 1 a 90   :",
};
constexpr int AltiPassi[] = {360, 840, 1320, 1800, 2055, 2520};

const char* const Procedura =
    "Selezionare la quantità di righe in cui sono disposti i 90 numeri. Esempio: se sono disposti in righe da 10 "
    "numeri, selezionare 9 "
    "e posizionarsi sul numero 1 dell'urna cliccandoci col mouse,successivamente cliccare sul numero corrispondente "
    "della schedina. "
    "Ripetere l'operazione col numeri finali di ogni riga. Esempio: se le righe sono 9 e pertanto su ogni riga ci "
    "sono 10 numeri, posizionarsi sul "
    "numero 10 dell'urna e poi selezionare il corrispondente sulla schedina.Procedere allo stesso modo con le "
    "restanti righe.Per annullare o ripetere"
    " la calibrazione,cliccare sul tasto <Cancella Punti>.";

// The urn's text boxes, in twips inside their frame.
constexpr int UrnaSinistra = 120, UrnaAlto = 240, UrnaLarghezza = 375, UrnaAltezza = 330, UrnaPassoRiga = 255;

}  // namespace

ImpostaSchedina::ImpostaSchedina(Ospite* principale) : FinestraFiglia(principale, QString(), QString()) {
    intitola(QStringLiteral("ImpostaSchedina"), QStringLiteral("Importa Schedina"));

    Picture1 = new Figura(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Posa(Picture1, 0, 0, 4455, 6975);
    Picture1->ImpostaScala(100, 200);

    Command1 = Pulsante(this, QStringLiteral("Preleva Schedina"), 5040, 240, 2175, 615);
    auto* tipo = Cornice(this, QStringLiteral("Tipo Schedina"), 5040, 1080, 2175, 1215);
    const char* tipi[] = {"Lotto", "10eLotto", "Superenalotto"};
    for (int i = 0; i < 3; ++i) {
        Option1[std::size_t(i)] = new QRadioButton(QString::fromLatin1(tipi[i]), tipo);
        Posa(Option1[std::size_t(i)], 240, 300 + 280 * i, 1800, 255);
    }
    Option1[0]->setChecked(true);
    auto* larghezza = Cornice(this, QStringLiteral("Inserisci Larghezza ( mm )"), 5040, 2520, 2175, 1215);
    Text1 = new QLineEdit(larghezza);
    Posa(Text1, 240, 480, 1695, 315);
    auto* altezza = Cornice(this, QStringLiteral("Inserisci Altezza ( mm )"), 5040, 3960, 2175, 1215);
    Text2 = new QLineEdit(altezza);
    Posa(Text2, 240, 480, 1695, 315);
    Command2 = Pulsante(this, QStringLiteral("Salva Impostazioni"), 5040, 5520, 2175, 615);
    Command3 = Pulsante(this, QStringLiteral("Chiudi"), 5040, 6480, 2175, 615);

    for (int i = 0; i < 6; ++i) {
        auto* l = Etichetta(this, QString::fromUtf8(Passi[i]), 7680, AltiPassi[i], LarghezzaFinestra - 7680 - 120, 255);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    }

    auto* urna = Cornice(this, QStringLiteral("URNA"), 7560, 3000, 3945, 2730);
    for (int i = 0; i < 90; ++i) {
        auto* t = new QLineEdit(QString::number(i + 1), urna);
        Nomina(t, "Text3", i);
        t->setAlignment(Qt::AlignCenter);
        Posa(t, UrnaSinistra + (UrnaLarghezza - 5) * (i % 10), UrnaAlto + UrnaPassoRiga * (i / 10), UrnaLarghezza,
             UrnaAltezza);
        Text3[std::size_t(i)] = t;
    }
    urna->resize(Text3[9]->geometry().right() + 1 + px(UrnaSinistra), urna->height());

    auto* righe = Cornice(this, QStringLiteral("Quante righe:"), 9960, 6360, 1455, 735);
    Combo1 = new QComboBox(righe);
    Posa(Combo1, 120, 300, 1215, 315);
    Combo1->addItems({QStringLiteral("06"), QStringLiteral("09"), QStringLiteral("10"), QStringLiteral("15")});
    Combo1->setCurrentIndex(1);
    Command4 = Pulsante(this, QStringLiteral("Cancella Punti"), 7560, 6480, 2175, 615);
    for (auto [c, n] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {Command1, "Command1"}, {Text1, "Text1"},   {Text2, "Text2"},   {Command2, "Command2"},
             {Command3, "Command3"}, {Combo1, "Combo1"}, {Command4, "Command4"}})
        Nomina(c, n);
    for (int i = 0; i < 3; ++i) Nomina(Option1[std::size_t(i)], "Option1", i);

    Text4 = new QPlainTextEdit(QString::fromUtf8(Procedura), this);
    Posa(Text4, 12000, 3120, 5895, 2895);
    Text4->setReadOnly(true);
    Nomina(Text4, "Text4");
    QPalette tavolozza = Text4->palette();
    tavolozza.setColor(QPalette::Base, tavolozza.color(QPalette::Button));
    Text4->setPalette(tavolozza);

    setFixedSize(px(LarghezzaFinestra), px(AltezzaFinestra));

    connect(Command1, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command1_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { chiudiFinestra(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command4_Click(); }); });
    connect(Picture1, &Figura::cliccato, this, [this](QPointF p) { Picture1_Click(p); });
}

void ImpostaSchedina::primaApertura() { adattaSottofinestra(); }

void ImpostaSchedina::Command1_Click() {
    QFileDialog dialogo(this, QStringLiteral("Preleva Schedina"), sessione().cartella());
    dialogo.setObjectName(QStringLiteral("CommonDialog1"));
    dialogo.setNameFilters({QStringLiteral("Files (*.jpg)"), QStringLiteral("Files (*.bmp)")});
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    const bool scelto = dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty();
    CaricaImmagine(scelto ? dialogo.selectedFiles().constFirst() : QString());
}

bool ImpostaSchedina::leggi(const QString& percorso, bool avvisa) {
    const QImage immagine = LeggiImmagine(percorso, true);
    if (immagine.isNull()) {
        if (avvisa)
            MostraMessaggio(this,
                            QStringLiteral("Impossibile leggere l'immagine \"") + QFileInfo(percorso).fileName() +
                                QStringLiteral("\": il file manca o non è un'immagine JPG o BMP leggibile."),
                            QMessageBox::Warning);
        return false;
    }
    Picture1->ImpostaImmagine(immagine);
    return true;
}

bool ImpostaSchedina::CaricaImmagine(const QString& percorso) {
    percorso_ = percorso;
    Picture1->Cls();
    Picture1->ImpostaImmagine(QImage());
    // Whatever fails here says nothing: a cancelled dialog, a missing file, a file that
    // is no image leave the picture empty and no ticket loaded.
    caricata_ = !percorso.isEmpty() && leggi(percorso, false);
    return caricata_;
}

void ImpostaSchedina::Command4_Click() {
    Picture1->Cls();
    for (std::size_t i = 0; i < Text3.size(); ++i) Text3[i]->setText(QString::number(i + 1));
    if (caricata_ && !leggi(percorso_, true)) {
        // The file went away since it was loaded.
        Picture1->ImpostaImmagine(QImage());
        caricata_ = false;
    }
}

void ImpostaSchedina::Picture1_Click(QPointF unita) {
    if (caricata_) Picture1->PSet(unita, 8);
}

ImpostaSchedina* ApriImpostaSchedina(Ospite* principale) { return FinestraFiglia::Mostra<ImpostaSchedina>(principale); }

}  // namespace qnui
