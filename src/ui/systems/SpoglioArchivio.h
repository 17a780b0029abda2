#pragma once
// "Spoglio ultime N colonne vincenti": how a developed system would have fared on the
// last N draws of the archive, draw by draw, on two pages: the classes reached by the
// system's numbers taken together ("Spoglio Pronostico") and how many developed columns
// reached each class ("Spoglio Reruderu"). The newest draw is in row 1, the oldest in row
// N. The builder computes the rows (systems/SpoglioOrtogonale.h) and hands them over; the
// window only lays them out. One window serves both builder members. It closes by "Chiudi"
// or by its frame; Esc leaves it open.

#include <QDialog>
#include <vector>

#include "systems/SpoglioOrtogonale.h"

class QPushButton;
class QKeyEvent;
class QTabWidget;

namespace qnui {

class FlexGrid;

class SpoglioArchivioFinestra : public QDialog {
    Q_OBJECT
public:
    SpoglioArchivioFinestra(QWidget* padre, const qn::MembroSpoglio& membro, int n,
                            const std::vector<qn::EstrazioneSpoglio>& estrazioni,
                            const std::vector<qn::RigaSpoglioArchivio>& righe);

    QTabWidget* SSTab1 = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr;  // the system's numbers as a whole
    FlexGrid* MSFlexGrid2 = nullptr;  // the developed columns
    QPushButton* Command1 = nullptr;  // "Chiudi"

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Carica(FlexGrid* g, const qn::TabellaCelle& t);
};

}  // namespace qnui
