/*
 * Opens builder and user-table windows into numbered slots and finds them again by slot number.
 * The opening calls end in apri, which takes a slot, has a factory make the main window, stores it
 * in table 0 of the slot family, shows it, and then fills the tables from 1 on with hidden
 * condition windows. Entries are QPointers, so a destroyed window reads back as null, and the main
 * window's destroyed signal gives the slot back.
 */
#include "ui/app/SlotFinestre.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <array>

#include "ui/app/FinestraFiglia.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

// What tells the builder families apart, by FamigliaSistemi: their slot table and the
// caption of a new builder (followed by its slot).
struct DatiFamiglia {
    qn::FamigliaSlot<QPointer<QWidget>> qn::SlotFinestre<QPointer<QWidget>>::*tabella;
    const char* didascalia;
};

// Indexed by Indice(f), so the entries must stay in the order of the FamigliaSistemi enumerators.
// The trailing space separates the caption from the number that apri appends, as in "Sistema
// 10eLotto 2".
const std::array<DatiFamiglia, 2> Famiglie{{
    {&qn::SlotFinestre<QPointer<QWidget>>::SistemiSuper, "Sistema Superenalotto "},
    {&qn::SlotFinestre<QPointer<QWidget>>::SistemiDieci, "Sistema 10eLotto "},
}};

std::size_t Indice(FamigliaSistemi f) { return static_cast<std::size_t>(f); }

// A slot or table number out of range gives null, the same answer as an empty entry or a window
// already destroyed.
QWidget* Voce(const qn::FamigliaSlot<QPointer<QWidget>>& famiglia, std::size_t tabella, int slot) {
    if (!famiglia.valido(slot) || tabella >= famiglia.Tabelle()) return nullptr;
    return famiglia.Finestra(tabella, slot).data();
}

}  // namespace

// A missing property gives an empty string, whose conversion fails, so it ends as 0 just like a
// text that is no number; "12" gives 12.
int TagFinestra(const QObject* finestra) {
    if (!finestra) return 0;
    bool ok = false;
    const int n = finestra->property("Tag").toString().toInt(&ok);
    return ok ? n : 0;
}

void ImpostaTag(QObject* finestra, int slot) { finestra->setProperty("Tag", QString::number(slot)); }

SlotFinestre::SlotFinestre(QObject* genitore) : QObject(genitore) {}

SlotFinestre* SlotFinestre::Condivise() {
    // The QPointer turns null when the application object deletes its child, so a later call makes
    // a new object instead of returning a dangling pointer.
    static QPointer<SlotFinestre> condivise;
    if (!condivise) condivise = new SlotFinestre(QCoreApplication::instance());
    return condivise;
}

int SlotFinestre::apri(qn::FamigliaSlot<QPointer<QWidget>>& famiglia, QMdiArea* area,
                       const FabbricaFinestra& fabbrica, const QString& didascalia,
                       const std::vector<FabbricaCondizione>& condizioni) {
    const int k = famiglia.TrovaLibero();
    // An empty factory and one that returns null are treated alike: the slot taken just above is
    // given back and the caller gets 0.
    QWidget* finestra = fabbrica ? fabbrica(k) : nullptr;
    if (!finestra) {
        famiglia.Libera(k);
        return 0;
    }
    // A reused slot shows fresh windows: the condition windows left from the slot's
    // previous builder go.
    for (std::size_t t = 1; t < famiglia.Tabelle(); ++t) {
        if (QWidget* vecchia = famiglia.Finestra(t, k)) vecchia->deleteLater();
        famiglia.Finestra(t, k) = nullptr;
    }

    famiglia.Finestra(0, k) = finestra;
    ImpostaTag(finestra, k);
    if (!didascalia.isEmpty()) finestra->setWindowTitle(didascalia + QString::number(k));
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    // The slot is free again once its window is gone (only if the slot still holds it).
    auto* fam = &famiglia;
    const QObject* propria = finestra;
    // Qt clears the QPointers to a window before it emits destroyed, so a null entry is the usual
    // case here; `propria` is compared, never dereferenced. `fam` points into slot_, and `this` as
    // context drops the connection when the SlotFinestre goes.
    connect(finestra, &QObject::destroyed, this, [fam, k, propria] {
        const QObject* attuale = fam->Finestra(0, k).data();
        if (attuale == nullptr || attuale == propria) fam->Libera(k);
    });

    if (area) {
        CorniciSenzaVuoti(area);
        QMdiSubWindow* sotto = FinestraFiglia::AggiungiAllArea(area, finestra);
        sotto->setAttribute(Qt::WA_DeleteOnClose);
        sotto->show();
    } else {
        finestra->show();
    }

    QWidget* sopra = area ? area->window() : finestra->window();
    // Factory i fills table i + 1, since table 0 holds the main window: with 5 factories and 6
    // tables, i runs from 0 to 4. Surplus factories are ignored, and an empty one or a null result
    // leaves its entry null.
    for (std::size_t i = 0; i < condizioni.size() && i + 1 < famiglia.Tabelle(); ++i) {
        if (!condizioni[i]) continue;
        QWidget* c = condizioni[i](k, finestra);
        if (!c) continue;
        // Qt::Window keeps the adopted condition a separate window instead of a widget embedded in
        // its new parent, which now owns it.
        if (!c->parent()) c->setParent(sopra, c->windowFlags() | Qt::Window);
        ImpostaTag(c, k);
        c->hide();
        famiglia.Finestra(i + 1, k) = c;
    }
    return k;
}

int SlotFinestre::CreaSistema(FamigliaSistemi f, QMdiArea* area, const FabbricaFinestra& sistema,
                              const std::vector<FabbricaCondizione>& condizioni) {
    return apri(famiglia(f), area, sistema, QString::fromLatin1(Famiglie[Indice(f)].didascalia), condizioni);
}

int SlotFinestre::CreaSistemaSuper(QMdiArea* area, const FabbricaFinestra& sistema,
                                   const std::vector<FabbricaCondizione>& condizioni) {
    return CreaSistema(FamigliaSistemi::Super, area, sistema, condizioni);
}

int SlotFinestre::CreaSistemaDieci(QMdiArea* area, const FabbricaFinestra& sistema,
                                   const std::vector<FabbricaCondizione>& condizioni) {
    return CreaSistema(FamigliaSistemi::Dieci, area, sistema, condizioni);
}

int SlotFinestre::ApriTabella(QMdiArea* area, const FabbricaFinestra& tabella) {
    return apri(slot_.Tabelle, area, tabella, QString(), {});
}

qn::FamigliaSlot<QPointer<QWidget>>& SlotFinestre::famiglia(FamigliaSistemi f) {
    return slot_.*Famiglie[Indice(f)].tabella;
}

const qn::FamigliaSlot<QPointer<QWidget>>& SlotFinestre::famiglia(FamigliaSistemi f) const {
    return slot_.*Famiglie[Indice(f)].tabella;
}

int SlotFinestre::ApriSistema(FamigliaSistemi f, QMdiArea* area, const FabbricaFinestra& sistema) {
    return apri(famiglia(f), area, sistema, QString(), {});
}

QWidget* SlotFinestre::Sistema(FamigliaSistemi f, int slot) const { return Voce(famiglia(f), 0, slot); }

QWidget* SlotFinestre::Condizione(FamigliaSistemi f, std::size_t tabella, int slot) const {
    return tabella == 0 ? nullptr : Voce(famiglia(f), tabella, slot);
}

void SlotFinestre::ImpostaCondizione(FamigliaSistemi f, std::size_t tabella, int slot, QWidget* finestra) {
    auto& fam = famiglia(f);
    if (tabella == 0 || tabella >= fam.Tabelle() || !fam.valido(slot)) return;
    if (finestra) ImpostaTag(finestra, slot);
    // Just overwrites the entry: a window stored there before is not deleted here, and null
    // empties the entry.
    fam.Finestra(tabella, slot) = finestra;
}

int SlotFinestre::SistemaAttivo(FamigliaSistemi f) const { return attivo_[Indice(f)]; }

void SlotFinestre::ImpostaSistemaAttivo(FamigliaSistemi f, int slot) { attivo_[Indice(f)] = slot; }

QWidget* SlotFinestre::SistemaSuper(int slot) const { return Voce(slot_.SistemiSuper, 0, slot); }
// The enumerator's number is used directly as the table index, so its order has to agree with the
// order of the factories given to CreaSistemaSuper.
QWidget* SlotFinestre::CondizioneSuper(qn::CondizioneSuper tipo, int slot) const {
    return Voce(slot_.SistemiSuper, static_cast<std::size_t>(tipo), slot);
}
QWidget* SlotFinestre::SistemaDieci(int slot) const { return Voce(slot_.SistemiDieci, 0, slot); }
QWidget* SlotFinestre::CondizioneDieci(qn::CondizioneDieci tipo, int slot) const {
    return Voce(slot_.SistemiDieci, static_cast<std::size_t>(tipo), slot);
}
QWidget* SlotFinestre::Tabella(int slot) const { return Voce(slot_.Tabelle, 0, slot); }

}  // namespace qnui
