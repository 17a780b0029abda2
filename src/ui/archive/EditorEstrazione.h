#pragma once
// The draw grid of the archive window, with the national wheel below it.
//
// It shows one stored draw: the ten wheels with their sums, the date with its weekday,
// the draw's place in the archive, and the national wheel from draw 7440 on.
//
// While an entry is open it takes what the user types: two digits make a number and the
// cursor moves right, after the fifth number to the next wheel, after Venezia to the
// national wheel (when it is open), which wraps to its first number. The date is chosen
// in three lists laid over the grid's top row; the weekday follows the choice. What was
// typed comes out as a qn::EstrazioneDigitata, exactly as the cells and lists hold it:
// the editor neither checks it nor touches the archive.

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>

#include "archive/ArchivioAnalisi.h"
#include "archive/ArchivioModifica.h"
#include "archive/ArchivioTesti.h"
#include "archive/Istantanea.h"

class QComboBox;

namespace qnui {

class FlexGrid;

class EditorEstrazione : public QWidget {
    Q_OBJECT
public:
    enum class ParteData { Giorno, Mese, Anno };

    explicit EditorEstrazione(QWidget* padre = nullptr);

    // ---- A stored draw
    // The fixed texts and colours of both grids; the national wheel shown empty.
    void scriviIntestazioni();
    // Draw `k` of `s`: its date, its place "k / N" and its national wheel (hidden
    // before draw 7440). The numbers come with mostraNumeri().
    void mostraEstrazione(const qn::Istantanea& s, int32_t k);
    // The numbers of `e` on white with the sum of each wheel; nothing while an entry is
    // open, when the grid holds the user's numbers.
    void mostraNumeri(const qn::RecordEstrazione& e);
    // Colours the number cells marked in `m`, after whitening them all when `sbianca`;
    // nothing while an entry is open.
    void marca(const qn::MarcheGriglia& m, const QColor& colore, bool sbianca);

    // ---- An entry
    bool aperta() const { return aperta_; }
    // Opens an entry with `data` chosen in the date lists. `vuota`: the numbers emptied
    // and the national wheel open (a new draw, a missing draw); otherwise the numbers
    // shown stay, so only what is wrong is retyped (a correction), and the national
    // wheel takes input only if the draw has one.
    void apri(qn::Data data, bool vuota);
    // Closes the entry: the grids take no input and the date lists go away.
    void chiudi();
    // Chooses `d` in the date lists; a part the lists do not offer stays as it is.
    void selezionaData(qn::Data d);
    // Writes every number of `numeri` into its cell, 0 and values above 90 included; a
    // cell holding qn::NessunNumero is emptied.
    void riempiNumeri(const qn::NumeriLetti& numeri);
    qn::EstrazioneDigitata voceDigitata() const;

    // ---- The controls, for the tests that act on them as the user does
    FlexGrid* griglia() const { return MSFlexGrid1; }
    FlexGrid* nazionale() const { return MSFlexGrid3; }
    QComboBox* listaData(ParteData parte) const { return Combo2[static_cast<int>(parte)]; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void impostaGriglie();
    void svuotaNumeri();
    void mostraListeDate(qn::Data proposta);
    void Combo2_Click(ParteData parte);
    void ScriviGiorni(int mese, int anno);
    void scriviGiornoSettimana();
    qn::Data dataScelta() const;

    void digita(FlexGrid* griglia, QChar cifra);
    void MSFlexGrid1_RowColChange(int riga, int colonna);
    void MSFlexGrid3_RowColChange(int riga, int colonna);
    void azzeraCifre();

    FlexGrid* MSFlexGrid1 = nullptr;     // the ten wheels
    FlexGrid* MSFlexGrid3 = nullptr;     // the national wheel
    std::array<QComboBox*, 3> Combo2{};  // day, month, year

    bool aperta_ = false;
    // Digits typed into the current cell.
    int cifre_ = 0;
    std::array<QString, 2> testoCifre_;
    bool inSpostamento_ = false;
    bool inRiempimento_ = false;
};

}  // namespace qnui
