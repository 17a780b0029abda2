#pragma once
// What the tests that walk every window by name need so that no window is left out for
// lack of data: a user table in the "Tabelle Utente" menu, and the series window (no
// menu item opens it; the program hands it a series of numbers).

#include <QFile>
#include <QString>
#include <vector>

#include "Supporto.h"
#include "tools/Contabilita.h"
#include "ui/app/FabbricaFinestre.h"
#include "ui/series/Ricerca2.h"
#include "ui/series/ServiziSerie.h"

namespace qntestui {

// Writes a "Tabelle Utente" file holding one table ("Prova", two groups) into the program
// folder `cartella`, before the program starts. True when written.
inline bool ScriviTabellaUtenteDiProva(const QString& cartella) {
    QFile file(cartella + QStringLiteral("/Impostazioni/Tabelle"));
    return file.open(QIODevice::WriteOnly) && file.write(">Prova\r\n 1 2\r\n 3 4\r\n") > 0;
}

// Writes an account of plays holding one entry (07/03/2005, played 12,50) into the program
// folder `cartella`, before the program starts, so that the account window has rows to print.
inline bool ScriviContabilitaDiProva(const QString& cartella) {
    const auto voce = qn::ControllaVoce("7", "3", "2005", "12,50", "", "Giocata di prova");
    if (!voce) return false;
    qn::AccodaContabilita((cartella + QStringLiteral("/Impostazioni/Contabilita")).toStdString(), 0, *voce);
    return true;
}

// The window named `nome` as the program opens it by name; "Ricerca2", the series
// window, on the series 1 2 3 4 5 with its run finished.
inline QWidget* ApriFinestraDiProva(qnui::Ospite* p, const QString& nome) {
    if (nome != QLatin1String("Ricerca2")) return qnui::ApriFinestraPerNome(p, nome);
    AttendiFineLavoro();  // a run of a window opened before would refuse the series' run
    qnui::Ricerca2* r = qnui::ApriSerie(p, std::vector<int>{1, 2, 3, 4, 5});
    AttendiFineLavoro();
    return r;
}

// Every window the program opens by name, and the series window.
inline QStringList NomiFinestreDiProva() { return qnui::NomiFinestre() << QStringLiteral("Ricerca2"); }

}  // namespace qntestui
