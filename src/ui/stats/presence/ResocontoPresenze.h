#pragma once
// The presence report windows: a wheel list, a report box and the buttons that compute,
// save and reopen a report. One frame, ResocontoPresenze, with its members:
//   - Integrali ("Statistiche di Presenza Integrali") and StatisticaPresenze
//     ("Statistiche di Presenza Teoriche"): three statistics, each with a threshold set
//     by a scroll bar (the theoretical one also with a comparison);
//   - Markoviane ("Statistica di Presenza Markoviane"): the synchrony levels of a wheel,
//     and the chart of one level (GraficiMarkoviani);
//   - Sincroni: the synchronous groups by level (no thresholds, no saved reports).
// Every report comes from the engine (stats/presence/ResocontiPresenze.h) over the
// complete Lotto archive and the search range of the moment "Elabora" is pressed; it
// takes milliseconds, so it runs at once without a progress window.

#include <QPointer>
#include <QString>
#include <array>
#include <string>
#include <string_view>

#include "archive/Record.h"
#include "stats/presence/ResocontiPresenze.h"
#include "ui/app/FinestraFiglia.h"
#include "ui/stats/presence/GraficiMarkoviani.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace qnui {

// What a member of the frame brings.
struct MembroPresenze {
    QString nome;        // the window's object name
    QString titolo;      // its caption
    QString voceMenu;    // the main-menu item disabled while it is open
    std::string_view prefisso;  // report files: the name prefix (empty: no saved reports)
    bool conTutte = true;       // the wheel list ends with "Tutte"
};

class ResocontoPresenze : public FinestraFiglia {
    Q_OBJECT
public:
    QComboBox* Combo1 = nullptr;       // the wheel
    QPlainTextEdit* Resoconto = nullptr;  // the report box (text1, Text2 or Text1)

    // The wheel chosen: 1..10, or 11 for "Tutte".
    int ruota() const;
    // The report on show (lines ended "\r\n"); empty when there is none.
    const std::string& resoconto() const { return resoconto_; }

    // "Salva": appends the report to the wheel's report file; `silenzioso` says nothing
    // when there is no report. "Apri File": the wheel's report file in a new text document.
    void SaveFileStat(bool silenzioso = false);
    void OpenFileStat();
    // The wheel's report file in the program folder.
    QString percorsoResoconto() const;
    // Help button: the guide at the window's topic.
    void Aiuto();
    void Chiudi() { chiudiFinestra(); }

protected:
    ResocontoPresenze(Ospite* principale, const MembroPresenze& membro, const QString& descrizione = QString());

    // The wheel list in `cornice` at `x`, `y` (twips) `larghezza` wide; choosing a wheel
    // clears the report.
    void creaRuote(QGroupBox* cornice, int x, int y, int larghezza);
    // The report box named `nome`.
    void creaResoconto(const QString& nome, int x, int y, int larghezza, int altezza);
    // The waiting text in 24 points while the report is made; `dopo` is its second part.
    void mostraAttesa(const QString& dopo);
    // Shows `testo` as the report, in `punti` points.
    void mostraResoconto(std::string testo, double punti);
    void svuotaResoconto();
    // Today, for the report headings.
    static qn::Data Oggi();

    MembroPresenze membro_;

private:
    std::string resoconto_;
};

// ---- Integrali and StatisticaPresenze: statistics with thresholds

class ResocontoSoglie : public ResocontoPresenze {
    Q_OBJECT
public:
    std::array<QCheckBox*, 3> Check1{};
    // The threshold rows, top to bottom: Text4/VScroll4, Text3/VScroll3, Text2/VScroll2.
    std::array<QLineEdit*, 3> Testo{};
    std::array<QScrollBar*, 3> Barra{};
    QComboBox* Combo2 = nullptr;  // the comparison (theoretical only)
    std::array<QPushButton*, 5> Command1{};
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;

    // The thresholds in hundredths, as the scroll bars give them.
    std::array<int, 3> soglie() const;
    // "Elabora": the report of the ticked statistics; "Selezionare statistica" when none is.
    void Elabora();

protected:
    ResocontoSoglie(Ospite* principale, qn::TipoResoconto tipo);

private:
    void aggiornaSuggerimenti();
    qn::TipoResoconto tipo_;
};

class Integrali : public ResocontoSoglie {
    Q_OBJECT
public:
    explicit Integrali(Ospite* principale) : ResocontoSoglie(principale, qn::TipoResoconto::Integrali) {}
};

class StatisticaPresenze : public ResocontoSoglie {
    Q_OBJECT
public:
    explicit StatisticaPresenze(Ospite* principale) : ResocontoSoglie(principale, qn::TipoResoconto::Teoriche) {}
};

// ---- Markoviane

class Markoviane : public ResocontoPresenze {
    Q_OBJECT
public:
    explicit Markoviane(Ospite* principale);

    QComboBox* Combo2 = nullptr;      // "Tutti", "Livello 1" .. "Livello 5"
    QLineEdit* text1 = nullptr;       // how many draws the chart covers
    QScrollBar* VScroll1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command2 = nullptr;  // "Grafico"
    std::array<QPushButton*, 5> Command1{};

    void Elabora();
    // "Grafico": a new chart window of the chosen wheel and level, its run ending at the
    // end of the search range (its points before the archive's first draw are 0); null
    // while "Tutti" is chosen.
    GraficiMarkoviani* Grafico();
    // The chart window opened last.
    GraficiMarkoviani* ultimoGrafico() const { return ultimoGrafico_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void testoCambiato();
    QPointer<GraficiMarkoviani> ultimoGrafico_;
};

// ---- Sincroni

class Sincroni : public ResocontoPresenze {
    Q_OBJECT
public:
    explicit Sincroni(Ospite* principale);

    std::array<QCheckBox*, 5> Check3{};   // "Liv_1" .. "Liv_5"
    QPushButton* Command2 = nullptr;      // "Deseleziona"
    std::array<QPushButton*, 3> Command1{};  // "Elabora", help, "Chiudi"

    // "Elabora": the report of the ticked levels; "Selezionare Sincroni" when none is.
    void Elabora();
    void Deseleziona();
};

// Each shows the single window of its kind, 1000 twips from the top of the frame and
// centred across it (creating it on first use).
Integrali* ApriIntegrali(Ospite* principale);
StatisticaPresenze* ApriStatisticaPresenze(Ospite* principale);
Markoviane* ApriMarkoviane(Ospite* principale);
Sincroni* ApriSincroni(Ospite* principale);

}  // namespace qnui
