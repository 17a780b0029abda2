#pragma once
// Every control of every window as its design gives it: name, kind, text, items, tooltip,
// font, colours and place. One file a window, tests/ui/controlli/<window>.tsv, a row a
// control; test_controlli_finestre.cpp opens each window as the user does and holds every
// row against the control of that name.
//
// A file holds lines of twelve fields separated by tabs; empty lines, lines starting with
// '#' and the heading line (starting with "controllo") are skipped. A field left empty is
// not said by the design and is not compared.
//
//  1 controllo    the design name, "Command3", or "Command3(2)" for item 2 of an array; "-"
//                 for a control without a name (found by its kind, text and container);
//                 "(finestra)" for the window itself
//  2 contenitore  empty: the window; "Frame7" or "Check2(3)": a named control; "\"Ruote \"":
//                 the frame of that caption; "SSTab1[1]": page 1 (from 0) of that tab control;
//                 "SSTab1{1}": the same page, for a design that counts a page's places from
//                 the tab control's corner, its tabs included (the place is measured so)
//  3 tipo         one of the kinds of TipiControllo() (pulsante, casella, opzione, ...);
//                 "pulsante con figura": a button that shows a picture (its icon, or a tool
//                 button's arrow), with its caption when "testo" gives one; "timer" and
//                 "rete" (a network connection): an object that is no widget, only its
//                 presence and class compared; "nessuno", in "invece": a control the program
//                 does without, no object bearing its name, what does its work told in
//                 "perché" (such a row gives nothing else to compare)
//  4 testo        "\"Aggiorna\"": the caption or text; "\"\"": none at all
//  5 voci         the items in order, each in double quotes; "\"1\"..\"90\"" stands for the
//                 numbers between; a combo box's, a list's, a tab control's captions
//  6 suggerimento the tooltip, in double quotes
//  7 carattere    family, size in points, then b (bold), i (italic), u (underlined):
//                 "Verdana 8.25 b"; a flag left out is off; a family or a size left out is
//                 unsaid ("10 b", "b"), and "-" stands for an unsaid family ("-" alone:
//                 neither bold, italic nor underlined)
//  8 colori       "fondo=R,G,B testo=R,G,B"; a system colour by its palette role ("fondo=Button")
//                 (a drop-down list's "fondo" is the colour of its field)
//  9 posto        "left,top,width,height" in twips inside the container; "-" for a value
//                 left unsaid ("240,600,1212,-")
// 10 stato        empty: as the window opens; "scheda=<caption>": with that tab shown; any other
//                 name: the preparation of that name (StatiControlli.cpp) done first
// 11 invece       where the program rightly differs from the design: "campo=valore" pairs
//                 separated by " ; " (campo: tipo, testo, voci, suggerimento, carattere,
//                 colori, posto), each replacing the design's value; and "adattato=l,t,w,h":
//                 where the control stands once the texts are fitted to the tests' fonts
// 12 perché      why: the mend, the settled choice or the text that needs the room
//
// A row kept for the text fitting ("adattato" elsewhere than the design's place) says in
// "invece" which text asks for the room: "serve=\"Ritardo\"" (its own text), or
// "serve=Option1(1) \"Ritardo Ambo\"" (a control of the window that grew: this one holds it,
// moves with it or stands beside it; "-" names the control without a name whose caption is
// the text); as many as take part; "servirà=" for a text the control shows only once the
// user has chosen or computed something. The test holds each: the text is the control's, and at
// the control's design size it would be cut with the tests' fonts, its need measured by the
// test from the font and the style's metrics for that kind of control (a frame's title alone,
// a button's caption in its bevel, a grid's cell after the columns before it). A control grown
// for its own text is no larger than that text needs (or than its design size with what the
// texts of the controls inside it lack), to the pixel, also along a side where it keeps its
// design size; one grown with the others no larger than its design size plus what their
// texts lack; a control moves from its design place no farther
// than the texts of the controls before it (or the title of the frame over it) lack;
// "regola" after them marks a size that the rule the reason gives decides (a grid's columns
// widened together, a column of buttons following its widest), where only the texts are held,
// and where the controls past it move and grow by as much as it grew.
//
// Places are compared in pixels (15 twips to the pixel, 2 pixels of slack), against
// "adattato" with the texts fitted, and against the design (or "posto" of "invece") with no
// text fitted (SenzaAdattamento).

#include <QColor>
#include <QHash>
#include <QRect>
#include <QSize>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace qntestui {

// Left, top, width, height in twips; a missing value is unsaid.
struct PostoTwips {
    std::optional<int> v[4];
    bool vuoto() const { return !v[0] && !v[1] && !v[2] && !v[3]; }
};

struct CarattereAtteso {
    QString famiglia;  // empty: unsaid
    std::optional<double> punti;
    bool grassetto = false, corsivo = false, sottolineato = false;
};

// A colour by value, or a palette role of the system.
struct ColoreAtteso {
    std::optional<QColor> valore;
    QString ruolo;
};

struct ControlloAtteso {
    QString file;
    int riga = 0;        // line of the file
    QString nome;        // "Command3"; empty for "-"; "(finestra)"
    std::optional<int> indice;
    QString contenitore;
    QString tipo;
    std::optional<QString> testo;
    std::optional<QStringList> voci;
    std::optional<QString> suggerimento;
    std::optional<CarattereAtteso> carattere;
    std::optional<ColoreAtteso> fondo, primoPiano;
    PostoTwips posto;
    QString stato;
    std::optional<PostoTwips> adattato;
    QString invece;      // as written, for the messages
    QString perche;
    // The texts that ask for the fitted place: the control that shows each (empty: this
    // row's own; "-": the control without a name whose caption it is) and the text.
    struct Serve {
        QString chi;
        QString testo;
        bool poi = false;  // "servirà": a text it shows later
    };
    QList<Serve> servono;
    bool regola = false;  // the size follows a rule: only the texts' need is held
    // Whether the fitted place differs from the design's by more than the slack.
    bool tenutaPerITesti() const;
    QString chi() const;  // "Command3(2)", or the kind and text of one without a name
};

struct FinestraControlli {
    QString finestra;  // the window's object name, the file's name
    QList<ControlloAtteso> righe;
};

// Every file of tests/ui/controlli, read; a line that cannot be read goes in `errori`.
QList<FinestraControlli> LeggiControlli(QStringList* errori = nullptr);
// The windows named by the files, without reading them (the tests' parameters).
QStringList FinestreConControlli();

// The kinds a row may give, and the classes a control of each kind may be.
struct TipoControllo {
    const char* tipo;
    QStringList classi;
};
const QList<TipoControllo>& TipiControllo();

// The control of `finestra` that `r` names, or what is wrong in `errore`.
QWidget* TrovaControllo(QWidget* finestra, const ControlloAtteso& r, QString* errore);
// The container of `r` in `finestra`: the widget that holds it.
QWidget* TrovaContenitore(QWidget* finestra, const ControlloAtteso& r, QString* errore);
// The widget the place of `r` is measured from, given its container: the container, or for a
// page given as "SSTab1{1}" its tab control.
QWidget* OrigineDelPosto(QWidget* contenitore, const ControlloAtteso& r);

// The readings of the fields, shared with the grids' table (GriglieAttese.h); `ok` false
// when the field cannot be read.
// "\"a\" \"b\"" -> {a, b}; "\"1\"..\"90\"" -> {1, ..., 90}; nothing when not a list of quoted texts.
std::optional<QStringList> Citazioni(const QString& campo);
std::optional<QString> UnaCitazione(const QString& campo, bool* ok);
std::optional<PostoTwips> LeggiPosto(const QString& campo, bool* ok);
std::optional<CarattereAtteso> LeggiCarattere(const QString& campo, bool* ok);
// "R,G,B" or a palette role ("Highlight").
std::optional<ColoreAtteso> LeggiColore(const QString& valore, bool* ok);
// The colour `c` stands for on `w`: its value, or the system's colour of its role.
QColor Atteso(const ColoreAtteso& c, const QWidget* w);

// Every difference between the control of `r` and the row, texts fitted or not: empty
// when the control stands as the row gives it.
QStringList ConfrontaControllo(QWidget* finestra, const ControlloAtteso& r, bool adattati);

// Whether the reason of a row kept for the text fitting holds in `finestra` as open, texts
// fitted (see "serve" above); `tutte` are the rows of its file, of every state, where the
// design size of a control the reason names is read. Empty when it holds.
// Each named text is measured here, from its font and the style's metrics for its kind of
// control, and must be one the design size would cut. The control's own text asks for its
// size, the texts of the controls it holds for what they lack beyond its design size, and the
// texts of the controls before it (or of the frame whose title stands over it) for how far
// it moves from its design place.
// `senzaTesti` gives each control's place with no text fitted, by ChiaveSenzaTesti(): the
// design's where its row gives none.
QStringList ControllaRagione(QWidget* finestra, const ControlloAtteso& r, const QList<ControlloAtteso>& tutte,
                             const QHash<QString, QRect>& senzaTesti = {});
// The key of `r` in the places with no text fitted.
QString ChiaveSenzaTesti(const ControlloAtteso& r);
// Where the control of `r` stands in its container, as ConfrontaControllo compares it.
std::optional<QRect> PostoNelContenitore(QWidget* finestra, const ControlloAtteso& r);

}  // namespace qntestui
