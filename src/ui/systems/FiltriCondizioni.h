#pragma once
// The condition dialogs of "Sistemi Ridotti Lotto": "Presenze" (the chosen numbers, of
// which a column must hold one), "Pari/Dispari" and "Consecutivi" (the counts of even
// and odd numbers, or of consecutive pairs, a column may have). Each is preset from the
// builder, lets the user choose values and tick "Attiva", and on "OK" hands the choice
// to the builder, which keeps the condition. They are not modal: while one is open the
// main window, and with it the builder, is disabled, and the program's windows of their own
// (the guide, the about box, the magnifier) stay usable. "Annulla", or closing otherwise,
// changes nothing.

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>
#include <vector>

#include "systems/CondizioniLotto.h"

class QCheckBox;
class QPushButton;

namespace qnui {

class Condizionati;
class FlexGrid;

// Shows a dialog of the builder over the main window of `principale`, which stays disabled
// until the dialog closes, whatever closes it; the dialog goes when it closes.
void MostraSopraLaPrincipale(QDialog* dialogo, QWidget* principale);
// Shows a condition dialog so, its frame 1500 twips from the top of the screen, centred
// across it.
void MostraFiltro(QDialog* dialogo, QWidget* principale);
// Makes every text of a dialog of the builder fit, the dialog growing with its controls.
void AdattaDialogo(QDialog* dialogo);

class FiltroPresenze : public QDialog {
    Q_OBJECT
public:
    // `elementi`: the chosen numbers, ascending; the cells of the numbers the builder's
    // presence table holds start chosen.
    FiltroPresenze(Condizionati* finestra, const std::vector<uint8_t>& elementi, const qn::CondizioniLotto& condizioni);

    // A click on the grid: the cell clicked, the first number for the heading.
    void MSFlexGrid1_Click(int riga, int colonna);
    // "Ok": refuses no chosen number with "Attiva" ticked; otherwise hands over and closes.
    void Command1_Click();
    // The numbers chosen (green), in grid order.
    std::vector<uint8_t> Scelti() const;

    FlexGrid* MSFlexGrid1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Ok"
    QPushButton* Command2 = nullptr;  // "Annulla"
    QCheckBox* Check1 = nullptr;      // "Attiva"

private:
    QPointer<Condizionati> finestra_;
    std::vector<uint8_t> elementi_;
};

// A dialog of counts 0 to 5: one or two rows of six buttons, red while chosen.
class FiltroConteggi : public QDialog {
    Q_OBJECT
public:
    std::array<std::array<QPushButton*, qn::ConteggiCondizione>, 2> Conteggi{};  // Command1, Command2
    QCheckBox* Check1 = nullptr;      // "Attiva"
    QPushButton* Command3 = nullptr;  // "Annulla"
    QPushButton* Command4 = nullptr;  // "OK"

    bool Scelto(int riga, int k) const { return scelti_[std::size_t(riga)][std::size_t(k)]; }
    qn::TabellaConteggi Scelte(int riga) const { return scelti_[std::size_t(riga)]; }
    // A click on count k of a row: chosen becomes unchosen and the other way round.
    void Clic(int riga, int k);
    // "OK": remembers the counts chosen for the next opening; refuses no count chosen
    // with "Attiva" ticked, otherwise hands over and closes.
    void Command4_Click();

protected:
    struct Riga {
        const char* titolo;
        int alto;  // twips
    };
    FiltroConteggi(Condizionati* finestra, const QString& titolo, std::initializer_list<Riga> righe, int altoPulsanti,
                   int sinistraAttiva, int altoAttiva, const char* messaggio);
    // Chooses the counts of `tabella` in a row (the others are left as they are).
    void Segna(int riga, const qn::TabellaConteggi& tabella);
    virtual void Ricorda() = 0;       // the counts chosen, for the next opening
    virtual void PrendiInCarico() = 0;  // the builder's take-over

    QPointer<Condizionati> finestra_;

private:
    void colora(int riga, int k);

    int righe_;
    const char* messaggio_;
    std::array<qn::TabellaConteggi, 2> scelti_{};
};

class FiltroPariDispari : public FiltroConteggi {
    Q_OBJECT
public:
    // Red are the counts of the builder's tables and those red at the dialog's last OK.
    FiltroPariDispari(Condizionati* finestra, const qn::CondizioniLotto& condizioni, qn::MemoriaCondizioniLotto& memoria);

protected:
    void Ricorda() override;
    void PrendiInCarico() override;

private:
    qn::MemoriaCondizioniLotto& memoria_;
};

class FiltroConsecutivi : public FiltroConteggi {
    Q_OBJECT
public:
    FiltroConsecutivi(Condizionati* finestra, const qn::CondizioniLotto& condizioni, qn::MemoriaCondizioniLotto& memoria);

protected:
    void Ricorda() override;
    void PrendiInCarico() override;

private:
    qn::MemoriaCondizioniLotto& memoria_;
};

}  // namespace qnui
