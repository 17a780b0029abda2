#include "ui/predictions/OpzionePrevisione.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "predictions/ArchivioPrevisioni.h"
#include "predictions/VerificaPrevisioni.h"
#include "series/ArchivioSerie.h"
#include "series/SerieCorrente.h"
#include "ui/app/Ospite.h"
#include "ui/app/Sessione.h"
#include "ui/widgets/Controlli.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Stringhe.h"
#include "ui/widgets/Misure.h"

namespace qnui {

namespace {


const QString ErroreSalvataggio = QStringLiteral("Errore nel salvataggio dei dati");
const QString SalvataPrevisioni = QStringLiteral("Previsione salvata in Archivio Previsioni");

std::string Cartella(Ospite* principale) { return u8(principale->sessione().cartella()); }

}  // namespace

OpzionePrevisione::OpzionePrevisione(QWidget* padre, const std::vector<Pulsante>& pulsanti, bool conDataERuota)
    : QDialog(padre) {
    setObjectName(conDataERuota ? QStringLiteral("OpzionePrevisione3") : QStringLiteral("OpzionePrevisione"));
    setWindowTitle(QStringLiteral("Opzioni Archiviazione..."));
    setModal(true);
    QVBoxLayout* colonna = nullptr;
    if (conDataERuota) {
        colonna = new QVBoxLayout(this);
        Frame8 = Nomina(new QGroupBox(QStringLiteral("Inserisci Data:"), this), "Frame8");
        text1 = Nomina(new QDateEdit(QDate::currentDate(), Frame8), "text1");
        text1->setCalendarPopup(true);
        text1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        text1->setToolTip(QStringLiteral("Imposta la data di partenza"));
        (new QHBoxLayout(Frame8))->addWidget(text1);
        Frame2 = Nomina(new QGroupBox(QStringLiteral("Selezione Ruota"), this), "Frame2");
        Combo4 = Nomina(new QComboBox(Frame2), "Combo4");
        for (int w = 1; w <= qn::RuotaTutte; ++w) Combo4->addItem(qs(qn::NomiRuoteEstesi()[w]));
        Combo4->setCurrentIndex(qn::RuotaTutte - 1);
        (new QHBoxLayout(Frame2))->addWidget(Combo4);
        colonna->addWidget(Frame8);
        colonna->addWidget(Frame2);
    }
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setStyleHint(QFont::SansSerif);
    // Without the frames the buttons stand in one column, 1935 x 735 twips each, at left
    // 240 and tops 120, 960, 1800 ...
    constexpr int Sinistra = 240, Alto = 120, Passo = 840, Larghezza = 1935, Altezza = 735;
    int posto = 0;
    for (const auto& p : pulsanti) {
        auto* b = Nomina(new QPushButton(p.testo, this), "Command1", p.indice);
        b->setFont(verdana);
        if (colonna) {
            b->setMinimumWidth(b->sizeHint().width() + 20);
            colonna->addWidget(b);
        } else {
            Posa(b, Sinistra, Alto + Passo * posto++, Larghezza, Altezza);
        }
        pulsanti_.push_back({p.indice, b});
        auto azione = p.azione;
        connect(b, &QPushButton::clicked, this, [this, azione] {
            // The dialog goes first, so that the save's message stands alone.
            hide();
            if (azione) Protetto(parentWidget(), azione);
            accept();
        });
    }
    if (colonna) {
        // Wide enough for the caption beside the frame's buttons.
        const int titolo = fontMetrics().horizontalAdvance(windowTitle()) + px(2400);
        setFixedSize(std::max(sizeHint().width(), titolo), sizeHint().height());
        return;
    }
    // ... with the margin of their left side on the right and of their top below; a text
    // the font makes wider than its button widens that button, and the dialog with it.
    resize(px(Sinistra + Larghezza + Sinistra), px(Alto + Passo * std::max(0, posto - 1) + Altezza + Alto));
    AdattaAlTesto(this);
    setFixedSize(size());
}

QPushButton* OpzionePrevisione::Command1(int indice) const {
    for (const auto& [i, b] : pulsanti_)
        if (i == indice) return b;
    return nullptr;
}

qn::Data OpzionePrevisione::dataScelta() const {
    const QDate d = text1 ? text1->date() : QDate::currentDate();
    return {static_cast<int16_t>(d.day()), static_cast<int16_t>(d.month()), static_cast<int16_t>(d.year())};
}

int OpzionePrevisione::ruotaScelta() const { return Combo4 ? Combo4->currentIndex() + 1 : qn::RuotaTutte; }

void MostraOpzionePrevisione(Ospite* principale, const qn::PrevisioneFast& previsione) {
    OpzionePrevisione d(principale->finestra(),
                        {{0, QStringLiteral("Salva In Archivio Serie"),
                          [principale, previsione] { SalvaPrevInArchivioSerie(principale, previsione); }},
                         {1, QStringLiteral("Salva In Archivio Previsioni"),
                          [principale, previsione] { SalvaPrevInArchivio(principale, previsione); }},
                         {2, QStringLiteral("Annullla"), {}}},
                        false);
    d.exec();
}

void MostraOpzionePrevisione3(Ospite* principale, QWidget* padre, const QString& serie) {
    OpzionePrevisione* d = nullptr;
    OpzionePrevisione dialogo(padre ? padre : principale->finestra(),
                              {{1, QStringLiteral("Salva In Archivio Previsioni"),
                                [principale, serie, &d] {
                                    SalvaPrevisionePersonale(principale, d->dataScelta(), d->ruotaScelta(), serie);
                                }},
                               {2, QStringLiteral("Annullla"), {}}},
                              true);
    d = &dialogo;
    dialogo.exec();
}

bool SalvaInArchivioPrevisioni(Ospite* principale, const std::vector<qn::RecordPrevisione>& record) {
    std::string avviso;
    try {
        qn::AccodaPrevisioni(qn::PercorsoArchivioPrevisioni(Cartella(principale)), record, &avviso);
    } catch (const std::exception&) {
        MostraMessaggio(principale->finestra(), ErroreSalvataggio, QMessageBox::Critical);
        return false;
    }
    MostraMessaggio(principale->finestra(),
                    avviso.empty() ? SalvataPrevisioni : SalvataPrevisioni + QLatin1Char('\n') + TestoPuliziaRimandata(avviso),
                    QMessageBox::Warning);
    return true;
}

bool SalvaInArchivioSerie(Ospite* principale, const std::vector<qn::RecordSerie>& serie) {
    std::string avviso;
    try {
        if (!serie.empty()) qn::AccodaSerie(qn::PercorsoArchivioSerie(Cartella(principale)), serie, &avviso);
    } catch (const std::exception&) {
        MostraMessaggio(principale->finestra(), ErroreSalvataggio, QMessageBox::Critical);
        return false;
    }
    const QString salvata = QStringLiteral("Previsione salvata in Archivio Serie");
    MostraMessaggio(principale->finestra(),
                    avviso.empty() ? salvata : salvata + QLatin1Char('\n') + TestoPuliziaRimandata(avviso),
                    QMessageBox::Warning);
    return true;
}

bool SalvaPrevInArchivio(Ospite* principale, const qn::PrevisioneFast& previsione) {
    return SalvaInArchivioPrevisioni(principale, qn::RecordPrevisioneFast(previsione));
}

bool SalvaPrevInArchivioSerie(Ospite* principale, const qn::PrevisioneFast& previsione) {
    return SalvaInArchivioSerie(principale, qn::SeriePrevisioneFast(previsione));
}

bool SalvaPrevisionePersonale(Ospite* principale, const qn::Data& data, int ruota, const QString& serie) {
    const auto archivio = principale->sessione().archivio();
    std::vector<int> numeri;
    for (uint8_t n : qn::caricaSerie(u8(serie)))
        if (n >= 1 && n <= 90) numeri.push_back(n);
    const auto record = archivio ? qn::PrevisioneDatata(*archivio, data, ruota, numeri) : std::nullopt;
    if (!record) {
        MostraMessaggio(principale->finestra(), QStringLiteral("Selezionare una data antecedente o uguale all'ultima estrazione"),
                        QMessageBox::Warning);
        return false;
    }
    std::string avviso;
    try {
        qn::AccodaPrevisione(qn::PercorsoArchivioPrevisioni(Cartella(principale)), *record, &avviso);
    } catch (const std::exception&) {
        MostraMessaggio(principale->finestra(), ErroreSalvataggio, QMessageBox::Critical);
        return false;
    }
    MostraMessaggio(principale->finestra(),
                    avviso.empty() ? SalvataPrevisioni : SalvataPrevisioni + QLatin1Char('\n') + TestoPuliziaRimandata(avviso),
                    QMessageBox::Warning);
    return true;
}

}  // namespace qnui
