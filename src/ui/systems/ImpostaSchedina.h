#pragma once
// "Importa Schedina": a guide to importing a scanned play ticket. The user loads a JPG
// or BMP image of the ticket, which the window stretches over its picture, and clicks on
// the picture to put calibration dots on it, helped by an urn of the numbers 1 to 90 and
// a written procedure. The ticket type, the sizes, the number of rows and "Salva
// Impostazioni" are there for the procedure only: nothing is recorded or saved, and the
// ticket printers place their marks by their own geometry.

#include <QPointF>
#include <QString>
#include <array>

#include "ui/app/FinestraFiglia.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qnui {

class Figura;

class ImpostaSchedina : public FinestraFiglia {
    Q_OBJECT
public:
    explicit ImpostaSchedina(Ospite* principale);

    // "Preleva Schedina": the open dialog, then CaricaImmagine with the file chosen.
    void Command1_Click();
    // Takes the image at `percorso` (empty: the dialog was cancelled): the picture and
    // its dots go, then the image is drawn stretched over the picture. A file that
    // cannot be read as an image says nothing: the picture stays empty and no ticket
    // counts as loaded. True when the image was loaded.
    bool CaricaImmagine(const QString& percorso);
    // "Cancella Punti": the dots go, the urn shows 1 to 90 again, the image stays.
    void Command4_Click();
    // A click on the picture: an 8-pixel black dot there, once a ticket is loaded.
    void Picture1_Click(QPointF unita);

    bool SchedinaCaricata() const { return caricata_; }

    Figura* Picture1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Preleva Schedina"
    std::array<QRadioButton*, 3> Option1{};  // "Lotto", "10eLotto", "Superenalotto"
    QLineEdit* Text1 = nullptr;       // width in millimetres
    QLineEdit* Text2 = nullptr;       // height in millimetres
    QPushButton* Command2 = nullptr;  // "Salva Impostazioni"
    QPushButton* Command3 = nullptr;  // "Chiudi"
    std::array<QLineEdit*, 90> Text3{};  // the urn
    QComboBox* Combo1 = nullptr;      // "Quante righe:"
    QPushButton* Command4 = nullptr;  // "Cancella Punti"
    QPlainTextEdit* Text4 = nullptr;  // the procedure

protected:
    void primaApertura() override;

private:
    bool leggi(const QString& percorso, bool avvisa);

    bool caricata_ = false;
    QString percorso_;
};

// Shows the single "Importa Schedina" window.
ImpostaSchedina* ApriImpostaSchedina(Ospite* principale);

}  // namespace qnui
