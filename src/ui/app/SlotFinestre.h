#pragma once
// Windows that can be open several times at once, each in a numbered slot: user tables,
// SuperEnalotto system builders and 10eLotto system builders (each builder with one
// condition window of every kind). A window's slot number is its identity: it is kept in
// the window's "Tag" property as decimal text, the builders' captions end with it, and the
// slot is marked free again when the window is destroyed.
//
// Condition windows are created for their own builder and receive it when created, so a
// condition always goes back to the builder that opened it, whichever window is active.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "common/Slot.h"

class QMdiArea;

namespace qnui {

// Creates the main window of a slot (a builder or a user table).
using FabbricaFinestra = std::function<QWidget*(int slot)>;
// Creates a condition window of slot `slot` for the builder `sistema`.
using FabbricaCondizione = std::function<QWidget*(int slot, QWidget* sistema)>;

// The two families of system builders (their slot tables and captions are a table in
// the same order).
enum class FamigliaSistemi { Super, Dieci };

// Slot number kept in a window's "Tag" property; 0 when it has none.
int TagFinestra(const QObject* finestra);
void ImpostaTag(QObject* finestra, int slot);

class SlotFinestre : public QObject {
    Q_OBJECT
public:
    explicit SlotFinestre(QObject* genitore = nullptr);

    // The slot tables of the program (created on first use, owned by the application).
    static SlotFinestre* Condivise();

    qn::SlotFinestre<QPointer<QWidget>>& Tabelle() { return slot_; }
    const qn::SlotFinestre<QPointer<QWidget>>& Tabelle() const { return slot_; }

    // Opens a new builder of the family in a new slot, captioned with the family's
    // caption and the slot, its condition windows from `condizioni` (see below).
    int CreaSistema(FamigliaSistemi famiglia, QMdiArea* area, const FabbricaFinestra& sistema,
                    const std::vector<FabbricaCondizione>& condizioni);
    // Opens a new SuperEnalotto builder in a new slot: the builder gets Tag = slot and the
    // caption "Sistema Superenalotto " followed by the slot and is shown in `area`; then the
    // condition windows are created from `condizioni` in the order sum, groups, consecutive,
    // even/odd, presences, get the same Tag and stay hidden until the builder shows them.
    // Returns the slot, 0 when the builder could not be created (the slot is free again).
    int CreaSistemaSuper(QMdiArea* area, const FabbricaFinestra& sistema,
                         const std::vector<FabbricaCondizione>& condizioni);
    // The same for 10eLotto: caption "Sistema 10eLotto " followed by the slot; conditions
    // groups, consecutive, even/odd, presences.
    int CreaSistemaDieci(QMdiArea* area, const FabbricaFinestra& sistema,
                         const std::vector<FabbricaCondizione>& condizioni);
    // Opens a user-table window in a new slot (Tag = slot; the window sets its own caption).
    int ApriTabella(QMdiArea* area, const FabbricaFinestra& tabella);

    // Opens a builder of the family in a new slot (Tag = slot) with no caption and no
    // condition windows: a builder opened on a saved system takes the file's name as
    // caption and creates each condition window when it first uses it. Returns the slot,
    // 0 when the builder could not be created.
    int ApriSistema(FamigliaSistemi famiglia, QMdiArea* area, const FabbricaFinestra& sistema);
    // The builder of a slot, and its condition window of table `tabella` (1.., in the
    // family's order); null when there is none.
    QWidget* Sistema(FamigliaSistemi famiglia, int slot) const;
    QWidget* Condizione(FamigliaSistemi famiglia, std::size_t tabella, int slot) const;
    // Puts `finestra` into the slot's entry of table `tabella` (Tag = slot).
    void ImpostaCondizione(FamigliaSistemi famiglia, std::size_t tabella, int slot, QWidget* finestra);
    // The slot of the builder of the family activated last; 0 after any of them closes.
    int SistemaAttivo(FamigliaSistemi famiglia) const;
    void ImpostaSistemaAttivo(FamigliaSistemi famiglia, int slot);

    QWidget* SistemaSuper(int slot) const;
    QWidget* CondizioneSuper(qn::CondizioneSuper tipo, int slot) const;
    QWidget* SistemaDieci(int slot) const;
    QWidget* CondizioneDieci(qn::CondizioneDieci tipo, int slot) const;
    QWidget* Tabella(int slot) const;

private:
    int apri(qn::FamigliaSlot<QPointer<QWidget>>& famiglia, QMdiArea* area, const FabbricaFinestra& fabbrica,
             const QString& didascalia, const std::vector<FabbricaCondizione>& condizioni);

    qn::FamigliaSlot<QPointer<QWidget>>& famiglia(FamigliaSistemi f);
    const qn::FamigliaSlot<QPointer<QWidget>>& famiglia(FamigliaSistemi f) const;

    qn::SlotFinestre<QPointer<QWidget>> slot_;
    std::array<int, 2> attivo_{0, 0};   // by FamigliaSistemi
};

}  // namespace qnui
