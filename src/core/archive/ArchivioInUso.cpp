/*
 * Settles which draws a run works on and which span of them it covers. PreparaArchivioInUso
 * compares the paths, then either checks and loads the personal file or takes over the shared
 * snapshot, and finally applies SpanArchivioInUso. Its own refusals are thrown as ErroreSpan, so a
 * returned result has a span that is not empty and whose two ends are in the snapshot.
 */
#include "archive/ArchivioInUso.h"

#include <algorithm>

#include "common/File.h"

namespace qn {

std::string MotivoArchivioTroppoGrande(std::uintmax_t record, std::uintmax_t completo) {
    // Equal counts are accepted, and the empty text means that there is no objection.
    if (record <= completo) return {};
    return "contiene " + std::to_string(record) + " estrazioni, più dell'archivio completo (" + std::to_string(completo) +
           " estrazioni), e non può essere un archivio personale";
}

bool ArchivioPersonaleInUso(const std::string& percorsoInUso, const std::string& percorsoArchivio) {
    return percorsoInUso != percorsoArchivio;
}

Intervallo SpanArchivioInUso(bool personale, Intervallo ricerca, int32_t record) {
    if (record <= 0) return {1, 0};
    if (personale) return {1, record};
    // With 10913 draws a search range 500..20000 becomes 500..10913; 11000..12000 would end before
    // it starts and becomes the empty span 1..0.
    Intervallo r{std::max(ricerca.inizio, int32_t{1}), std::min(ricerca.fine, record)};
    if (r.fine < r.inizio) return {1, 0};
    return r;
}

ArchivioInUso PreparaArchivioInUso(const std::string& percorsoInUso, const std::string& percorsoArchivio,
                                   std::shared_ptr<const Istantanea> completo, Intervallo ricerca) {
    ArchivioInUso a;
    a.percorso = percorsoInUso;
    a.personale = ArchivioPersonaleInUso(percorsoInUso, percorsoArchivio);
    const auto illeggibile = [&] { return ErroreSpan(std::string(MessaggioArchivioInUsoIlleggibile) + percorsoInUso); };
    if (a.personale) {
        if (!EsisteFile(percorsoInUso)) throw illeggibile();
        // A personal archive holds some of the draws of the complete one: a larger file is
        // none of ours and is refused before it is read.
        const std::uintmax_t completi =
            completo ? static_cast<std::uintmax_t>(std::max(completo->totale, completo->quante()))
                     : DimensioneFile(percorsoArchivio).value_or(0) / DimensioneRecordEstrazione;
        // The division counts whole records only. An unknown size counts as 0 and passes, which
        // leaves the failure to the loading below.
        const std::string motivo =
            MotivoArchivioTroppoGrande(DimensioneFile(percorsoInUso).value_or(0) / DimensioneRecordEstrazione, completi);
        if (!motivo.empty())
            throw ErroreSpan(std::string(MessaggioArchivioInUsoIlleggibile) + percorsoInUso, "Il file " + motivo);
        try {
            // Only ErroreFile is turned into the message for the user; other exceptions pass
            // through unchanged.
            a.dati = std::make_shared<const Istantanea>(CaricaIstantanea(percorsoInUso));
        } catch (const ErroreFile&) {
            throw illeggibile();
        }
    } else {
        if (!completo) throw illeggibile();
        // Only the pointer moves, so the draws are not copied.
        a.dati = std::move(completo);
    }
    const Istantanea& s = *a.dati;
    a.span = SpanArchivioInUso(a.personale, ricerca, s.quante() > 0 ? s.ultimo : 0);
    // Both ends are checked against the snapshot too, because it may not start at draw 1.
    if (a.span.quante() == 0 || !s.contiene(a.span.inizio) || !s.contiene(a.span.fine))
        throw ErroreSpan(std::string(MessaggioArchivioInUsoVuoto));
    return a;
}

}  // namespace qn
