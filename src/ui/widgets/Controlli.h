#pragma once
// The controls of a window, made one way: the parent first, then the texts, then where the
// control stands in twips inside its parent (left, top, width, height), converted to pixels
// by px (Misure.h). A control whose place is worked out later (a column of buttons placed in
// a loop, a page that lays out its own frames) is made without a place and put there with
// Posa. What a window needs beyond this (an object name, a colour, a default button) it sets
// on the control the helper returns.

#include <QIcon>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <Qt>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;

namespace qnui {

// Puts `w` at (x, y) in its parent, `l` wide and `a` high, all in twips.
void Posa(QWidget* w, int x, int y, int l, int a);

// A push button; the tooltip only when `suggerimento` is not empty.
QPushButton* Pulsante(QWidget* padre, const QString& testo, const QString& suggerimento = QString());
QPushButton* Pulsante(QWidget* padre, const QString& testo, int x, int y, int l, int a);
QPushButton* Pulsante(QWidget* padre, const QString& testo, const QString& suggerimento, int x, int y, int l, int a);

// The standard picture `quale` of the style of `w`: the style reads its picture files each
// time it is asked, so the picture is read once and kept with the style.
QIcon IconaDelloStile(const QWidget* w, QStyle::StandardPixmap quale);

// The look of a help button: the help picture and `suggerimento` as its tooltip.
void ImpostaAiuto(QPushButton* b, const QString& suggerimento);
// A help button: no caption, the help look.
QPushButton* PulsanteAiuto(QWidget* padre, const QString& suggerimento, int x, int y, int l, int a);

// A titled frame.
QGroupBox* Cornice(QWidget* padre, const QString& titolo, int x, int y, int l, int a);

// Makes the caption of `c` bold and nothing else: a frame hands its font on to the controls
// it holds, so each of them keeps the weight it has. Called once the frame holds its
// controls (one put in it later takes the bold weight, unless it has its own).
void TitoloGrassetto(QGroupBox* c);

// A label; `allineamento`, when given, replaces the label's own (left, centred vertically).
QLabel* Etichetta(QWidget* padre, const QString& testo = QString(), Qt::Alignment allineamento = {});
QLabel* Etichetta(QWidget* padre, const QString& testo, int x, int y, int l, int a, Qt::Alignment allineamento = {});

// A drop-down list holding `voci`.
QComboBox* Tendina(QWidget* padre, const QStringList& voci, int x, int y, int l, int a);

// A figure in its own titled frame: the frame stands at (x, y, l, a) and holds a centred
// empty label 120 twips from its sides, 270 from its top and 90 from its bottom. Returns
// the label, which the window fills.
QLabel* Riquadro(QWidget* padre, const QString& titolo, int x, int y, int l, int a);

// Makes `voce` the one chosen item of `lista`, whatever keys were held when it was clicked:
// a click with Ctrl on the chosen item keeps it chosen instead of taking it away.
void ScegliSolo(QListWidget* lista, QListWidgetItem* voce);

// A titled frame around `dentro`, which fills it; for frames placed by a Qt layout.
QGroupBox* Incornicia(const QString& titolo, QWidget* dentro);

// Gives `w` its object name (the design name the window's code and tests know it by).
template <class W>
W* Nomina(W* w, const char* nome) {
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// The same for item `indice` of an array of controls that share a design name ("Command3"
// items 0, 1, 2): the name, and the item's number in the property "indice".
template <class W>
W* Nomina(W* w, const char* nome, int indice) {
    w->setObjectName(QString::fromLatin1(nome));
    w->setProperty("indice", indice);
    return w;
}

}  // namespace qnui
