#pragma once
// The check of a whole Lotto archive and its national wheel, made once at every start
// (over the snapshot the start reads anyway) and on every downloaded copy before it may
// replace the local one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "archive/AccessoEstrazioni.h"  // ErroreArchivio
#include "archive/Istantanea.h"

namespace qn {

// First line of the start-up message for missing or damaged files; the archive window
// refuses a change with it too when the two archive files disagree.
inline constexpr std::string_view TestoFileDanneggiati = "Attenzione: uno o piu file sono stati rimossi o danneggiati";

// The first fault of an archive: the file, the draw (0 when the fault is the file as a
// whole) and what is wrong.
struct GuastoArchivio {
    std::string file;
    int32_t estrazione = 0;
    std::string motivo;
    // "Archivio/Lotto.dat, estrazione N° 5: la data 31/2/1990 non è valida"
    std::string testo() const;
};

// Names the check gives the two files in its faults.
struct NomiArchivio {
    std::string lotto = "Archivio/Lotto.dat";
    std::string nazionale = "Archivio/Nazionale.dat";
};

// Why the Lotto archive at `percorso` (named `nomi.lotto` in the text) gives no draw: its
// folder is missing, the file is missing, or it holds no whole draw. Empty when it holds
// at least one.
std::string CausaArchivioSenzaEstrazioni(const std::string& percorso, const NomiArchivio& nomi = {});

// Checks every draw of `s` (a snapshot of the whole archive, draw 1 to the last) and the
// number of whole national records `recordNazionali`:
// - every date real and from 1871 (their order is not checked: a corrected or inserted draw
//   keeps its slot whatever its date);
// - every number 0 or 1..90; a wheel either drawn with five distinct numbers or not drawn
//   (all five 0); the same for the national wheel from draw 7440 on;
// - Nazionale.dat holds one record per draw from 7440 on.
// A partial record at the end of either file is not a fault: it is not part of the archive.
std::optional<GuastoArchivio> VerificaArchivio(const Istantanea& s, int32_t recordNazionali,
                                               const NomiArchivio& nomi = {});

// The same on the bytes of the two files.
std::optional<GuastoArchivio> VerificaArchivio(std::string_view lotto, std::string_view nazionale,
                                               const NomiArchivio& nomi = {});

// The national records an archive of `estrazioni` draws must hold: one per draw from 7440.
int32_t RecordNazionaliAttesi(int32_t estrazioni);
// The fault of a national wheel file with `presenti` whole records next to a Lotto file of
// `estrazioni` draws, or nullopt when they agree. It names the file that is short, with what
// both hold: the national file when it lacks records for the Lotto draws from 7440 on, the
// Lotto file when the national wheel goes on past its last draw.
std::optional<GuastoArchivio> VerificaConteggioNazionale(int32_t estrazioni, int32_t presenti,
                                                         const NomiArchivio& nomi = {});

// A change of the archive files never pads or cuts Nazionale.dat to make it fit: when it
// does not hold one record per draw from 7440 on (`presenti` whole records next to
// `estrazioni` draws), this throws ErroreArchivio with TestoFileDanneggiati and the fault.
void RichiediNazionaleAllineato(int32_t estrazioni, int32_t presenti);

}  // namespace qn
