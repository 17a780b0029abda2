#pragma once
// What the start needs before anything reads the program's files, and the check of the
// archive it reads.

#include <string>
#include <utility>
#include <vector>

#include "archive/AccessoEstrazioni.h"
#include "archive/Istantanea.h"
#include "common/File.h"

namespace qn {

// What the start's recovery did.
struct RecuperoAvvio {
    struct Cartella {
        std::string nome;  // from the program folder ("Archivio"), or the whole path of a user's folder
        EsitoRecupero esito;
    };
    std::vector<Cartella> cartelle;                            // every folder that held a journal
    std::vector<std::pair<std::string, std::string>> errori;  // user's folders that could not be settled, and why
};

// Settles what an interrupted replace left in the program folder (RecuperaCartella on
// Archivio, Impostazioni and Backup) and in every folder the register of journals
// ("Impostazioni/Giornali") names, which it then takes over for this run: every set of
// files is whole again, old or new, and no temporary file of ours remains. Throws
// ErroreFile naming the file it cannot settle in the program folder; a user's folder that
// cannot be settled is reported in `errori` and stays in the register; one out of reach
// stays there silently. A user's folder that holds files kept by a settle stays in the
// register too, so that every start names them until the user deals with them.
RecuperoAvvio RecuperaFileProgramma(const std::string& cartellaProgramma);

// The message of what the recovery did, naming the files and whether each change was
// completed or undone, every file kept under a visible name, of this start or of an
// earlier one, and the leftovers that could not be removed; empty when there is nothing to
// say. A change that had finished, whose journal only its tidying up left behind, is
// never named as an interrupted one.
std::string TestoRecuperoAvvio(const RecuperoAvvio& r);

// The check of the archive read at start, `s` being the snapshot of all of Lotto.dat:
// Lotto.dat is a file holding at least one draw, Nazionale.dat is not a folder, and
// VerificaArchivio finds no fault. Nothing is rewritten. Throws ErroreArchivio whose text
// names the file (from the program folder, "Archivio/Lotto.dat"), the first bad draw and
// what is wrong.
void ControllaArchivioAvvio(const AccessoEstrazioni& accesso, const Istantanea& s);

}  // namespace qn
