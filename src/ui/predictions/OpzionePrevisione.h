#pragma once
// "Opzioni Archiviazione...": the small dialog through which a prediction is saved.
// One class serves every use: the fast prediction (to the series archive or to the
// prediction archive), a series of the series window saved as a dated prediction
// (with a date picker and a wheel choice) and the full prediction window. Each use
// gives its buttons; a button runs its action and closes the dialog.
//
// The saves themselves live here too, so that every window saves the same way.

#include <QDate>
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "predictions/ValoriPrevisione.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;

namespace qnui {

class Ospite;

class OpzionePrevisione : public QDialog {
    Q_OBJECT
public:
    struct Pulsante {
        int indice;                    // Command1(indice)
        QString testo;
        std::function<void()> azione;  // nothing for a button that only closes
    };
    // conDataERuota: the frames "Inserisci Data:" and "Selezione Ruota" above the buttons.
    OpzionePrevisione(QWidget* padre, const std::vector<Pulsante>& pulsanti, bool conDataERuota);

    // Command1(indice), or nullptr.
    QPushButton* Command1(int indice) const;
    QDateEdit* text1 = nullptr;   // today's date at opening
    QComboBox* Combo4 = nullptr;  // "Bari" .. "Venezia", "Tutte"; "Tutte" at opening
    QGroupBox* Frame8 = nullptr;
    QGroupBox* Frame2 = nullptr;

    qn::Data dataScelta() const;
    int ruotaScelta() const;  // 1..11

private:
    std::vector<std::pair<int, QPushButton*>> pulsanti_;
};

// The buttons of the fast prediction's dialog and of the dated-series dialog.
// OpzionePrevisione: "Salva In Archivio Serie", "Salva In Archivio Previsioni", "Annullla".
void MostraOpzionePrevisione(Ospite* principale, const qn::PrevisioneFast& previsione);
// OpzionePrevisione3: the date and the wheel, "Salva In Archivio Previsioni", "Annullla";
// `serie` is the series composed in the series window (numbers separated by blanks).
void MostraOpzionePrevisione3(Ospite* principale, QWidget* padre, const QString& serie);

// The saves, with their messages. False when nothing was written.
// Records appended to the prediction archive, series to the series archive.
bool SalvaInArchivioPrevisioni(Ospite* principale, const std::vector<qn::RecordPrevisione>& record);
bool SalvaInArchivioSerie(Ospite* principale, const std::vector<qn::RecordSerie>& serie);
bool SalvaPrevInArchivio(Ospite* principale, const qn::PrevisioneFast& previsione);
bool SalvaPrevInArchivioSerie(Ospite* principale, const qn::PrevisioneFast& previsione);
bool SalvaPrevisionePersonale(Ospite* principale, const qn::Data& data, int ruota, const QString& serie);

}  // namespace qnui
