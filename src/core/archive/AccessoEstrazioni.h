#pragma once
// Draw access: the paths and counts of the archives and the one-record reads and
// writes. One instance is kept by the main window. Engines never use its buffers:
// they work on a snapshot (archive/Istantanea.h) read in one pass.

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "archive/Istantanea.h"
#include "archive/Record.h"
#include "common/File.h"  // ModificaEseguita

namespace qn {

class ErroreArchivio : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Number of whole records of `dimensione` bytes in a file; a missing file counts 0
// and a partial record at the end is not counted.
int32_t ContaRecord(const std::string& percorso, int dimensione);

// One record by 1-based index, in one open, one read, one close. Throws ErroreArchivio
// when the index is outside the file.
RecordEstrazione LeggiRecordEstrazione(const std::string& percorso, int32_t indice);

// Lines of a text file, empty lines included; 0 for a missing file.
int32_t ContaRighe(const std::string& percorso);

// The files that follow the archive pair (the top-delay files), computed from the new
// bytes of Lotto.dat and Nazionale.dat: each file's name in the folder of Lotto.dat and its
// new content. A writer of the pair replaces them together with it, under one journal, so
// that a crash leaves all of them as they were or all as they are after the change. An
// empty function: none.
using FileDerivati =
    std::function<std::vector<std::pair<std::string, std::string>>(std::string_view lotto, std::string_view nazionale)>;

// Replaces the archive pair of `percorsoLotto` and `percorsoNazionale` (the national file
// only when `nazionale` has a value) together with `derivati` of the new pair, under one
// journal: all as before or all as after. The pair settles as a pair at a start after a
// crash, every derived file by itself (FileLegatiArchivio). Once the new files are in
// place it returns, with the warning of what could not be tidied up afterwards
// (SostituisciFiles), which the caller passes on to the user.
ModificaEseguita SalvaArchivio(const std::string& percorsoLotto, std::string lotto, const std::string& percorsoNazionale,
                   const std::string* nazionale, const FileDerivati& derivati);

class AccessoEstrazioni {
public:
    // The last draw read or archived.
    RecordEstrazione DatiEstrazione;
    int32_t EstrazioneCorrente = 0;
    int32_t NumeroEstrazioni = 0;
    int32_t NumeroEstrazioniInUso = 0;
    int32_t NumeroEstrazioniSuper = 0;  // lines of Super.txt

    std::string CartellaProgramma;   // the program folder
    std::string PercorsoArchivio;    // <folder>/Archivio/Lotto.dat
    std::string PercorsoNazionale;   // <folder>/Archivio/Nazionale.dat
    std::string PercorsoArchivioInUso;
    std::string PercorsoSuper;       // <folder>/Archivio/Super.txt

    TabellaNomiRuote NomiRuote;

    // Sets every path from the program folder; the archive in use becomes Lotto.dat.
    void ImpostaCartella(const std::string& cartellaProgramma);

    void LeggiEstrazione();           // record EstrazioneCorrente of PercorsoArchivio
    // Appends a new draw and its national record together: both archives and the files
    // `derivati` of the new pair are replaced at once (all old or all new), so a failure
    // or a crash can never leave them out of step (SalvaArchivio).
    // A partial record at the end of Lotto.dat is dropped, as the append overwrites it.
    // Returns, once the draw is stored, what was left to tidy up (SalvaArchivio).
    ModificaEseguita ArchiviaNuovaEstrazione(const RecordEstrazione& estrazione,
                                 const std::array<int16_t, NumeriPerRuota>& nazionale, const FileDerivati& derivati);
    void ContaEstrazioni();
    void ContaEstrazioniInUso();
    void ContaEstrazioniSuper();
    void CaricaNomiRuote();

    // Snapshots of the complete archive and of the archive in use; ultimo <= 0: to the end.
    Istantanea IstantaneaArchivio(int32_t primo = 1, int32_t ultimo = 0) const;
};

}  // namespace qn
