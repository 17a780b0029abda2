#pragma once
// The printer of the program. Every printout draws through one Stampante, which works
// like a printer object should: positions in twips (1440 to the inch) from the
// top-left corner of the printable area, a current position (CurrentX, CurrentY) that
// a printed line moves to the start of the next line, a current font, a page counter,
// and a document that starts with the first drawing and goes to the printer with
// EndDoc.
//
// The drawing itself goes to a SuperficieStampa: the real printer or a PDF file
// (StampanteQt), or a recording (StampanteRegistrata) that keeps every operation with
// its position, so that layouts can be checked without a printer.

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QImage;
class QPainter;
class QPrinter;
class QWidget;

namespace qnui {

// What the page headings of the printouts name: the company name of the program's
// version information (the application's organisation name, "Quendrixnova" when
// none is set) and the program's web address.
QString NomeAzienda();
QString SitoWebProgramma();

enum class Orientamento { Verticale = 1, Orizzontale = 2 };

struct CarattereStampa {
    QString nome = QStringLiteral("Arial");
    double punti = 10.0;
    bool grassetto = false;
    bool corsivo = false;
    friend bool operator==(const CarattereStampa&, const CarattereStampa&) = default;
};

// What a printout draws on. Positions and sizes are in twips from the top-left corner
// of the printable area of the current page; text is placed by the top of its line.
class SuperficieStampa {
public:
    virtual ~SuperficieStampa() = default;

    // The orientation applies to the page that starts next (to the first page when
    // nothing has been drawn yet).
    virtual void impostaOrientamento(Orientamento o) = 0;
    virtual void impostaCarattere(const CarattereStampa& c) = 0;

    virtual void testo(double x, double y, const QString& testo, const QColor& colore) = 0;
    // spessore: the pen width in printer pixels.
    virtual void linea(double x1, double y1, double x2, double y2, int spessore, const QColor& colore) = 0;
    virtual void rettangolo(double x1, double y1, double x2, double y2, int spessore, const QColor& colore,
                            bool pieno) = 0;
    // A round dot `spessore` printer pixels across, centred on (x, y).
    virtual void punto(double x, double y, int spessore, const QColor& colore) = 0;
    // A picture stretched over the box with top-left corner (x, y). Surfaces that cannot
    // draw pictures throw std::runtime_error.
    virtual void immagine(double x, double y, double larghezza, double altezza, const QImage& figura);

    virtual void nuovaPagina() = 0;
    // Sends the document to its destination. Throws std::runtime_error on failure.
    virtual void fineDocumento() = 0;
    // Drops the document: nothing reaches the destination.
    virtual void annullaDocumento() = 0;
    // True when the documents go into a file rather than out of a printer: each document
    // then replaces the one before it in that file.
    virtual bool suFile() const { return false; }

    // Measures of the current font and of the printable area of the current
    // orientation, in twips.
    virtual double larghezzaTesto(const QString& testo) const = 0;
    virtual double altezzaTesto() const = 0;
    virtual double larghezzaPagina() const = 0;
    virtual double altezzaPagina() const = 0;
};

// The real printer or a PDF file, through QPrinter and QPainter. The document starts
// at the first drawing: a printout that draws nothing sends nothing.
class StampanteQt : public SuperficieStampa {
public:
    // Takes over the printer as configured (for instance by the print dialog).
    explicit StampanteQt(std::unique_ptr<QPrinter> printer);
    // Prints into the PDF file `percorso` (A4).
    explicit StampanteQt(const QString& percorsoPdf);
    ~StampanteQt() override;

    void impostaOrientamento(Orientamento o) override;
    void impostaCarattere(const CarattereStampa& c) override;
    void testo(double x, double y, const QString& testo, const QColor& colore) override;
    void linea(double x1, double y1, double x2, double y2, int spessore, const QColor& colore) override;
    void rettangolo(double x1, double y1, double x2, double y2, int spessore, const QColor& colore,
                    bool pieno) override;
    void punto(double x, double y, int spessore, const QColor& colore) override;
    void immagine(double x, double y, double larghezza, double altezza, const QImage& figura) override;
    void nuovaPagina() override;
    void fineDocumento() override;
    void annullaDocumento() override;
    // A PDF file, or a printer set (in the print dialog) to print into a file.
    bool suFile() const override;
    double larghezzaTesto(const QString& testo) const override;
    double altezzaTesto() const override;
    double larghezzaPagina() const override;
    double altezzaPagina() const override;

    QPrinter* printer() const { return printer_.get(); }

private:
    QPainter& pittore();  // begins the document on first use
    double dpi() const;
    double dev(double twips) const { return twips * dpi() / 1440.0; }

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> pittore_;
    CarattereStampa carattere_;
    bool cambioPagina_ = false;  // a new page was asked for and nothing drawn on it yet
};

// Records every operation, with fixed measures: a text line is punti × 24 twips high
// and every character punti × 12 twips wide (a monospaced font); the printable area
// is A4 less 6.35 mm margins (10466 × 16121 twips upright).
class StampanteRegistrata : public SuperficieStampa {
public:
    enum class Tipo { Orientamento, Carattere, Testo, Linea, Rettangolo, Punto, NuovaPagina, FineDocumento,
                      AnnullaDocumento, Immagine };
    struct Operazione {
        Tipo tipo = Tipo::Testo;
        int pagina = 1;  // page of the document the operation belongs to (counted from 1)
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        QString testo;
        CarattereStampa carattere;
        Orientamento orientamento = Orientamento::Verticale;
        int spessore = 0;
        QColor colore;
        bool pieno = false;
        QSize dimensioneImmagine;  // Immagine: the picture's own size in pixels (x2, y2: the box's corner)
    };

    void impostaOrientamento(Orientamento o) override;
    void impostaCarattere(const CarattereStampa& c) override;
    void testo(double x, double y, const QString& testo, const QColor& colore) override;
    void linea(double x1, double y1, double x2, double y2, int spessore, const QColor& colore) override;
    void rettangolo(double x1, double y1, double x2, double y2, int spessore, const QColor& colore,
                    bool pieno) override;
    void punto(double x, double y, int spessore, const QColor& colore) override;
    void immagine(double x, double y, double larghezza, double altezza, const QImage& figura) override;
    void nuovaPagina() override;
    void fineDocumento() override;
    void annullaDocumento() override;
    double larghezzaTesto(const QString& testo) const override;
    double altezzaTesto() const override;
    double larghezzaPagina() const override;
    double altezzaPagina() const override;

    std::vector<Operazione> operazioni;
    // The texts drawn, in order; with pagina > 0 only those of that page.
    QStringList testi(int pagina = 0) const;
    std::vector<Operazione> di(Tipo tipo) const;
    int pagine() const { return pagina_; }

private:
    void aggiungi(Operazione op);
    CarattereStampa carattere_;
    Orientamento orientamento_ = Orientamento::Verticale;
    int pagina_ = 1;
};

// The printer object of the program.
class Stampante {
public:
    explicit Stampante(std::unique_ptr<SuperficieStampa> superficie);
    ~Stampante();
    Stampante(const Stampante&) = delete;
    Stampante& operator=(const Stampante&) = delete;

    // The default printer, after the print dialog (which also offers printing into a
    // PDF file); nullptr when the user cancels.
    static std::unique_ptr<Stampante> Scegli(QWidget* padre);
    // While a choice is set, Scegli returns its printer instead of showing the dialog (a
    // test prints the windows' own printouts into files this way); an empty one restores
    // the dialog.
    using Scelta = std::function<std::unique_ptr<Stampante>(QWidget* padre)>;
    static void SostituisciScelta(Scelta scelta);
    // The system's default printer, straight, with no dialog. A system with no default
    // printer (no print service) gets the print dialog of Scegli instead, so that the
    // printout can still go somewhere, a PDF file for one; nullptr when the user cancels it.
    static std::unique_ptr<Stampante> Predefinita(QWidget* padre);
    // While a choice is set, Predefinita takes its printer from it instead of the system's
    // default printer (a test prints into a file this way); a choice that gives nullptr
    // stands for a system with no default printer. An empty one restores the system's.
    static void SostituisciPredefinita(Scelta scelta);
    // Straight into a PDF file.
    static std::unique_ptr<Stampante> Pdf(const QString& percorso);

    SuperficieStampa& superficie() const { return *superficie_; }

    // Page orientation (1 portrait, 2 landscape): for the first page when nothing has
    // been printed yet, else from the next page on. Until it is set the printer keeps
    // its own (Orientation() then reads portrait).
    void setOrientation(Orientamento o);
    Orientamento Orientation() const { return orientamento_; }

    void setFontName(const QString& nome);
    void setFontSize(double punti);
    void setFontBold(bool si);
    void setFontItalic(bool si);

    // Colour of text, lines and boxes; width of lines and dots in printer pixels (1 at start).
    QColor ForeColor() const { return colore_; }
    void setDrawWidth(int pixel) { spessore_ = pixel < 1 ? 1 : pixel; }

    double CurrentX = 0;
    double CurrentY = 0;

    // Prints `testo` at the current position and moves to the start of the next line
    // (CurrentX 0, CurrentY one line lower). A text holding line breaks prints one
    // line each, the later ones from the left edge. An empty text only moves down.
    void Print(const QString& testo = QString());
    // Prints `testo` at the current position and stays on its line: CurrentX moves to
    // the end of the text.
    void PrintSegue(const QString& testo);

    // A line from (x1, y1) to (x2, y2); afterwards the current position is (x2, y2).
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, const QColor& colore);
    // A box with corners (x1, y1) and (x2, y2), outlined or filled; the current
    // position moves to (x2, y2).
    void Box(double x1, double y1, double x2, double y2, bool pieno = false);
    void Box(double x1, double y1, double x2, double y2, const QColor& colore, bool pieno);
    // A dot DrawWidth printer pixels across at (x, y), which becomes the current position.
    void PSet(double x, double y);
    void PSet(double x, double y, const QColor& colore);
    // A picture stretched over the box (x, y, larghezza, altezza).
    void PaintPicture(const QImage& figura, double x, double y, double larghezza, double altezza);

    double TextWidth(const QString& testo) const;
    // A line of text (no line breaks) cut into the lines it prints on in the current font:
    // the first no wider than `larghezza` twips, each later one no wider than
    // `larghezzaSeguenti` (`larghezza` when negative). A line breaks after the last word
    // that fits, the blanks there dropped; a word that no line holds by itself is broken
    // inside, where the line is full, so that every character reaches the paper (a line
    // holds one character at least). A text that fits is one line, as it is.
    QStringList ACapo(const QString& testo, double larghezza, double larghezzaSeguenti = -1) const;
    // A text printed once over the columns prima .. ultima of a table (a merged heading),
    // `larghezza` wide.
    struct Campata {
        std::size_t prima = 0, ultima = 0;
        double larghezza = 0;
    };
    // When a column moves: where less than one blank would stand between it and the text
    // before it, or only where that text would print over it or touch it (leave less than a
    // quarter of a digit's width before it, a gap no reader sees).
    enum class Scosta { MenoDiUnoSpazio, SeTocca };
    // Where the columns of a table print: each at its own fixed x (`posizioni`, left to
    // right), unless it would start less than one blank after the widest text of the column
    // before it, or after a text over columns that end just before it (with SeTocca: less
    // than a quarter of a digit after that text); then it moves right, with every column
    // after it, to one blank after that text. `larghezze[k]`: the widest text of column k,
    // measured in the font it prints in.
    std::vector<double> ColonneSenzaSovrapposizioni(std::vector<double> posizioni, const std::vector<double>& larghezze,
                                                    const std::vector<Campata>& campate = {},
                                                    Scosta quando = Scosta::MenoDiUnoSpazio) const;
    double TextHeight(const QString& testo = QString()) const;  // one line per line of `testo`
    double ScaleWidth() const;
    double ScaleHeight() const;

    // The page counter: 1 on the first page of every document.
    int Page() const { return pagina_; }

    // True when the printout goes into a file (a PDF, or "print to file" in the print
    // dialog) rather than out of a printer. A file holds one document: a printout that a
    // printer takes as several documents goes into a file as one, a page each, or only
    // its last document would be left.
    bool SuFile() const { return superficie_->suFile(); }

    // Ends the page: the next drawing goes on a new page, CurrentX and CurrentY go back
    // to 0. A new page that nothing is drawn on is not printed.
    void NewPage();
    // Ends the document: the pages go to the printer (or into the file). Then a new
    // document may start, from page 1. Throws std::runtime_error on failure.
    void EndDoc();
    // Cancels the document in progress: nothing of it is printed.
    void KillDoc();

private:
    void primaDiDisegnare();

    std::unique_ptr<SuperficieStampa> superficie_;
    Orientamento orientamento_ = Orientamento::Verticale;
    CarattereStampa carattere_;
    QColor colore_ = Qt::black;
    int spessore_ = 1;
    int pagina_ = 1;
    bool paginaInSospeso_ = false;  // NewPage asked, the surface not told yet
};

}  // namespace qnui
