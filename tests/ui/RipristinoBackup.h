#pragma once
// The user's restore of a backup from the backup window: "Backup" from the menu, the
// page "Ripristina Backup", the backup clicked in its folder list, "Ripristina" and "Sì".

#include <QCoreApplication>
#include <QStringList>
#include <QTabWidget>

#include "Supporto.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/app/Programma.h"
#include "ui/services/Backup.h"
#include "ui/services/ListaCartelle.h"

namespace qntestui {

// Restores the backup folder `nome` of the program's "Backup" as the user does. Returns
// the texts of the messages it brought (the question, then the outcome); a step the user
// could not take fails the test and returns what was seen up to there.
inline QStringList RipristinaDallaFinestraBackup(qnui::FinestraProgramma& f, const QString& nome) {
    QStringList testi;
    EXPECT_TRUE(ScegliDalMenu(f.menuBar(), f.menuPrincipale()->azione(QStringLiteral("mnuBackup"))));
    QCoreApplication::processEvents();
    auto* b = qnui::FinestraFiglia::Trova<qnui::Backup>(&f);
    EXPECT_NE(b, nullptr);
    if (!b) return testi;
    EXPECT_TRUE(ScegliScheda(b->SSTab1, QStringLiteral("Ripristina Backup")));
    int voce = -1;
    for (int i = 0; i < b->Dir2->count(); ++i)
        if (b->Dir2->item(i)->text().trimmed() == nome) voce = i;
    EXPECT_GE(voce, 0) << "la finestra di backup non elenca " << nome.toStdString();
    if (voce < 0) return testi;
    EXPECT_TRUE(AttivaComeUtente(b->Dir2) && PortaInVista(b->Dir2));
    EXPECT_TRUE(CliccaVoce(b->Dir2, voce));
    RispondiMessaggi si(QMessageBox::Yes);
    EXPECT_TRUE(CliccaInVista(b->Command2[0]));
    QCoreApplication::processEvents();
    return si.testi;
}

}  // namespace qntestui
