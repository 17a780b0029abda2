#pragma once
// "Gestione Serie": the user enters a series by checking up to twenty of the numbers
// 1..90 (or pastes one), opens it in a series window or stores it in the series archive;
// below, the stored series can be opened, deleted, developed into sub-groups, charted,
// scanned wheel by wheel or played. Single instance; shows the search range and whether
// a personal archive is in use.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "series/ArchivioSerie.h"
#include "ui/app/FinestraFiglia.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace qnui {

inline const QString DescrizioneSerie =
    QString(30, QLatin1Char(' ')) +
    QStringLiteral("    La Gestione Serie consente di inserire, elaborare e archiviare serie numeriche fino a venti "
                   "numeri. Ogni serie elaborata potrà essere salvata in <Archivio Serie> attraverso il quale sarà "
                   "possibile optare per diverse possibilità tra le quali: giocare la serie direttamente su "
                   "schedina,scoporre la serie in lunghette,visualizzare la cronologia delle sortite e dei ritardi "
                   "precedenti e farne il relativo spoglio");

class Serie : public FinestraFiglia {
    Q_OBJECT
public:
    explicit Serie(Ospite* principale);

    // Pastes a series from the clipboard.
    void CaricaClip();
    // Appends the checked numbers to the archive, after the user's consent.
    void SalvaSerie();
    // Scans the selected stored series wheel by wheel (a new result window).
    void EseguiSpoglioSerie();
    // Reloads the list of stored series from the archive; the newest is selected.
    void CaricaSerieArchivio();
    // Shows the search range of the main window.
    void PrelevaData();
    void PrelevaDate(int inizio, int fine) override;

    void Command1_Click(int indice);
    void Command2_Click(int indice);

    // The checked numbers, in list order.
    std::vector<int> NumeriSelezionati() const;

    // "Inserisci Serie"
    QListWidget* List1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label5 = nullptr;
    // "Archivio Serie", "Elabora grafico per", "Selezione Ruota", "Archivio in uso :",
    // "Ricerca archivio completo"
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo4 = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    std::array<QPushButton*, 9> Command1{};
    std::array<QPushButton*, 6> Command2{};

protected:
    void primaApertura() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void List1_ItemCheck(QListWidgetItem* item);
    void aggiornaArchivioInUso();
    // The selected stored series: its record, or nullptr for the empty-archive item.
    const qn::RecordSerie* serieSelezionata() const;
    QString testoSelezionato() const;
    // The numbers of the selected stored series (none, for a series without numbers); warns
    // and returns nullopt when there is no series (the empty-archive item).
    std::optional<std::vector<int>> numeriSelezionati();
    void grafico();

    qn::ArchivioSerie archivio_;
    bool inCarica_ = false;
};

}  // namespace qnui
