#pragma once
// Layout of the main window by the screen: the background of the window area
// (picture or plain colour), the status-bar font by screen width, the check marks of
// "Risoluzione Video" and the commands of "Sfondo Finestra".
//
// The items of "Risoluzione Video" show, with their check mark, the resolution in use; the
// main window changes it (ModiSchermo.h).

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "settings/Impostazioni.h"

class QMdiArea;
class QScreen;
class QStatusBar;
class QWidget;

namespace qnui {

class MenuPrincipale;
class Sessione;

// The message of a background picture that cannot be shown: "Immagine di sfondo non
// trovata! ...".
QString MessaggioImmagineNonTrovata();

// True when the screen runs at 96 logical dots per inch (small fonts). `schermo`
// defaults to the primary screen.
bool VerificaCaratteriPiccoli(const QScreen* schermo = nullptr);

// The program's own background for a screen `larghezzaSchermo` pixels wide, drawn at
// `dimensione`: one design for 640, 800 and 1024 pixels and one for any other width.
QImage ImmaginePredefinita(int larghezzaSchermo, QSize dimensione);

// A colour of the settings file (red + 256 * green + 65536 * blue) and back.
QColor ColoreDaImpostazione(int32_t valore);
int32_t ImpostazioneDaColore(const QColor& colore);

class Schermo {
public:
    // The handlers keep the session's VisualizzaImmagine, ColoreSfondo, ImpostazioneSfondo
    // and PercorsoImmagine in step with its settings file. Dialogs open in the program
    // folder. Every pointer must outlive this object.
    Schermo(QMdiArea* area, MenuPrincipale* menu, QStatusBar* barra, Sessione& sessione);

    // Gives "Visualizza Immagine", "Cambia Immagine" and "Colore Sfondo" their commands.
    void collega();

    // Lays the window out for the screen the window area is on (the primary screen
    // before it is shown): maximises it, sets the check marks, the status-bar font and
    // panels 3 and 4 and the background. The overload takes the screen size in the
    // screen's own pixels (the window area's units times the desktop's scale).
    void ImpostaScreen();
    void ImpostaScreen(QSize schermo);

    // "Visualizza Immagine": the menu has already moved the check mark; the setting
    // follows it, "Sfondo" is rewritten and the layout runs again.
    void mnuSfondo_Click();
    // "Cambia Immagine": back to the program's picture (after a question, when a
    // picture of the user's is set) or a picture file of the user's; "Immagine" is
    // rewritten. Cancelling changes nothing.
    void mnuSfondoCambio_Click();
    // The picture file chosen in "Cambia Immagine": stored in "Immagine", whatever it holds,
    // and the layout runs again. A file the layout cannot show as a picture gets its
    // message and the program's picture, until another is chosen.
    void ScegliImmagine(const QString& percorso);
    // "Colore Sfondo": the colour dialog; "Sfondo" is rewritten. Cancelling changes nothing.
    void mnuSfondoColore_Click();

    // The picture of the last layout (null before the first).
    const QImage& immagine() const { return immagine_; }

private:
    QWidget* finestra() const;
    void applicaSfondo();
    // "Immagine" and the session's picture path become `percorso` (empty: the program's
    // pictures); the layout runs again.
    void ImpostaImmagine(const std::string& percorso);
    void scriviSfondo();
    const qn::Impostazioni& imp() const;
    void cambia(const std::function<void(qn::Impostazioni&)>& modifica);

    QMdiArea* area_;
    MenuPrincipale* menu_;
    QStatusBar* barra_;
    Sessione& sessione_;
    QImage immagine_;
};

}  // namespace qnui
