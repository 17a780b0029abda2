#include "ui/widgets/Stampante.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <map>
#include <stdexcept>

namespace qnui {

namespace {

QPageLayout::Orientation InQt(Orientamento o) {
    return o == Orientamento::Orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// "Small Fonts" is a narrow face: the boards print two-digit numbers in a column step of
// 165 twips at 7 points, 33/28 of the face's height, and a reader must see them apart. A
// wider face standing in for it is drawn condensed, so that a two-digit number and half a
// digit fill the step: neighbouring numbers stand half a digit apart. The condensing is
// the printer's own (a narrower drawing of the face the system chose), never a choice of
// another face, whose width the system would decide.
double StrettaDelSostituto(const QFont& f) {
    static const QString piccoli = QStringLiteral("Small Fonts");
    if (QFontInfo(f).family() == piccoli) return 1;
    QFont grande(f);
    grande.setPixelSize(1000);
    const double cifra = QFontMetricsF(grande).horizontalAdvance(QStringLiteral("0"));
    if (cifra <= 0) return 1;
    return std::clamp(1000 * 33.0 / 28.0 / 2.5 / cifra, 0.5, 1.0);
}

QFont FontDi(const CarattereStampa& c) {
    QFont f(c.nome);
    f.setPointSizeF(c.punti > 0 ? c.punti : 1.0);
    f.setBold(c.grassetto);
    f.setItalic(c.corsivo);
    f.setStyleHint(QFont::AnyStyle, QFont::PreferMatch);
    return f;
}

// How much narrower than its face a font prints: 1, but for the face standing in for "Small
// Fonts".
double StrettaDi(const CarattereStampa& c) {
    if (c.nome != QStringLiteral("Small Fonts")) return 1;
    static std::map<std::pair<bool, bool>, double> strette;  // by bold and italic
    const auto chiave = std::make_pair(c.grassetto, c.corsivo);
    auto s = strette.find(chiave);
    if (s == strette.end()) s = strette.emplace(chiave, StrettaDelSostituto(FontDi(c))).first;
    return s->second;
}

// The margins a printer keeps at least: a quarter of an inch around the page.
constexpr double MargineMm = 6.35;

}  // namespace

QString NomeAzienda() {
    const QString nome = QCoreApplication::organizationName();
    return nome.isEmpty() ? QStringLiteral("Quendrixnova") : nome;
}

QString SitoWebProgramma() { return QStringLiteral("www.quendrixnova.it"); }

void SuperficieStampa::immagine(double, double, double, double, const QImage&) {
    throw std::runtime_error("questa stampante non stampa immagini");
}

// ---- StampanteQt ------------------------------------------------------------------

StampanteQt::StampanteQt(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

StampanteQt::StampanteQt(const QString& percorsoPdf)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(percorsoPdf);
    printer_->setResolution(600);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageMargins(QMarginsF(MargineMm, MargineMm, MargineMm, MargineMm), QPageLayout::Millimeter);
    printer_->setCreator(QStringLiteral("Quendrixnova"));
}

StampanteQt::~StampanteQt() {
    // A document left open is not sent: only EndDoc prints.
    if (pittore_ && pittore_->isActive()) annullaDocumento();
}

double StampanteQt::dpi() const { return printer_->resolution(); }

QPainter& StampanteQt::pittore() {
    if (!pittore_) {
        pittore_ = std::make_unique<QPainter>();
        if (!pittore_->begin(printer_.get())) {
            pittore_.reset();
            throw std::runtime_error("Impossibile avviare la stampa: stampante non disponibile");
        }
        pittore_->setRenderHint(QPainter::Antialiasing, true);
        pittore_->setFont(FontDi(carattere_));
        cambioPagina_ = false;
    } else if (cambioPagina_) {
        if (!printer_->newPage()) throw std::runtime_error("Errore di stampa: nuova pagina non riuscita");
        cambioPagina_ = false;
    }
    return *pittore_;
}

void StampanteQt::impostaOrientamento(Orientamento o) {
    // Before the document starts this sets the first page; afterwards the printer
    // takes it at the next page.
    printer_->setPageOrientation(InQt(o));
}

void StampanteQt::impostaCarattere(const CarattereStampa& c) {
    carattere_ = c;
    if (pittore_) pittore_->setFont(FontDi(c));
}

void StampanteQt::testo(double x, double y, const QString& t, const QColor& colore) {
    QPainter& p = pittore();
    p.setPen(colore);
    const QFontMetricsF fm(p.font(), printer_.get());
    const double stretta = StrettaDi(carattere_);
    if (stretta == 1) {
        p.drawText(QPointF(dev(x), dev(y) + fm.ascent()), t);
        return;
    }
    p.save();
    p.translate(dev(x), dev(y) + fm.ascent());
    p.scale(stretta, 1);
    p.drawText(QPointF(0, 0), t);
    p.restore();
}

void StampanteQt::linea(double x1, double y1, double x2, double y2, int spessore, const QColor& colore) {
    QPainter& p = pittore();
    p.setPen(QPen(colore, spessore, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(dev(x1), dev(y1)), QPointF(dev(x2), dev(y2)));
}

void StampanteQt::rettangolo(double x1, double y1, double x2, double y2, int spessore, const QColor& colore,
                             bool pieno) {
    QPainter& p = pittore();
    const QRectF r = QRectF(QPointF(dev(x1), dev(y1)), QPointF(dev(x2), dev(y2))).normalized();
    if (pieno) {
        p.fillRect(r, colore);
    } else {
        p.setPen(QPen(colore, spessore));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
}

void StampanteQt::punto(double x, double y, int spessore, const QColor& colore) {
    QPainter& p = pittore();
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    const double r = spessore / 2.0;
    p.drawEllipse(QPointF(dev(x), dev(y)), r, r);
}

void StampanteQt::immagine(double x, double y, double larghezza, double altezza, const QImage& figura) {
    QPainter& p = pittore();
    p.drawImage(QRectF(dev(x), dev(y), dev(larghezza), dev(altezza)), figura);
}

void StampanteQt::nuovaPagina() {
    // The printer turns the page only when something is drawn on the new one.
    if (pittore_) cambioPagina_ = true;
}

void StampanteQt::fineDocumento() {
    if (!pittore_) return;  // nothing was drawn: nothing to send
    const bool ok = pittore_->end();
    pittore_.reset();
    cambioPagina_ = false;
    if (!ok) throw std::runtime_error("Errore di stampa: il documento non è stato inviato");
}

void StampanteQt::annullaDocumento() {
    if (!pittore_) return;
    printer_->abort();
    pittore_->end();
    pittore_.reset();
    cambioPagina_ = false;
    if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty())
        QFile::remove(printer_->outputFileName());
}

bool StampanteQt::suFile() const { return !printer_->outputFileName().isEmpty(); }

double StampanteQt::larghezzaTesto(const QString& t) const {
    const QFontMetricsF fm(FontDi(carattere_), printer_.get());
    return fm.horizontalAdvance(t) * StrettaDi(carattere_) * 1440.0 / dpi();
}

double StampanteQt::altezzaTesto() const {
    const QFontMetricsF fm(FontDi(carattere_), printer_.get());
    return fm.height() * 1440.0 / dpi();
}

double StampanteQt::larghezzaPagina() const {
    return printer_->pageLayout().paintRect(QPageLayout::Inch).width() * 1440.0;
}

double StampanteQt::altezzaPagina() const {
    return printer_->pageLayout().paintRect(QPageLayout::Inch).height() * 1440.0;
}

// ---- StampanteRegistrata ------------------------------------------------------------

namespace {

StampanteRegistrata::Operazione Op(StampanteRegistrata::Tipo tipo, double x1 = 0, double y1 = 0, double x2 = 0,
                                   double y2 = 0, int spessore = 0, const QColor& colore = {}) {
    StampanteRegistrata::Operazione op;
    op.tipo = tipo;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.spessore = spessore;
    op.colore = colore;
    return op;
}

}  // namespace

void StampanteRegistrata::aggiungi(Operazione op) {
    op.pagina = pagina_;
    operazioni.push_back(std::move(op));
}

void StampanteRegistrata::impostaOrientamento(Orientamento o) {
    orientamento_ = o;
    Operazione op = Op(Tipo::Orientamento);
    op.orientamento = o;
    aggiungi(op);
}

void StampanteRegistrata::impostaCarattere(const CarattereStampa& c) {
    carattere_ = c;
    Operazione op = Op(Tipo::Carattere);
    op.carattere = c;
    aggiungi(op);
}

void StampanteRegistrata::testo(double x, double y, const QString& t, const QColor& colore) {
    Operazione op = Op(Tipo::Testo);
    op.x1 = x;
    op.y1 = y;
    op.testo = t;
    op.carattere = carattere_;
    op.colore = colore;
    aggiungi(op);
}

void StampanteRegistrata::linea(double x1, double y1, double x2, double y2, int spessore, const QColor& colore) {
    aggiungi(Op(Tipo::Linea, x1, y1, x2, y2, spessore, colore));
}

void StampanteRegistrata::rettangolo(double x1, double y1, double x2, double y2, int spessore,
                                     const QColor& colore, bool pieno) {
    Operazione op = Op(Tipo::Rettangolo, x1, y1, x2, y2, spessore, colore);
    op.pieno = pieno;
    aggiungi(op);
}

void StampanteRegistrata::punto(double x, double y, int spessore, const QColor& colore) {
    aggiungi(Op(Tipo::Punto, x, y, x, y, spessore, colore));
}

void StampanteRegistrata::immagine(double x, double y, double larghezza, double altezza, const QImage& figura) {
    Operazione op = Op(Tipo::Immagine, x, y, x + larghezza, y + altezza);
    op.dimensioneImmagine = figura.size();
    aggiungi(op);
}

void StampanteRegistrata::nuovaPagina() {
    aggiungi(Op(Tipo::NuovaPagina));
    ++pagina_;
}

void StampanteRegistrata::fineDocumento() { aggiungi(Op(Tipo::FineDocumento)); }

void StampanteRegistrata::annullaDocumento() { aggiungi(Op(Tipo::AnnullaDocumento)); }

double StampanteRegistrata::larghezzaTesto(const QString& t) const { return t.size() * carattere_.punti * 12.0; }

double StampanteRegistrata::altezzaTesto() const { return carattere_.punti * 24.0; }

double StampanteRegistrata::larghezzaPagina() const {
    return orientamento_ == Orientamento::Verticale ? 10466.0 : 16121.0;
}

double StampanteRegistrata::altezzaPagina() const {
    return orientamento_ == Orientamento::Verticale ? 16121.0 : 10466.0;
}

QStringList StampanteRegistrata::testi(int pagina) const {
    QStringList l;
    for (const auto& op : operazioni)
        if (op.tipo == Tipo::Testo && (pagina <= 0 || op.pagina == pagina)) l.append(op.testo);
    return l;
}

std::vector<StampanteRegistrata::Operazione> StampanteRegistrata::di(Tipo tipo) const {
    std::vector<Operazione> v;
    for (const auto& op : operazioni)
        if (op.tipo == tipo) v.push_back(op);
    return v;
}

// ---- Stampante ----------------------------------------------------------------------

Stampante::Stampante(std::unique_ptr<SuperficieStampa> superficie) : superficie_(std::move(superficie)) {
    // The orientation stays the printer's own (as chosen in the print dialog) until set.
    superficie_->impostaCarattere(carattere_);
}

Stampante::~Stampante() = default;

namespace {
// What tests put in place of the print dialog and of the default printer.
Stampante::Scelta& SceltaSostituita() {
    static Stampante::Scelta scelta;
    return scelta;
}
Stampante::Scelta& PredefinitaSostituita() {
    static Stampante::Scelta scelta;
    return scelta;
}
}  // namespace

void Stampante::SostituisciScelta(Scelta scelta) { SceltaSostituita() = std::move(scelta); }

std::unique_ptr<Stampante> Stampante::Scegli(QWidget* padre) {
    if (SceltaSostituita()) return SceltaSostituita()(padre);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (!predefinita.isNull()) printer->setPrinterName(predefinita.printerName());
    printer->setPageMargins(QMarginsF(MargineMm, MargineMm, MargineMm, MargineMm), QPageLayout::Millimeter);
    QPrintDialog dialogo(printer.get(), padre);
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialogo.exec() != QDialog::Accepted) return nullptr;
    return std::make_unique<Stampante>(std::make_unique<StampanteQt>(std::move(printer)));
}


void Stampante::SostituisciPredefinita(Scelta scelta) { PredefinitaSostituita() = std::move(scelta); }

std::unique_ptr<Stampante> Stampante::Predefinita(QWidget* padre) {
    if (PredefinitaSostituita()) {
        if (auto st = PredefinitaSostituita()(padre)) return st;
        return Scegli(padre);
    }
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (predefinita.isNull()) return Scegli(padre);
    auto printer = std::make_unique<QPrinter>(predefinita, QPrinter::HighResolution);
    printer->setPageMargins(QMarginsF(MargineMm, MargineMm, MargineMm, MargineMm), QPageLayout::Millimeter);
    return std::make_unique<Stampante>(std::make_unique<StampanteQt>(std::move(printer)));
}

std::unique_ptr<Stampante> Stampante::Pdf(const QString& percorso) {
    return std::make_unique<Stampante>(std::make_unique<StampanteQt>(percorso));
}

void Stampante::setOrientation(Orientamento o) {
    orientamento_ = o;
    superficie_->impostaOrientamento(o);
}

// A font that does not change is not set again.
void Stampante::setFontName(const QString& nome) {
    if (carattere_.nome == nome) return;
    carattere_.nome = nome;
    superficie_->impostaCarattere(carattere_);
}

void Stampante::setFontSize(double punti) {
    if (carattere_.punti == punti) return;
    carattere_.punti = punti;
    superficie_->impostaCarattere(carattere_);
}

void Stampante::setFontBold(bool si) {
    if (carattere_.grassetto == si) return;
    carattere_.grassetto = si;
    superficie_->impostaCarattere(carattere_);
}

void Stampante::setFontItalic(bool si) {
    if (carattere_.corsivo == si) return;
    carattere_.corsivo = si;
    superficie_->impostaCarattere(carattere_);
}

void Stampante::primaDiDisegnare() {
    if (paginaInSospeso_) {
        superficie_->nuovaPagina();
        paginaInSospeso_ = false;
    }
}

void Stampante::Print(const QString& testo) {
    const double h = superficie_->altezzaTesto();
    if (!testo.contains(QLatin1Char('\n')) && !testo.contains(QLatin1Char('\r'))) {
        // One line: the common case, without splitting.
        if (!testo.isEmpty()) {
            primaDiDisegnare();
            superficie_->testo(CurrentX, CurrentY, testo, colore_);
        }
        CurrentX = 0;
        CurrentY += h;
        return;
    }
    QString t = testo;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList righe = t.split(QLatin1Char('\n'));
    for (const QString& riga : righe) {
        if (!riga.isEmpty()) {
            primaDiDisegnare();
            superficie_->testo(CurrentX, CurrentY, riga, colore_);
        }
        CurrentX = 0;
        CurrentY += h;
    }
}

void Stampante::PrintSegue(const QString& testo) {
    if (testo.isEmpty()) return;
    primaDiDisegnare();
    superficie_->testo(CurrentX, CurrentY, testo, colore_);
    CurrentX += superficie_->larghezzaTesto(testo);
}

void Stampante::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, colore_); }

void Stampante::Line(double x1, double y1, double x2, double y2, const QColor& colore) {
    primaDiDisegnare();
    superficie_->linea(x1, y1, x2, y2, spessore_, colore);
    CurrentX = x2;
    CurrentY = y2;
}

void Stampante::Box(double x1, double y1, double x2, double y2, bool pieno) { Box(x1, y1, x2, y2, colore_, pieno); }

void Stampante::Box(double x1, double y1, double x2, double y2, const QColor& colore, bool pieno) {
    primaDiDisegnare();
    superficie_->rettangolo(x1, y1, x2, y2, spessore_, colore, pieno);
    CurrentX = x2;
    CurrentY = y2;
}

void Stampante::PSet(double x, double y) { PSet(x, y, colore_); }

void Stampante::PSet(double x, double y, const QColor& colore) {
    primaDiDisegnare();
    superficie_->punto(x, y, spessore_, colore);
    CurrentX = x;
    CurrentY = y;
}

void Stampante::PaintPicture(const QImage& figura, double x, double y, double larghezza, double altezza) {
    primaDiDisegnare();
    superficie_->immagine(x, y, larghezza, altezza, figura);
}

double Stampante::TextWidth(const QString& testo) const {
    double massimo = 0;
    for (const QString& riga : QString(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n')))
        massimo = std::max(massimo, superficie_->larghezzaTesto(riga));
    return massimo;
}

QStringList Stampante::ACapo(const QString& testo, double larghezza, double larghezzaSeguenti) const {
    if (larghezzaSeguenti < 0) larghezzaSeguenti = larghezza;
    if (TextWidth(testo) <= larghezza) return {testo};
    // Where a line may end inside a word: between two characters as a reader sees them
    // (a letter and its accent, a pair of surrogates, stay together).
    std::vector<qsizetype> confini;
    QTextBoundaryFinder caratteri(QTextBoundaryFinder::Grapheme, testo);
    for (qsizetype p = caratteri.toNextBoundary(); p > 0; p = caratteri.toNextBoundary()) confini.push_back(p);
    auto bianco = [&testo](qsizetype i) { return testo[i].isSpace(); };
    QStringList righe;
    qsizetype inizio = 0;
    const qsizetype n = testo.size();
    while (inizio < n) {
        const double spazio = righe.isEmpty() ? larghezza : larghezzaSeguenti;
        if (TextWidth(testo.mid(inizio)) <= spazio) {
            righe << testo.mid(inizio);
            break;
        }
        // The longest run of whole characters from `inizio` that fits: one at least.
        auto primo = std::upper_bound(confini.begin(), confini.end(), inizio);
        auto basso = primo, alto = confini.end() - 1;
        while (basso < alto) {
            auto medio = basso + (alto - basso + 1) / 2;
            if (TextWidth(testo.mid(inizio, *medio - inizio)) <= spazio) basso = medio;
            else alto = medio - 1;
        }
        const qsizetype pieno = *basso;
        // The last blank up to where the line is full (the one just after it included) that
        // has a word before it on the line.
        qsizetype taglio = -1;
        for (qsizetype i = std::min(pieno, n - 1); i > inizio; --i)
            if (bianco(i) && !bianco(i - 1)) {
                taglio = i;
                break;
            }
        if (taglio < 0) {
            // No blank lets the line end: the word is broken where the line is full.
            righe << testo.mid(inizio, pieno - inizio);
            inizio = pieno;
            continue;
        }
        righe << testo.mid(inizio, taglio - inizio);
        inizio = taglio;
        while (inizio < n && bianco(inizio)) ++inizio;
    }
    return righe;
}

std::vector<double> Stampante::ColonneSenzaSovrapposizioni(std::vector<double> posizioni,
                                                           const std::vector<double>& larghezze,
                                                           const std::vector<Campata>& campate, Scosta quando) const {
    const double spazio = TextWidth(QStringLiteral(" "));
    const double distacco = TextWidth(QStringLiteral("0")) / 4;
    double spostamento = 0;
    for (std::size_t k = 0; k < posizioni.size(); ++k) {
        posizioni[k] += spostamento;
        if (k == 0) continue;
        double fine = -1;
        if (k - 1 < larghezze.size() && larghezze[k - 1] > 0) fine = posizioni[k - 1] + larghezze[k - 1];
        for (const Campata& c : campate)
            if (c.ultima == k - 1 && c.prima < k && c.larghezza > 0) fine = std::max(fine, posizioni[c.prima] + c.larghezza);
        const double limite = quando == Scosta::SeTocca ? fine + distacco : fine + spazio;
        if (fine >= 0 && posizioni[k] < limite - 1e-6) {
            spostamento += fine + spazio - posizioni[k];
            posizioni[k] = fine + spazio;
        }
    }
    return posizioni;
}

double Stampante::TextHeight(const QString& testo) const {
    const auto righe = testo.isEmpty() ? 1 : QString(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).count(QLatin1Char('\n')) + 1;
    return righe * superficie_->altezzaTesto();
}

double Stampante::ScaleWidth() const { return superficie_->larghezzaPagina(); }

double Stampante::ScaleHeight() const { return superficie_->altezzaPagina(); }

void Stampante::NewPage() {
    paginaInSospeso_ = true;
    ++pagina_;
    CurrentX = 0;
    CurrentY = 0;
}

void Stampante::EndDoc() {
    paginaInSospeso_ = false;
    pagina_ = 1;
    CurrentX = 0;
    CurrentY = 0;
    superficie_->fineDocumento();
}

void Stampante::KillDoc() {
    paginaInSospeso_ = false;
    pagina_ = 1;
    CurrentX = 0;
    CurrentY = 0;
    superficie_->annullaDocumento();
}

}  // namespace qnui
