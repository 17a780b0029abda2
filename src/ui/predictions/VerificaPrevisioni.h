#pragma once
// "Verifica Previsione": the prediction on show in the full prediction window checked
// against the draws after a first draw H1 (its base draw at opening) up to a last draw
// H2 (the last of the archive at opening), as a report that can be printed. The window
// is modal: the rest of the program waits until it closes.

#include <QDialog>
#include <memory>
#include <string>

#include "archive/Istantanea.h"
#include "predictions/PrevisioneStatistica.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace qnui {

class Ospite;
class Stampante;
class VistaRighe;

class VerificaPrevisioni : public QDialog {
    Q_OBJECT
public:
    VerificaPrevisioni(Ospite* principale, std::shared_ptr<const qn::Istantanea> archivio);

    // Opens the window over the main window for `previsione`.
    static VerificaPrevisioni* Mostra(Ospite* principale, std::shared_ptr<const qn::Istantanea> archivio,
                                      const qn::PrevisioneStatistica& previsione);

    // Takes the prediction over; the draw bars start on its base draw and the last draw.
    void PrendiDati(const qn::PrevisioneStatistica& previsione);

    QGroupBox* Frame3 = nullptr;  // "Estrazione Previsione"
    QScrollBar* HScroll1 = nullptr;
    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;  // "Estrazione Finale"
    QScrollBar* HScroll2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;  // "Estrazioni:"
    QLabel* Label4 = nullptr;  // H2 − H1
    VistaRighe* RichTextBox1 = nullptr;
    QPushButton* Command2 = nullptr;  // "Elabora"
    QPushButton* Command3 = nullptr;  // "Stampa"
    QPushButton* Command1 = nullptr;  // "Chiudi"

    void Command2_Click();
    void Command3_Click();
    // The report on `st`, one line after the other, page after page. Throws on a
    // printer failure (the document is then dropped).
    void StampaSu(Stampante& st);
    const std::string& resoconto() const;

private:
    void barraCambiata(bool prima);

    std::shared_ptr<const qn::Istantanea> archivio_;
    qn::PrevisioneStatistica previsione_;
};

// Prints a text report line by line in a fixed-pitch font, starting a new page when the
// next line would not fit, and ends the document; a failure drops it and rethrows.
void StampaRigheResoconto(Stampante& st, const QString& testo);

}  // namespace qnui
