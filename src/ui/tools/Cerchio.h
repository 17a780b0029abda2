#pragma once
// "Cerchio Ciclometrico": the numbers of a wheel in the last draw of the search range, or
// numbers typed by the user, joined on the circle of the ninety numbers, with their
// diametrals and distances; the figure can be rotated one step either way.

#include <QFont>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

#include "archive/Record.h"
#include "tools/Cerchio.h"
#include "ui/app/FinestraFiglia.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qnui {

class Cerchio : public FinestraFiglia {
    Q_OBJECT
public:
    explicit Cerchio(Ospite* principale);

    // Takes the last draw of the range (unless manual entry is on) into the window's own copy.
    void PrelevaDate(int inizio, int fine) override;
    void Command1_Click();  // "Traccia"
    void Ruota(int passo);  // the two rotation buttons
    void Check5_Click();
    // The drawing the window shows, as commands in twips.
    const qn::Disegno& disegno() const { return disegno_; }
    // A text of the drawing as the window paints it: laid in `zona` with `allineamento`,
    // in `carattere`.
    struct TestoDisegnato {
        QRect zona;
        int allineamento = 0;
        QFont carattere;
        QString testo;
    };
    std::vector<TestoDisegnato> testiDisegnati() const;

    QGroupBox* Frame1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Disegna Tracce sul cerchio"
    QPushButton* Command2 = nullptr;  // "Chiudi Finestra"
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;  // "Ruota elementi a sinistra"
    QPushButton* Command5 = nullptr;  // "Ruota elementi a destra"
    std::array<QRadioButton*, 10> Option1{};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;  // "Inserimento manuale attivato"
    QLabel* Label3 = nullptr;
    QLineEdit* text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check5 = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    qn::OpzioniCerchio opzioni() const;
    int ruotaScelta() const;
    void PrelevaNumeri(int k);
    void mostraNumeri();
    bool manuale(std::vector<int>& numeri);
    void disegnaManuale(const std::vector<int>& numeri);
    void svuota();

    qn::RecordEstrazione estrazione_{};  // the window's own copy of the draw it shows
    // The five numbers, their distances, diametrals and diametral distances: 0 until a wheel
    // is loaded or the numbers are rotated.
    qn::ListeCerchio liste_{std::vector<int>(5, 0), std::vector<int>(5, 0), std::vector<int>(5, 0),
                            std::vector<int>(5, 0)};
    qn::Disegno disegno_;
};

Cerchio* ApriCerchio(Ospite* principale);

}  // namespace qnui
