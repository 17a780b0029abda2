#include "ui/systems/DisegniSchedina.h"
#include "ui/widgets/Colori.h"

#include <QFont>
#include <QPainterPath>
#include <QString>

#include <array>

namespace qnui {

namespace {

// Draws in ticket units on a painter that works in pixels.
class Tela {
public:
    Tela(QPainter& p, double ux, double uy) : p_(p), ux_(ux), uy_(uy) {}

    QPointF punto(double x, double y) const { return {x * ux_, y * uy_}; }
    QRectF rettangolo(double x, double y, double l, double a) const { return {x * ux_, y * uy_, l * ux_, a * uy_}; }
    // A rectangle of `l` x `a` units centred on (x, y).
    QRectF centrato(double x, double y, double l, double a) const { return rettangolo(x - l / 2, y - a / 2, l, a); }

    void carattere(double altezzaUnita, bool grassetto = false) {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(std::max(6, qRound(altezzaUnita * uy_)));
        f.setBold(grassetto);
        p_.setFont(f);
    }

    void casella(double x, double y, double l, double a) {
        p_.setPen(QPen(Colori::Inchiostro, std::max(1.0, 0.025 * ux_)));
        p_.setBrush(Colori::Casella);
        p_.drawRoundedRect(centrato(x, y, l, a), 0.04 * ux_, 0.04 * uy_);
    }

    void testo(const QRectF& r, const QString& t, Qt::Alignment a = Qt::AlignCenter) {
        p_.setPen(Colori::Inchiostro);
        p_.drawText(r, a, t);
    }

    void fascia(double y, double a, const QString& titolo) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(Colori::Inchiostro);
        p_.drawRect(rettangolo(0.25, y, 9.5, a));
        carattere(a * 0.62, true);
        p_.setPen(Colori::Carta);
        p_.drawText(rettangolo(0.25, y, 9.5, a), Qt::AlignCenter, titolo);
    }

    QPainter& p_;
    double ux_;
    double uy_;
};

// The Lotto ticket: a heading with the draws to play, the ninety numbers in 6 rows of
// 15 on the member's grid, the wheels, the stakes for each sorte, and the game's name at
// the bottom edge (the edge that goes first into the printer).
void DisegnaLotto(QPainter& p, double ux, double uy) {
    const qn::MembroSchedina& m = qn::SchedinaLotto();
    const qn::GrigliaSchedina& g = m.griglia;
    Tela t(p, ux, uy);
    p.fillRect(t.rettangolo(0, 0, m.larghezza, m.altezza), Colori::Carta);
    p.setPen(QPen(Colori::Inchiostro, std::max(1.0, 0.04 * ux)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(t.rettangolo(0.12, 0.12, m.larghezza - 0.24, m.altezza - 0.24), 0.2 * ux, 0.2 * uy);

    t.carattere(0.34, true);
    t.testo(t.rettangolo(0.3, 0.3, 9.4, 0.45), QStringLiteral("SCHEDINA DI GIOCO"));
    // Draws played: boxes on the last five columns of the number grid.
    t.carattere(0.22, true);
    t.testo(t.rettangolo(0.4, 1.05, 5.0, 0.4), QStringLiteral("ESTRAZIONI CONSECUTIVE"), Qt::AlignLeft | Qt::AlignVCenter);
    t.carattere(0.2);
    for (int k = 11; k <= 15; ++k) {
        const double x = g.origineX + g.passoX * k;
        t.casella(x, 1.25, 0.52, 0.38);
        t.testo(t.centrato(x, 1.25, 0.52, 0.38), QString::number(k - 10));
    }

    // The numbers.
    t.fascia(1.78, 0.34, QStringLiteral("NUMERI GIOCATI"));
    t.carattere(0.2, true);
    for (int n = 1; n <= 90; ++n) {
        const qn::SegnoSchedina c = *qn::PosizioneNumero(g, n);
        t.casella(c.x, c.y, 0.54, 0.38);
        t.testo(t.centrato(c.x, c.y, 0.54, 0.38), QString::number(n));
    }

    // The wheels, in two columns of six.
    t.fascia(5.25, 0.34, QStringLiteral("RUOTE"));
    static const std::array<const char*, 12> ruote = {"BARI",   "CAGLIARI", "FIRENZE", "GENOVA",    "MILANO", "NAPOLI",
                                                      "PALERMO", "ROMA",     "TORINO",  "VENEZIA", "NAZIONALE", "TUTTE"};
    for (std::size_t i = 0; i < ruote.size(); ++i) {
        const double colonna = i < 6 ? 0.5 : 5.2;
        const double y = 5.95 + 0.45 * static_cast<double>(i % 6);
        t.carattere(0.22, true);
        t.testo(t.rettangolo(colonna, y - 0.2, 2.6, 0.4), QString::fromLatin1(ruote[i]), Qt::AlignLeft | Qt::AlignVCenter);
        t.casella(colonna + 3.4, y, 0.54, 0.38);
    }

    // The stakes: one row per sorte, one box per amount in euro.
    t.fascia(8.75, 0.34, QStringLiteral("IMPORTI IN EURO"));
    static const std::array<const char*, 6> importi = {"0,50", "1", "2", "5", "10", "20"};
    static const std::array<const char*, 5> sorti = {"ESTRATTO", "AMBO", "TERNO", "QUATERNA", "CINQUINA"};
    t.carattere(0.2, true);
    for (std::size_t j = 0; j < importi.size(); ++j)
        t.testo(t.centrato(3.6 + 1.05 * static_cast<double>(j), 9.35, 0.9, 0.3), QString::fromLatin1(importi[j]));
    for (std::size_t i = 0; i < sorti.size(); ++i) {
        const double y = 9.8 + 0.45 * static_cast<double>(i);
        t.carattere(0.22, true);
        t.testo(t.rettangolo(0.5, y - 0.2, 2.6, 0.4), QString::fromLatin1(sorti[i]), Qt::AlignLeft | Qt::AlignVCenter);
        for (std::size_t j = 0; j < importi.size(); ++j) t.casella(3.6 + 1.05 * static_cast<double>(j), y, 0.54, 0.38);
    }

    // The game's name along the bottom edge.
    p.setPen(Qt::NoPen);
    p.setBrush(Colori::Inchiostro);
    p.drawRoundedRect(t.rettangolo(2.6, 12.1, 4.8, 0.85), 0.15 * ux, 0.15 * uy);
    t.carattere(0.62, true);
    p.setPen(Colori::Carta);
    p.drawText(t.rettangolo(2.6, 12.1, 4.8, 0.85), Qt::AlignCenter, QStringLiteral("LOTTO"));
}

// The 10eLotto ticket: how many numbers are played (1 to 10), the ninety numbers in 9
// rows of 10 on the member's grid, the stake and the consecutive draws.
void Disegna10eLotto(QPainter& p, double ux, double uy) {
    const qn::MembroSchedina& m = qn::Schedina10eLotto();
    const qn::GrigliaSchedina& g = m.griglia;
    Tela t(p, ux, uy);
    p.fillRect(t.rettangolo(0, 0, m.larghezza, m.altezza), Colori::Carta);
    p.setPen(QPen(Colori::Inchiostro, std::max(1.0, 0.04 * ux)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(t.rettangolo(0.12, 0.12, m.larghezza - 0.24, m.altezza - 0.24), 0.2 * ux, 0.2 * uy);

    // The game's name.
    p.setPen(Qt::NoPen);
    p.setBrush(Colori::Inchiostro);
    p.drawRoundedRect(t.rettangolo(2.4, 0.3, 5.2, 0.8), 0.15 * ux, 0.15 * uy);
    t.carattere(0.55, true);
    p.setPen(Colori::Carta);
    p.drawText(t.rettangolo(2.4, 0.3, 5.2, 0.8), Qt::AlignCenter, QStringLiteral("10eLOTTO"));

    // How many numbers are played: one box per count, in the columns of the grid.
    t.fascia(1.35, 0.4, QStringLiteral("QUANTI NUMERI GIOCHI"));
    t.carattere(0.26, true);
    for (int k = 1; k <= 10; ++k) {
        const double x = g.origineX + g.passoX * k;
        t.casella(x, 2.2, 0.72, 0.5);
        t.testo(t.centrato(x, 2.2, 0.72, 0.5), QString::number(k));
    }

    // The numbers.
    t.carattere(0.26, true);
    for (int n = 1; n <= 90; ++n) {
        const qn::SegnoSchedina c = *qn::PosizioneNumero(g, n);
        t.casella(c.x, c.y, 0.72, 0.56);
        t.testo(t.centrato(c.x, c.y, 0.72, 0.56), QString::number(n));
    }

    // The stake in euro and the consecutive draws.
    static const std::array<const char*, 5> importi = {"1", "2", "3", "5", "10"};
    static const std::array<const char*, 6> estrazioni = {"2", "3", "5", "10", "15", "20"};
    t.fascia(10.05, 0.4, QStringLiteral("IMPORTO IN EURO"));
    t.carattere(0.26, true);
    for (std::size_t j = 0; j < importi.size(); ++j) {
        const double x = 1.4 + 1.8 * static_cast<double>(j);
        t.casella(x, 10.95, 0.9, 0.56);
        t.testo(t.centrato(x, 10.95, 0.9, 0.56), QString::fromLatin1(importi[j]));
    }
    t.fascia(11.6, 0.4, QStringLiteral("ESTRAZIONI CONSECUTIVE"));
    t.carattere(0.26, true);
    for (std::size_t j = 0; j < estrazioni.size(); ++j) {
        const double x = 1.0 + 1.6 * static_cast<double>(j);
        t.casella(x, 12.5, 0.9, 0.56);
        t.testo(t.centrato(x, 12.5, 0.9, 0.56), QString::fromLatin1(estrazioni[j]));
    }
}

}  // namespace

// The builders' slip: five panels stacked down the slip, each a frame with the box of every
// number where the member's geometry puts it.
DisegnoSchedina DisegnoSchedinaOrtogonale(const qn::GeometriaSchedinaOrtogonale& g) {
    return [&g](QPainter& p, double ux, double uy) {
        Tela t(p, ux, uy);
        p.fillRect(t.rettangolo(0, 0, g.larghezza, g.altezza), Colori::Carta);
        for (int pannello = 0; pannello < g.pannelli; ++pannello) {
            const auto primo = g.posizione(7, pannello);
            const auto ultimo = g.posizione(90, pannello);
            const auto uno = g.posizione(1, pannello);
            if (!primo || !ultimo || !uno) continue;
            p.setPen(QPen(Colori::Inchiostro, std::max(1.0, 0.02 * ux)));
            p.setBrush(Qt::NoBrush);
            p.drawRect(t.rettangolo(0.08, uno->y - 0.17, g.larghezza - 0.16, ultimo->y - uno->y + 0.32));
            if (g.pannelli > 1) {
                t.carattere(0.2, true);
                t.testo(t.rettangolo(0.2, uno->y - 0.15, 3.5, 0.3), QStringLiteral("PANNELLO %1").arg(pannello + 1),
                        Qt::AlignLeft | Qt::AlignVCenter);
            }
            t.carattere(0.16);
            for (int n = 1; n <= 90; ++n) {
                const auto c = g.posizione(n, pannello);
                if (!c) continue;
                t.casella(c->x, c->y, 0.42, 0.24);
                t.testo(t.centrato(c->x, c->y, 0.42, 0.24), QString::number(n));
            }
        }
    };
}

namespace {

// Every ticket member with its drawing: a new ticket adds its row here.
struct MembroDisegnato {
    const qn::MembroSchedina* membro;
    void (*disegna)(QPainter&, double unitaX, double unitaY);
};

const std::array<MembroDisegnato, 2>& MembriDisegnati() {
    static const std::array<MembroDisegnato, 2> membri{{{&qn::SchedinaLotto(), &DisegnaLotto},
                                                        {&qn::Schedina10eLotto(), &Disegna10eLotto}}};
    return membri;
}

}  // namespace

DisegnoSchedina DisegnoDellaSchedina(const qn::MembroSchedina& membro) {
    for (const MembroDisegnato& d : MembriDisegnati())
        if (d.membro == &membro) return d.disegna;
    return {};
}

}  // namespace qnui
