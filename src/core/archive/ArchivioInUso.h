#pragma once
// The span of the archive in use: which draws a scan of the archive in use covers.
//
// While the complete Lotto archive is in use the span is the search range; while a
// personal archive is in use it is the whole personal archive, whatever the search
// range. The archive in use is personal exactly when its path differs, as text, from
// the complete archive's path. Every window that scans the archive in use takes its span
// here, once, at the start of each run, and hands it to the engine with the draws.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "archive/Istantanea.h"
#include "common/IntervalloRicerca.h"

namespace qn {

inline constexpr std::string_view MessaggioArchivioInUsoVuoto = "L'archivio in uso non contiene estrazioni";
// Followed by the path of the archive in use.
inline constexpr std::string_view MessaggioArchivioInUsoIlleggibile = "Impossibile leggere l'archivio in uso: ";

// Why a file of `record` draws cannot be a personal archive beside a complete archive of
// `completo` draws: a personal archive holds some of the draws of the complete one, never
// more. "contiene 32000 estrazioni, più dell'archivio completo (10913 estrazioni), e non
// può essere un archivio personale"; empty when it can be one.
std::string MotivoArchivioTroppoGrande(std::uintmax_t record, std::uintmax_t completo);

// Exact, case-sensitive comparison of the two paths.
bool ArchivioPersonaleInUso(const std::string& percorsoInUso, const std::string& percorsoArchivio);

// The span rule. `record` is the number of whole records of the archive in use. On the
// complete archive the search range, limited to 1..record; on a personal archive
// 1..record. Empty (quante() == 0) when the archive in use holds no draw.
Intervallo SpanArchivioInUso(bool personale, Intervallo ricerca, int32_t record);

// The archive in use ready for one run: its draws and the span the run covers.
struct ArchivioInUso {
    std::shared_ptr<const Istantanea> dati;  // holds every draw of `span`
    Intervallo span;                         // never empty
    bool personale = false;
    std::string percorso;                    // the archive in use
};

// Takes the span and the draws at the start of a run. On the complete archive the shared
// snapshot `completo` is used as it is; a personal archive is read in one pass. Throws
// ErroreSpan with the message to show: MessaggioArchivioInUsoIlleggibile and the path
// when the file is missing or cannot be read (with the reason on a line of its own, "Il
// file " and MotivoArchivioTroppoGrande, for a file of more draws than the complete
// archive), MessaggioArchivioInUsoVuoto when the span holds no draw.
class ErroreSpan : public std::runtime_error {
public:
    explicit ErroreSpan(const std::string& messaggio, std::string motivo = {})
        : std::runtime_error(motivo.empty() ? messaggio : messaggio + "\n" + motivo), motivo_(std::move(motivo)) {}
    // Why the archive cannot be used, when the message says it (its last line); empty otherwise.
    const std::string& motivo() const { return motivo_; }

private:
    std::string motivo_;
};
ArchivioInUso PreparaArchivioInUso(const std::string& percorsoInUso, const std::string& percorsoArchivio,
                                   std::shared_ptr<const Istantanea> completo, Intervallo ricerca);

}  // namespace qn
