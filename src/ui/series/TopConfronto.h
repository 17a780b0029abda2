#pragma once
// The long-list comparison "Da Estratto a Cinquina": the quintuples, quadruples, triples
// and pairs of the four top-delay files and the most delayed single numbers, side by side;
// a row compared with every other row, or the clipboard's numbers with every row; the
// chosen row opened in a series window or stored; the best-series finder over the lists.

#include <QDialog>
#include <array>
#include <memory>

#include "series/ConfrontoLunghette.h"
#include "ui/app/FinestraFiglia.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace qnui {

class FlexGrid;

class TopConfronto : public FinestraFiglia {
    Q_OBJECT
public:
    explicit TopConfronto(Ospite* principale);

    std::array<FlexGrid*, qn::NumeroListeTop> MSFlexGrid1{};
    QPushButton* Command1 = nullptr;  // "Chiudi"
    QPushButton* Command2 = nullptr;  // help
    QPushButton* Command3 = nullptr;  // "Confronta"
    QPushButton* Command5 = nullptr;  // "Confronta con Appunti"
    QPushButton* Command6 = nullptr;  // "Elabora Serie"
    QPushButton* Command7 = nullptr;  // "Salva Serie"
    QPushButton* Command8 = nullptr;  // "Trova Migliore"

    const qn::ConfrontoTop& confronto() const { return *confronto_; }

    void CaricaLunghette();
    void MSFlexGrid1_Click(int griglia, int riga, int colonna);
    void Command3_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ImpostaForm();
    void dipingi();
    bool selezioneOMessaggio();

    std::unique_ptr<qn::ConfrontoTop> confronto_;
};

TopConfronto* ApriTopConfronto(Ospite* principale);

// The best-series finder, modal over the comparison window.
class TrovaMigliore : public QDialog {
    Q_OBJECT
public:
    TrovaMigliore(TopConfronto* confronto, Ospite* principale);

    std::array<QRadioButton*, 4> Option1{};
    QPushButton* Command1 = nullptr;  // "Chiudi"
    QPushButton* Command2 = nullptr;  // "Elabora"
    QPushButton* Command4 = nullptr;  // "Salva Serie"
    FlexGrid* MSFlexGrid1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label2 = nullptr;

    void ScriviGrid(int g);
    void TrovaSerieMigliore(int g);
    void SalvaInArchivio();
    void MSFlexGrid1_Click(int riga);

private:
    TopConfronto* confronto_;
    Ospite* principale_;
    std::vector<qn::RigaMigliore> righe_;  // the ranking shown
    std::string titolo_;                   // the heading of its first column
};

}  // namespace qnui
