#include "ui/widgets/Controlli.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVariant>
#include <QVBoxLayout>

#include "ui/widgets/IconaGuida.h"
#include "ui/widgets/Misure.h"

namespace qnui {

void Posa(QWidget* w, int x, int y, int l, int a) { w->setGeometry(px(x, y, l, a)); }

QPushButton* Pulsante(QWidget* padre, const QString& testo, const QString& suggerimento) {
    auto* b = new QPushButton(testo, padre);
    if (!suggerimento.isEmpty()) b->setToolTip(suggerimento);
    return b;
}

QPushButton* Pulsante(QWidget* padre, const QString& testo, int x, int y, int l, int a) {
    return Pulsante(padre, testo, QString(), x, y, l, a);
}

QPushButton* Pulsante(QWidget* padre, const QString& testo, const QString& suggerimento, int x, int y, int l, int a) {
    QPushButton* b = Pulsante(padre, testo, suggerimento);
    Posa(b, x, y, l, a);
    return b;
}

QIcon IconaDelloStile(const QWidget* w, QStyle::StandardPixmap quale) {
    QStyle* stile = w->style();
    // A style sheet may give the widget pictures of its own: asked each time.
    if (w->testAttribute(Qt::WA_StyleSheet)) return stile->standardIcon(quale, nullptr, w);
    const QByteArray nome = "qn_icona_" + QByteArray::number(int(quale));
    const QVariant pronta = stile->property(nome.constData());
    if (pronta.metaType() == QMetaType::fromType<QIcon>()) return pronta.value<QIcon>();
    const QIcon icona = stile->standardIcon(quale, nullptr, w);
    stile->setProperty(nome.constData(), QVariant::fromValue(icona));
    return icona;
}

void ImpostaAiuto(QPushButton* b, const QString& suggerimento) {
    b->setIcon(IconaGuida());
    b->setToolTip(suggerimento);
}

QPushButton* PulsanteAiuto(QWidget* padre, const QString& suggerimento, int x, int y, int l, int a) {
    QPushButton* b = Pulsante(padre, QString(), x, y, l, a);
    ImpostaAiuto(b, suggerimento);
    return b;
}

QGroupBox* Cornice(QWidget* padre, const QString& titolo, int x, int y, int l, int a) {
    auto* f = new QGroupBox(titolo, padre);
    Posa(f, x, y, l, a);
    return f;
}

void TitoloGrassetto(QGroupBox* c) {
    for (QWidget* w : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow()) continue;
        // A control with a font of its own keeps it; one that takes the frame's keeps
        // taking everything but the weight (a QFont made empty sets nothing of its own).
        QFont f = w->testAttribute(Qt::WA_SetFont) ? w->font() : QFont();
        f.setWeight(w->font().weight());
        w->setFont(f);
    }
    QFont f = c->font();
    f.setBold(true);
    c->setFont(f);
}

QLabel* Etichetta(QWidget* padre, const QString& testo, Qt::Alignment allineamento) {
    auto* e = new QLabel(testo, padre);
    if (allineamento != Qt::Alignment()) e->setAlignment(allineamento);
    return e;
}

QLabel* Etichetta(QWidget* padre, const QString& testo, int x, int y, int l, int a, Qt::Alignment allineamento) {
    QLabel* e = Etichetta(padre, testo, allineamento);
    Posa(e, x, y, l, a);
    return e;
}

QComboBox* Tendina(QWidget* padre, const QStringList& voci, int x, int y, int l, int a) {
    auto* c = new QComboBox(padre);
    c->addItems(voci);
    Posa(c, x, y, l, a);
    return c;
}

void ScegliSolo(QListWidget* lista, QListWidgetItem* voce) {
    if (voce) lista->setCurrentItem(voce, QItemSelectionModel::ClearAndSelect);
}

QLabel* Riquadro(QWidget* padre, const QString& titolo, int x, int y, int l, int a) {
    QGroupBox* f = Cornice(padre, titolo, x, y, l, a);
    return Etichetta(f, QString(), 120, 270, l - 240, a - 360, Qt::AlignCenter);
}

QGroupBox* Incornicia(const QString& titolo, QWidget* dentro) {
    auto* g = new QGroupBox(titolo);
    auto* l = new QVBoxLayout(g);
    l->addWidget(dentro);
    return g;
}

}  // namespace qnui
