#include "ui/usertables/ServiziTabelle.h"

#include "common/File.h"
#include "formations/MembriFormazione.h"
#include "ui/app/FinestraFiglia.h"
#include "ui/app/Ospite.h"
#include "ui/app/MenuDinamici.h"
#include "ui/app/MenuPrincipale.h"
#include "ui/formations/FinestraFormazione.h"
#include "ui/usertables/OrganizzaTabelle.h"
#include "ui/usertables/PersonaliF.h"
#include "ui/widgets/Messaggi.h"
#include "ui/widgets/Stringhe.h"
#include "usertables/TabelleUtente.h"

namespace qnui {

FinestraFormazione* ApriTabellaUtente(Ospite* principale, const QString& nome, const std::vector<std::string>& gruppi) {
    QStringList scelti;
    for (const std::string& g : gruppi)
        if (!qn::NumeriDelGruppo(g).vuota()) scelti << qs(g);
    if (scelti.size() > qsizetype(qn::MassimoGruppiTabella)) scelti = scelti.mid(0, qsizetype(qn::MassimoGruppiTabella));
    return FinestraFormazione::ApriTabellaUtente(principale, nome, scelti);
}

FinestraFormazione* ApriTabellaDalMenu(Ospite* principale, int indice) {
    const QString nome = NomeTabella(principale->menuPrincipale(), indice);
    if (nome.isEmpty()) return nullptr;
    const std::string testo = qn::LeggiTutto(principale->sessione().percorsoFile(qn::FileTabelle));
    const auto righe = qn::RigheTabella(testo, u8(nome));
    // No table of that name in the file (an entry made from a second ">" of a heading, a table
    // that left the file, or the file gone): nothing more happens.
    if (!righe) return nullptr;
    return ApriTabellaUtente(principale, nome, *righe);
}

FinestraFormazione* ApriPrimaTabellaUtente(Ospite* principale) {
    return ApriTabellaDalMenu(principale, PrimaVoceTabella);
}

namespace {

std::function<void(int)> ApriDalMenu(Ospite* principale) {
    return [principale](int indice) { Protetto(principale->finestra(), [&] { ApriTabellaDalMenu(principale, indice); }); };
}

}  // namespace

void CaricaMenuTabelle(Ospite* principale) {
    CaricaTabelle(principale->menuPrincipale(), principale->sessione().cartella(), ApriDalMenu(principale));
}

void AggiungiTabellaAlMenu(Ospite* principale, const QString& nome) {
    AggiungiVoceTabella(principale->menuPrincipale(), nome, ApriDalMenu(principale));
}

void ImpostaMenuTabelle(Ospite* principale, const QStringList& nomi) {
    ImpostaVociTabelle(principale->menuPrincipale(), nomi, ApriDalMenu(principale));
}

QWidget* ApriPersonaliF(Ospite* principale) { return FinestraFiglia::Mostra<PersonaliF>(principale); }

QWidget* ApriOrganizzaTabelle(Ospite* principale) {
    QWidget* aperta = nullptr;
    OrganizzaTabelle_Click(principale->finestra(), principale->menuPrincipale(),
                           [&] { aperta = FinestraFiglia::Mostra<OrganizzaTabelle>(principale); });
    return aperta;
}

}  // namespace qnui
