/*
 * Shows the numbers of a wheel, or numbers typed by the user, as a figure on a circle of ninety
 * points, and turns that figure step by step. Check5 chooses the source: PrelevaDate keeps the
 * draw in estrazione_ and PrelevaNumeri turns one wheel of it into liste_, while typed numbers are
 * read from text1 each time and leave liste_ alone. Both ways end in disegno_, a list of drawing
 * commands that paintEvent carries out. An action therefore starts with svuota, refills disegno_
 * and asks for an update; it paints nothing itself. testiDisegnati moves the numbers around the
 * circle to where they fit before they are painted.
 */
#include "ui/tools/Cerchio.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <cmath>

#include "archive/Istantanea.h"
#include "ui/services/Guida.h"
#include "ui/stats/ComuneRuote.h"
#include "ui/widgets/Colori.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/FiltroTasti.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Misure.h"
#include "ui/widgets/MisuraEsterna.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Cornici.h"

namespace qnui {

namespace {

QString Descrizione() {
    return QString(30, QLatin1Char(' ')) +
           QStringLiteral(
               "Rappresentazione grafica degli elementi estratti secondo le regole della ciclometria. Il metodo è basato "
               "sulla disposizione dei numeri lungo una circonferenza, unendo tali numeri con delle linee si ottengono "
               "delle figure geometriche. Dai vertici di queste figure si ricavano gli estratti da giocare. Le figure "
               "ottenute possono essere ruotate di 360 gradi in senso orario ed antiorario, dalle stesse si possono "
               "ricavare le figure generate dai corrispondenti elementi diametrali, cioè quelli distanti da ogni "
               "elemento di 45 unità.Ogni figura può essere rappresentata con le rispettive distanze, ovvero la "
               "quantità di punti che intercorrono tra un elemento e l’altro.La funzione offre anche la possibilità di "
               "tracciare figure attraverso elementi introdotti dall’utente. Sfogliare le estrazioni attivando la "
               "finestra delle   <Impostazioni Ricerca>");
}

// An index without a case of its own is drawn in black.
QColor Colore(int indice) {
    switch (indice) {
        case 1: return {0, 0, 128};
        case 2: return {0, 128, 0};
        case 5: return {128, 0, 128};
        case 10: return {0, 255, 0};
        case 12: return {255, 0, 0};
        default: return {0, 0, 0};
    }
}

// The position in this list is the wheel's index everywhere: in Option1, in estrazione_.Numeri and
// in ruotaEstratta. The order cannot change here alone.
const char* const NomiRuote[10] = {"Bari", "Cagliari", "Firenze", "Genova", "Milano",
                                   "Napoli", "Palermo", "Roma", "Torino", "Venezia"};

}  // namespace

// Builds the controls, connects them, fixes the size and only then fetches the range: PrelevaDate
// reads Check5 and writes Label2, so both must exist by that time.
Cerchio::Cerchio(Ospite* principale) : FinestraFiglia(principale, QStringLiteral("mnuCerchioCiclo"), Descrizione()) {
    intitola(QStringLiteral("Cerchio"), QStringLiteral("Cerchio Ciclometrico"));
    apriInAltoASinistra();
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, Colori::GrigioChiaro);
    setPalette(sfondo);
    setAutoFillBackground(true);

    // Frames, captioned buttons and the manual-entry switch write in Verdana 8.25 point; the
    // controls inside the frames keep the window's own font.
    QFont verdana8 = font();
    verdana8.setFamily(QStringLiteral("Verdana"));
    verdana8.setPointSizeF(8.25);
    QFont proprio = font();
    // Setting the family and the size to the values they already have marks them as chosen
    // explicitly. Without that, Qt would let the Verdana of the enclosing frame pass down to the
    // controls that use this font.
    proprio.setFamily(proprio.family());
    proprio.setPointSizeF(proprio.pointSizeF());
    // The five numbers and the two lists in MS Sans Serif.
    auto sansSerif = [](double punti, bool grassetto) {
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSizeF(punti);
        f.setBold(grassetto);
        return f;
    };

    // The size is provisional: from 7000, a width of 5500 would reach 12500 twips in a window of
    // 11500. The resize at the end of the constructor cuts it.
    Frame1 = Nomina(Cornice(this, QString(), 7000, 0, 11500 - 6000, 7150), "Frame1");
    Command2 = Pulsante(Frame1, QStringLiteral("Chiudi"), QStringLiteral("Chiudi Finestra"), 3360, 360, 852, 615);
    Command3 = PulsanteAiuto(Frame1, QStringLiteral("Guida In Linea"), 3360, 1080, 852, 615);
    Command1 = Pulsante(Frame1, QStringLiteral("Traccia"), QStringLiteral("Disegna Tracce sul cerchio"), 3360, 1800,
                        852, 615);
    Command4 = Pulsante(Frame1, QStringLiteral("Ruota"), QStringLiteral("Ruota elementi a sinistra"), 3360, 2520, 852,
                        615);
    Command5 = Pulsante(Frame1, QStringLiteral("Ruota"), QStringLiteral("Ruota elementi a destra"), 3360, 3240, 852,
                        615);
    Command4->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    Command5->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    for (QPushButton* b : {Command1, Command2, Command4, Command5}) b->setFont(verdana8);
    for (auto [b, n] : {std::pair{Command1, "Command1"}, std::pair{Command2, "Command2"}, std::pair{Command3, "Command3"},
                        std::pair{Command4, "Command4"}, std::pair{Command5, "Command5"}})
        b->setObjectName(QString::fromLatin1(n));

    QGroupBox* frame2 = Nomina(Cornice(Frame1, QStringLiteral("Ruote"), 480, 240, 2532, 2175), "Frame2");
    frame2->setFont(verdana8);
    // Two columns of five: wheel 7, for example, goes to x 1320 and y 240 + 240 * 2 = 720. The
    // clicked signal comes from the user's action, also on the button already chosen, so a second
    // click on the same wheel reloads its drawn numbers after a rotation.
    for (int k = 0; k < 10; ++k) {
        auto* o = new QRadioButton(QString::fromLatin1(NomiRuote[k]), frame2);
        o->setFont(proprio);
        Posa(o, k < 5 ? 240 : 1320, 240 + 240 * (k % 5), 1080, 192);
        Nomina(o, "Option1", k);
        connect(o, &QRadioButton::clicked, this, [this] {
            Protetto(this, [&] {
                if (Check5->isChecked()) Check5->setChecked(false);  // runs the unticked branch
                Command1_Click();
            });
        });
        Option1[static_cast<std::size_t>(k)] = o;
    }
    Label1 = Etichetta(frame2, QString(), 120, 1680, 2295, 375);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAutoFillBackground(true);
    QPalette nero = Label1->palette();
    nero.setColor(QPalette::Window, Qt::black);
    nero.setColor(QPalette::WindowText, Qt::cyan);
    Label1->setPalette(nero);
    Label1->setFont(sansSerif(12, false));
    Label1->setAlignment(Qt::AlignCenter);

    QGroupBox* frame6 = Nomina(Cornice(Frame1, QStringLiteral("Inserisci elementi :"), 480, 2520, 2532, 1092), "Frame6");
    frame6->setFont(verdana8);
    text1 = new QLineEdit(frame6);
    text1->setFont(sansSerif(9.75, true));
    Posa(text1, 240, 240, 2172, 372);
    text1->setObjectName(QStringLiteral("text1"));
    // Disabled to agree with Check5, which starts unticked; Check5_Click keeps the two in step
    // from then on.
    text1->setEnabled(false);
    FiltraTasti(text1, QStringLiteral("/0123456789 "));  // the clipboard is left alone
    Check5 = new QCheckBox(QStringLiteral("Attiva inserimento"), frame6);
    Check5->setFont(verdana8);
    Posa(Check5, 360, 720, 2055, 252);
    Check5->setObjectName(QStringLiteral("Check5"));
    // toggled and not clicked, because the wheel buttons untick the box from code and Check5_Click
    // has to run then too.
    connect(Check5, &QCheckBox::toggled, this, [this] { Protetto(this, [&] { Check5_Click(); }); });

    QGroupBox* frame4 = Nomina(Cornice(Frame1, QStringLiteral("Distanze :"), 480, 3720, 2532, 612), "Frame4");
    Text2 = new QLineEdit(frame4);
    Posa(Text2, 120, 240, 2292, 288);
    QGroupBox* frame5 = Nomina(Cornice(Frame1, QStringLiteral("Diametrali :"), 480, 4440, 2532, 612), "Frame5");
    Text3 = new QLineEdit(frame5);
    Posa(Text3, 120, 240, 2292, 288);
    for (QGroupBox* g : {frame4, frame5}) g->setFont(verdana8);
    for (QLineEdit* t : {Text2, Text3}) t->setFont(sansSerif(9.75, false));
    Text2->setObjectName(QStringLiteral("Text2"));
    Text3->setObjectName(QStringLiteral("Text3"));
    // Both fields are results, written by mostraNumeri or disegnaManuale, and are never read back.
    Text2->setReadOnly(true);
    Text3->setReadOnly(true);

    QGroupBox* frame3 = Nomina(Cornice(Frame1, QStringLiteral("Opzioni"), 480, 5160, 2532, 1332), "Frame3");
    frame3->setFont(verdana8);
    const char* opzioni[4] = {"Visualizza valori distanze", "Traccia diametrali", "Tracce spesse", "Solo diametrali"};
    // The addresses of the members, so that the loop creates each box straight into its own field.
    // The order must match the captions above, since opzioni() reads the boxes by field. No signal
    // is connected to them: a tick shows at the next drawing.
    QCheckBox** caselle[4] = {&Check1, &Check2, &Check3, &Check4};
    for (int i = 0; i < 4; ++i) {
        *caselle[i] = new QCheckBox(QString::fromLatin1(opzioni[i]), frame3);
        (*caselle[i])->setFont(proprio);
        Posa(*caselle[i], 240, 360 + 240 * i, i == 2 ? 1812 : 2052, 192);
        (*caselle[i])->setObjectName(QStringLiteral("Check%1").arg(i + 1));
    }

    Label2 = new QLabel(this);
    Label3 = new QLabel(this);
    QFont verdana = Label2->font();
    verdana.setFamily(QStringLiteral("Verdana"));
    verdana.setPointSize(12);
    for (QLabel* l : {Label2, Label3}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 128));
        l->setPalette(p);
        l->setFont(verdana);
    }
    // Made bold after the loop, so that only Label3 takes the heavier font.
    verdana.setBold(true);
    Label3->setFont(verdana);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    // The two labels stand in no layout, which is why each change of their text is followed by
    // adjustSize.
    Label2->move(px(45), px(45));
    Label3->move(px(5520), px(45));

    connect(Command1, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { chiudiFinestra(); });
    connect(Command3, &QPushButton::clicked, this, [this] { ApriGuidaFinestra(this); });
    connect(Command4, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Ruota(-1); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { Protetto(this, [&] { Ruota(1); }); });

    // A new range redraws the window when it is the active one.
    connect(&sessione(), &Sessione::intervalloCambiato, this, [this] {
        // The this-> is needed: the constructor's parameter of the same name hides the method, and
        // the lambda does not capture it. There may be no active window, hence the test on the
        // next line.
        QMdiSubWindow* s = this->principale()->area()->activeSubWindow();
        if (s && FinestraDi(s) == this) Protetto(this, [&] { Command1_Click(); });
    });
    // 11500 by 7150 twips with its frame; the panel on the right as high as the room inside.
    setFixedSize(DentroLaCornice(this, 11500, 7150));
    // The panel, as wide as the window less 6000 twips and as high as the window, would reach
    // past the inside by the window's border: it ends at the inside's edges.
    Frame1->resize(width() - Frame1->x(), height());
    prelevaIntervallo();
}

// Only the last draw of the range counts. While numbers are typed by hand nothing changes, so
// Label2 keeps its notice about manual entry. Without an archive, or with a draw outside primo to
// ultimo (both included), the draw already held and its date stay.
void Cerchio::PrelevaDate(int /*inizio*/, int fine) {
    if (Check5->isChecked()) return;
    auto snap = sessione().archivio();
    if (!snap || fine < snap->primo || fine > snap->ultimo) return;
    estrazione_ = snap->estrazione(fine);
    Label2->setText(QStringLiteral("Estrazione del: %1/%2/%3").arg(estrazione_.Giorno).arg(estrazione_.Mese).arg(estrazione_.Anno));
    Label2->adjustSize();
}

qn::OpzioniCerchio Cerchio::opzioni() const {
    qn::OpzioniCerchio o;
    o.valoriDistanze = Check1->isChecked();
    o.diametrali = Check2->isChecked();
    o.tracceSpesse = Check3->isChecked();
    o.soloDiametrali = Check4->isChecked();
    return o;
}

// Gives -1 when no wheel is chosen, as when the window has just opened; callers must test for it
// before using the result as an index.
int Cerchio::ruotaScelta() const {
    for (int k = 0; k < 10; ++k)
        if (Option1[static_cast<std::size_t>(k)]->isChecked()) return k;
    return -1;
}

// Leaves the bare circle, so a caller that gives up after this call shows no outdated figure.
// liste_ is kept on purpose of the callers: Ruota calls this first and then turns the numbers
// still held there.
void Cerchio::svuota() {
    disegno_.clear();
    qn::DisegnaCerchioVuoto(disegno_);
    Text2->clear();
    Text3->clear();
    update();
}

// Writes the three texts from liste_ alone, so liste_ must be up to date before the call.
void Cerchio::mostraNumeri() {
    Label1->setText(qs(qn::UnisciDueSpazi(liste_.elementi)));
    Text2->setText(qs(qn::UnisciDueSpazi(liste_.distanze)));
    Text3->setText(qs(qn::UnisciDueSpazi(liste_.diametrali)));
}

// Loads wheel `k` of the current draw into liste_ and shows it. `k` must be 0 to 9, as it indexes
// both the draw and the names unchecked; Command1_Click has already ruled out -1.
void Cerchio::PrelevaNumeri(int k) {
    Label1->clear();
    const auto& numeri = estrazione_.Numeri[static_cast<std::size_t>(k)];
    const std::vector<int> v(numeri.begin(), numeri.end());
    const std::vector<int> s = qn::OrdinaCerchio(v);
    // The test is on length: liste_ is replaced only when OrdinaCerchio gives back as many numbers
    // as it was given.
    if (s.size() == v.size()) liste_ = qn::ListeDi(s);  // a wheel not drawn leaves the previous numbers
    Label3->setText(QString::fromLatin1(NomiRuote[k]).toUpper());
    Label3->adjustSize();
    mostraNumeri();
}

// Reads text1 into `numeri` and tells whether they can be used. On false the user has already been
// shown the reason, so the caller simply returns.
bool Cerchio::manuale(std::vector<int>& numeri) {
    switch (qn::LeggiManuale(u8(text1->text()), numeri)) {
        case qn::EsitoManuale::Vuota:
            MostraMessaggio(this, QStringLiteral("Inserire elementi"), QMessageBox::Information);
            return false;
        case qn::EsitoManuale::NonValida:
            MostraMessaggio(this, QStringLiteral("Gli elementi inseriti non sono validi"), QMessageBox::Warning);
            return false;
        case qn::EsitoManuale::Letta: return true;
    }
    return false;
}

// Works from its argument and not from liste_, so the wheel's numbers are still there when manual
// entry ends. The `true` given to DisegnoCerchio marks typed numbers; the wheel's drawings pass
// false.
void Cerchio::disegnaManuale(const std::vector<int>& numeri) {
    const std::vector<int> s = qn::OrdinaCerchio(numeri);
    Text2->setText(qs(qn::UnisciSpazioDopo(qn::DistanzeCerchio(s))));
    Text3->setText(qs(qn::UnisciSpazioDopo(qn::DiametraliCerchio(s))));
    disegno_ = qn::DisegnoCerchio(s, true, opzioni());
    update();
}

// Redraws from the current source. The circle is emptied first, so that each early return leaves
// it bare. For a wheel, the range is fetched before the numbers, because PrelevaNumeri reads the
// draw from estrazione_. With no wheel chosen the drawing uses liste_ as it stands.
void Cerchio::Command1_Click() {
    svuota();
    if (Check5->isChecked()) {
        std::vector<int> numeri;
        if (manuale(numeri)) disegnaManuale(numeri);
        return;
    }
    prelevaIntervallo();
    const int k = ruotaScelta();
    if (k >= 0) {
        PrelevaNumeri(k);
        // Tested after PrelevaNumeri, which for a wheel not drawn shows the distances and
        // diametrals of the numbers held before; these two fields are emptied again here.
        if (!estrazione_.ruotaEstratta(k)) {
            Text2->clear();
            Text3->clear();
            MostraMessaggio(this, QStringLiteral("Estrazione non avvenuta"), QMessageBox::Warning);
            return;
        }
    }
    disegno_ = qn::DisegnoCerchio(liste_, false, opzioni());
    update();
}

// Turns the figure by `passo`: the left button passes -1, the right one 1. The turned numbers
// replace the ones they came from, in text1 or in liste_, so repeated clicks add up: three clicks
// to the right make a turn of 3.
void Cerchio::Ruota(int passo) {
    svuota();
    if (Check5->isChecked()) {
        std::vector<int> numeri;
        if (!manuale(numeri)) return;
        const std::vector<int> ruotati = qn::RuotaCerchio(numeri, passo);
        // Written back because the next click reads its numbers from this field again through
        // manuale.
        text1->setText(qs(qn::UnisciSpazioDopo(ruotati)));
        disegnaManuale(ruotati);
        return;
    }
    // The check looks at the draw this window shows, not at any other buffer.
    const int k = ruotaScelta();
    // With no wheel chosen the check is passed over, since -1 is no valid index, and the numbers
    // in liste_ are turned as they are.
    if (k >= 0 && !estrazione_.ruotaEstratta(k)) {
        MostraMessaggio(this, QStringLiteral("Estrazione non avvenuta"), QMessageBox::Warning);
        return;
    }
    // Ordered again after the turn, so that ListeDi receives its numbers from OrdinaCerchio here
    // just as in PrelevaNumeri.
    liste_ = qn::ListeDi(qn::OrdinaCerchio(qn::RuotaCerchio(liste_.elementi, passo)));
    Label1->clear();
    mostraNumeri();
    disegno_ = qn::DisegnoCerchio(liste_, false, opzioni());
    update();
}

// Switches between typed numbers and the wheels. Runs on any change of the box, whether by the
// user or by a wheel button.
void Cerchio::Check5_Click() {
    if (Check5->isChecked()) {
        text1->setEnabled(true);
        Label2->setText(QStringLiteral("Inserimento manuale attivato"));
        Label2->adjustSize();
        Label3->setText(QStringLiteral(" "));
        // Only the bare circle is shown at this point; the typed figure waits for "Traccia" or one
        // of the rotation buttons.
        svuota();
    } else {
        text1->clear();
        text1->setEnabled(false);
        // Check5 is already unticked here, so this takes the wheel branch, and PrelevaDate is free
        // to write the draw's date over the manual notice.
        Command1_Click();
    }
}

namespace {

// The ninety numbers around the circle: each outside the circle's line on the ray of its
// point, in one ring or, where the font is too large for one, in two rings taken in turn.
// The font is the one asked for, made smaller only when even two rings leave two numbers
// touching or a number past the window's top or left edge.
struct NumeroAttorno {
    // A position and not a pointer, because the list of texts is still growing while these are
    // collected.
    std::size_t indice;  // in the list of texts
    double ux, uy;       // the ray of the number's point, from the centre
};

// Pixels between the circle's line and a number, and between two numbers.
constexpr double StaccoDalCerchio = 2;
constexpr int StaccoTraNumeri = 1;

// Where the text of `testo` goes for its figures' ink to lie `raggio` from `centro` along
// the ray (ux, uy) plus half the ink's own depth along it, and where its ink then lies.
std::pair<QRect, QRect> PostoFuori(const QFontMetrics& m, const QString& testo, QPointF centro, double ux, double uy,
                                   double raggio, int anello) {
    // The text may have spaces around its figures; only the figures are measured, so that the
    // spaces do not push a number off its ray.
    const QString cifre = testo.trimmed();
    const QRect inchiostro = m.tightBoundingRect(cifre);
    // Half the ink box as seen along the ray. For ink 14 wide and 10 high it is 7 on a horizontal
    // ray, 5 on a vertical one and about 8.5 on a diagonal.
    const double mezzo = inchiostro.width() / 2.0 * std::fabs(ux) + inchiostro.height() / 2.0 * std::fabs(uy);
    // The second ring beyond the first one's whole depth.
    const double distanza = raggio + StaccoDalCerchio + mezzo + anello * (2 * mezzo + StaccoTraNumeri + 1);
    const QPoint mezzoInchiostro(int(std::lround(centro.x() + ux * distanza - inchiostro.width() / 2.0)),
                                 int(std::lround(centro.y() + uy * distanza - inchiostro.height() / 2.0)));
    const int prima = m.horizontalAdvance(testo.left(testo.indexOf(cifre)));
    // Goes back from the ink to the corner of the text's rectangle. The ink box is measured from
    // the baseline, while drawText with top alignment puts the baseline one ascent below the top;
    // the leading spaces shift the figures to the right.
    const QPoint origine = mezzoInchiostro - inchiostro.topLeft() - QPoint(prima, m.ascent());
    const QRect posto(origine, QSize(m.horizontalAdvance(testo) + 2, m.height() + 2));
    // Undoes the same shift, so the ink comes back in window coordinates, ready to be compared
    // with that of the other numbers.
    return {posto, inchiostro.translated(origine + QPoint(prima, m.ascent()))};
}

}  // namespace

// Gives one entry for each text command of disegno_, in the same order, which paintEvent relies
// on. It first gives every text its plain place and collects the numbers of the circle, then turns
// their points into rays, looks for a font size and ring arrangement that fits, and finally writes
// font and places back into the entries.
std::vector<Cerchio::TestoDisegnato> Cerchio::testiDisegnati() const {
    std::vector<TestoDisegnato> testi;
    std::vector<NumeroAttorno> attorno;
    QPointF centro;
    double raggio = 0;
    int punti = 0;
    for (const qn::ComandoDisegno& c : disegno_) {
        // For a circle command x1 and y1 are the centre and x2 is the radius.
        if (c.tipo == qn::TipoDisegno::Cerchio) {
            centro = QPointF(px(c.x1), px(c.y1));
            raggio = px(c.x2);
        }
        if (c.tipo != qn::TipoDisegno::Testo) continue;
        QFont f = font();
        f.setPointSize(c.punti);
        testi.push_back({QRect(px(c.x1), px(c.y1), px(1000), px(400)), int(Qt::AlignLeft | Qt::AlignTop), f, qs(c.testo)});
        // Texts with their neighbours `x2` away: the ninety numbers, on the rays of their points.
        if (c.x2 <= 0) continue;
        // toInt gives 0 for a text that is no number, which the range test then drops along with
        // anything past 90.
        const int n = qs(c.testo).trimmed().toInt();
        if (n < 1 || n > 90) continue;
        const qn::PuntoCerchio q = qn::PosizioneCerchio(n);
        // The first number sets the starting size for all of them, as they are fitted together in
        // one font.
        if (attorno.empty()) punti = c.punti;
        attorno.push_back({testi.size() - 1, 0, 0});
        // For now the position of the point in the window. It becomes a direction in the loop
        // further down, once the whole list has been read and the centre is known.
        attorno.back().ux = px(q.x) - 0.0;
        attorno.back().uy = px(q.y) - 0.0;
    }
    // Without numbers to arrange, or without a circle to arrange them around, the plain places
    // stand.
    if (attorno.empty() || raggio <= 0) return testi;
    for (NumeroAttorno& a : attorno) {
        const double dx = a.ux - centro.x(), dy = a.uy - centro.y();
        const double l = std::hypot(dx, dy);
        // Scaled to length 1: with the centre at (200, 200), a point at (200, 50) gives (0, -1),
        // straight up. A point on the centre itself has no direction and is sent to the left,
        // which avoids dividing by zero.
        a.ux = l > 0 ? dx / l : -1;
        a.uy = l > 0 ? dy / l : 0;
    }

    QFont f = font();
    std::vector<std::pair<QRect, QRect>> posti(attorno.size());
    // Each size is tried with one ring and then with two before the next half point down: from 8
    // the order is 8 with one ring, 8 with two, 7.5 with one, and so on to 4. The larger font thus
    // wins over the single ring.
    for (double dimensione = punti; dimensione >= 4; dimensione -= 0.5) {
        f.setPointSizeF(dimensione);
        const QFontMetrics m(f);
        bool stanno = false;
        for (int anelli = 1; anelli <= 2 && !stanno; ++anelli) {
            for (std::size_t i = 0; i < attorno.size(); ++i)
                posti[i] = PostoFuori(m, testi[attorno[i].indice].testo, centro, attorno[i].ux, attorno[i].uy, raggio,
                                      anelli == 2 ? int(i % 2) : 0);
            stanno = true;
            for (std::size_t i = 0; i < posti.size() && stanno; ++i) {
                const QRect& a = posti[i].second;
                if (a.left() < 0 || a.top() < 0) stanno = false;
                // Widened by the gap on each side. Ink ending at pixel 10 is taken as ending at
                // 11, so a neighbour starting at 11 counts as touching and one starting at 12 does
                // not.
                const QRect largo = a.adjusted(-StaccoTraNumeri, -StaccoTraNumeri, StaccoTraNumeri, StaccoTraNumeri);
                // Compares each pair once, and not only neighbours in the list: the numbers close
                // a circle, so the first and the last may lie side by side. The first collision
                // ends both loops.
                for (std::size_t j = i + 1; j < posti.size() && stanno; ++j)
                    if (largo.intersects(posti[j].second)) stanno = false;
            }
        }
        // On leaving, `f` and `posti` belong to the same size: the first that fits or, failing
        // that, the smallest one tried, with two rings.
        if (stanno || dimensione - 0.5 < 4) break;
    }
    for (std::size_t i = 0; i < attorno.size(); ++i) {
        TestoDisegnato& t = testi[attorno[i].indice];
        t.carattere = f;
        t.zona = posti[i].first;
    }
    return testi;
}

// Carries out disegno_ in order, so later commands cover earlier ones. The places of the texts are
// worked out anew at each painting.
void Cerchio::paintEvent(QPaintEvent* e) {
    FinestraFiglia::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const std::vector<TestoDisegnato> testi = testiDisegnati();
    std::size_t testo = 0;
    for (const qn::ComandoDisegno& c : disegno_) {
        QPen penna(Colore(c.colore));
        penna.setWidth(c.spessore);
        p.setPen(penna);
        switch (c.tipo) {
            case qn::TipoDisegno::Cerchio:
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPoint(px(c.x1), px(c.y1)), px(c.x2), px(c.x2));
                break;
            case qn::TipoDisegno::Punto:
                // The round cap makes a thick point a disc instead of a square. The painter holds
                // a copy of the pen, so the changed pen has to be set again.
                penna.setCapStyle(Qt::RoundCap);
                p.setPen(penna);
                p.drawPoint(px(c.x1), px(c.y1));
                break;
            case qn::TipoDisegno::Linea: p.drawLine(px(c.x1), px(c.y1), px(c.x2), px(c.y2)); break;
            case qn::TipoDisegno::Testo: {
                // The counter moves only on text commands, which keeps it in step with the list
                // from testiDisegnati; a text skipped in one of the two places would shift all
                // that follow.
                const TestoDisegnato& t = testi[testo++];
                p.setFont(t.carattere);
                p.drawText(t.zona, t.allineamento, t.testo);
                break;
            }
        }
    }
}

Cerchio* ApriCerchio(Ospite* principale) { return FinestraFiglia::Mostra<Cerchio>(principale); }

}  // namespace qnui
