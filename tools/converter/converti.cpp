// Lays out a ready program folder from the public text archives:
//   <cartella>/Archivio/Lotto.dat, Nazionale.dat, Super.txt
//   <cartella>/Impostazioni/Quendrix.ini, Immediati, Riduttore
//   <cartella>/Backup/
// The archives and the settings are written only when missing, so the user's draws and
// settings survive every rebuild. The systems catalogues Immediati and Riduttore are the
// program's own: every run brings them up to date with the block texts, keeping aside a
// copy changed by hand (services/FileForniti.h), which the next start tells the user.
//
// Use: qn_converti <cartella dati> <cartella programma>

#include <cstdio>
#include <filesystem>
#include <string>

#include "archive/AccessoEstrazioni.h"
#include "archive/ImportaTesto.h"
#include "archive/Record.h"
#include "common/File.h"
#include "archive/Istantanea.h"
#include "settings/Impostazioni.h"
#include "superenalotto/DatiSistemiSuper.h"
#include "stats/TopRitardi.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s <cartella dati> <cartella programma>\n", argv[0]);
        return 2;
    }
    const std::string dati = argv[1];
    const std::string cartella = argv[2];
    try {
        for (const char* sotto : {"Archivio", "Impostazioni", "Backup"}) fs::create_directories(cartella + "/" + sotto);

        const std::string lotto = cartella + "/Archivio/Lotto.dat";
        const std::string nazionale = cartella + "/Archivio/Nazionale.dat";
        const bool haLotto = qn::EsisteFile(lotto), haNazionale = qn::EsisteFile(nazionale);
        int32_t numero = qn::ContaRecord(lotto, qn::DimensioneRecordEstrazione);
        if (!haLotto && !haNazionale) {
            auto estrazioni = qn::ImportaLottoTesto(qn::LeggiTutto(dati + "/lotto-storico.txt"));
            auto file = qn::CostruisciFileArchivio(estrazioni);
            qn::SostituisciFiles({{lotto, file.lotto}, {nazionale, file.nazionale}});
            numero = static_cast<int32_t>(estrazioni.size());
            std::printf("Archivio/Lotto.dat: %d estrazioni\n", numero);
        } else if (haLotto != haNazionale) {
            std::fprintf(stderr, "attenzione: manca %s, l'altro archivio resta com'è\n",
                         haLotto ? "Nazionale.dat" : "Lotto.dat");
        }

        const std::string super = cartella + "/Archivio/Super.txt";
        if (!qn::EsisteFile(super)) {
            std::string testo;
            for (const auto& e : qn::ImportaSuperTesto(qn::LeggiTutto(dati + "/superenalotto-storico.txt")))
                testo += qn::RigaSuper(e) + "\r\n";
            qn::SostituisciFile(super, testo);
        }

        // The four top-delay files of the archive.
        bool mancaTop = false;
        for (int tipo = 0; tipo < 4; ++tipo)
            mancaTop |= !qn::EsisteFile(cartella + "/Archivio/" + std::string(qn::NomeFileTop(tipo)));
        if (mancaTop && numero > 0) qn::ScriviFileTop(cartella + "/Archivio", qn::CaricaIstantanea(lotto, nazionale));

        // The immediate and reduced systems of the builders, from the project's block texts,
        // brought up to date.
        for (const auto& scritto : qn::ScriviDatiSistemi(dati + "/sistemi", cartella)) std::printf("%s\n", scritto.c_str());

        const std::string ini = cartella + "/Impostazioni/Quendrix.ini";
        if (!qn::EsisteFile(ini)) qn::SostituisciFile(ini, qn::TestoIniPredefinito(numero));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qn_converti: %s\n", e.what());
        return 1;
    }
    return 0;
}
