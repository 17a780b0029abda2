#pragma once
// The saved-systems windows: one window for the three lotteries, each row listing the
// saved system files of its pattern in a folder (the program folder when it opens),
// opening one in its builder, deleting one or all of them. A row writes no file.
//
// The pattern matches whatever the letter case ("*.sup" lists "PROVA.SUP"); only the
// files of the shown folder itself are listed and deleted, never those of its
// subfolders. The folder list holds the path from the root down to the shown folder, then
// its subfolders; a double click shows another folder. The buttons that act on a system
// stand disabled until one is selected.

#include <QString>
#include <array>
#include <functional>

#include "ui/app/FinestraFiglia.h"

class QListWidget;
class QPushButton;

namespace qnui {

class ListaCartelle;

struct RigaSistemiSalvati {
    const char* nome;        // the window's name ("Sistemi")
    const char* titolo;      // its caption
    const char* estensione;  // the files it lists ("sup")
    const char* menu;        // the menu item disabled while it is open
    // Opens the file `nome` of the folder `cartella` in the row's builder; not set while
    // the row's builder cannot take files (opening then does nothing).
    std::function<void(Ospite* principale, const QString& cartella, const QString& nome)> apri;
};

const RigaSistemiSalvati& RigaSistemiSuper();
const RigaSistemiSalvati& RigaSistemiLotto();
const RigaSistemiSalvati& RigaSistemi10eLotto();

class SistemiSalvati : public FinestraFiglia {
    Q_OBJECT
public:
    SistemiSalvati(Ospite* principale, const RigaSistemiSalvati& riga);

    const RigaSistemiSalvati& Riga() const { return *riga_; }
    // Lists the files of the row's pattern in the shown folder again.
    void AggiornaArchivio();
    // Opens the system `nome` of the shown folder in its builder.
    void CaricaSistema(const QString& nome);
    // The buttons: 0 "Svuota Archivio", 1 "Elimina Sistema", 2 "Visualizza Sistema", 3 "Chiudi".
    void Command1_Click(int indice);
    void ListView1_DblClick();
    // Shows another folder.
    void ImpostaCartella(const QString& cartella);
    const QString& Cartella() const { return cartella_; }
    // Adds the window to the main window's frame, at its top left corner, and shows it.
    void Inserisci();

    QListWidget* ListView1 = nullptr;
    ListaCartelle* Dir1 = nullptr;
    std::array<QPushButton*, 4> Command1{};

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QStringList file() const;
    void aggiornaPulsanti();
    QString selezionato() const;

    const RigaSistemiSalvati* riga_;
    QString cartella_;
    QWidget* gestione_ = nullptr;
    bool inApertura_ = false;  // while Inserisci shows the window
};

// Shows the window of a row (the open one, brought to the front, or a new one).
SistemiSalvati* ApriSistemiSalvati(Ospite* principale, const RigaSistemiSalvati& riga);
// The same for the row of the window named `nome`; null when no row has that name.
SistemiSalvati* ApriSistemiSalvatiPerNome(Ospite* principale, const QString& nome);

}  // namespace qnui
