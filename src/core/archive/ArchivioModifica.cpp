/*
 * Validates typed draws against a snapshot and turns an accepted change into the new bytes of the
 * two archive files. The two Controlla functions read only the snapshot and the typed texts, and
 * report refusals as results. ControllaModifica fills the Modifica that SalvaModifica applies to
 * files it reads again at that moment. ApplicaModifica therefore repeats the range and permission
 * tests on the bytes themselves, but it does not repeat the date and number tests, so a correction
 * or insertion has to pass ControllaModifica first. A deletion has no typed data and skips that
 * step.
 */
#include "archive/ArchivioModifica.h"

#include <algorithm>
#include <stdexcept>

#include "archive/AccessoEstrazioni.h"  // ErroreArchivio
#include "archive/ArchivioTesti.h"
#include "archive/VerificaArchivio.h"
#include "common/File.h"
#include "common/Testo.h"

namespace qn {

namespace {

// Values above 32767 become 0 instead of wrapping: a plain cast would turn 65537 into 1, which
// reads as a good day or month.
int16_t Valore16(std::string_view testo) {
    const long long v = ValoreNumerico(testo);
    return v > 32767 ? int16_t{0} : static_cast<int16_t>(v);
}

Data DataDigitata(const EstrazioneDigitata& voce) {
    return {Valore16(voce.giorno), Valore16(voce.mese), Valore16(voce.anno)};
}

// Five cells of one wheel: each 1..90, no number twice. Writes the values to `out`.
bool CinqueNumeri(const std::array<std::string, NumeriPerRuota>& celle, std::array<int16_t, NumeriPerRuota>& out) {
    // Cells are written as they pass, so `out` is partly filled when a later cell fails; callers
    // must not use it after false.
    for (int p = 0; p < NumeriPerRuota; ++p) {
        const long long v = ValoreNumerico(celle[p]);
        // The range is tested on the wide value, so the narrowing below cannot turn a huge number
        // into an acceptable one.
        if (v < 1 || v > 90) return false;
        out[p] = static_cast<int16_t>(v);
    }
    // Repeats are looked for only once all five values are in `out`; each pair is compared once.
    for (int p = 0; p < NumeriPerRuota; ++p)
        for (int q = p + 1; q < NumeriPerRuota; ++q)
            if (out[p] == out[q]) return false;
    return true;
}

// Goes by value, not by text: a typed "0" counts as empty just like "" or "-".
bool RuotaVuota(const std::array<std::string, NumeriPerRuota>& celle) {
    return std::all_of(celle.begin(), celle.end(), [](const std::string& c) { return ValoreNumerico(c) == 0; });
}

std::string DataNonValida() { return "La data inserita non è una data valida"; }

// Built from pointer and length, because a record can hold zero bytes and a string made from the
// pointer alone would end at the first one.
std::string Bytes(const RecordEstrazione& r) {
    const auto b = Codifica(r);
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}
std::string Bytes(const RecordNazionale& r) {
    const auto b = Codifica(r);
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// Precondition: `estrazione` is 7440 or later and its slot lies within `nazionale`. Slots count
// from 0 here, so draw 7441 is read one record into the file.
RecordNazionale LeggiNazionale(const std::string& nazionale, int32_t estrazione) {
    return DecodificaNazionale(reinterpret_cast<const unsigned char*>(nazionale.data()) +
                               std::size_t(estrazione - PrimaEstrazioneNazionale) * DimensioneRecordNazionale);
}

}  // namespace

// ---- A new draw --------------------------------------------------------------------

std::string EsitoNuovaEstrazione::messaggio() const {
    switch (rifiuto) {
        case RifiutoNuovaEstrazione::Nessuno:
            return {};
        case RifiutoNuovaEstrazione::DataNonValida:
            return DataNonValida();
        case RifiutoNuovaEstrazione::DataInArchivio:
            return "L'estrazione del " + TestoData(data) + " è già in archivio (estrazione N° " +
                   std::to_string(esistente) + ")\nModificare la data dell'estrazione";
        case RifiutoNuovaEstrazione::DatiNonConformi:
            return std::string(TestoDatiNonConformi);
    }
    // Reached only by a value outside the enumeration, since each named case returns above.
    return {};
}

EsitoNuovaEstrazione ControllaNuovaEstrazione(const Istantanea& s, const EstrazioneDigitata& voce) {
    EsitoNuovaEstrazione esito;
    const Data d = DataDigitata(voce);
    const int32_t n = s.ultimo;
    const int32_t nuova = n + 1;
    // Sets all three outcome fields and returns a copy of the outcome. It also serves for
    // acceptance, where the defaults clear the date and the existing index.
    auto rifiuta = [&esito](RifiutoNuovaEstrazione r, Data data = {}, int32_t esistente = 0) {
        esito.rifiuto = r;
        esito.data = data;
        esito.esistente = esistente;
        return esito;
    };

    if (!DataReale(d) || d.Anno < 1871) return rifiuta(RifiutoNuovaEstrazione::DataNonValida);
    // Scans upwards, so if several stored draws share the date the lowest index is reported.
    for (int32_t k = s.primo; k <= n; ++k)
        if (s.data(k) == d) return rifiuta(RifiutoNuovaEstrazione::DataInArchivio, d, k);

    // The records are filled in place while checking, so after a refusal for the numbers they may
    // hold part of the entry; use them only when valido() is true.
    RecordEstrazione& e = esito.estrazione;
    e.Giorno = d.Giorno;
    e.Mese = d.Mese;
    e.Anno = d.Anno;
    for (int w = 0; w < NumeroRuote; ++w)
        if (!CinqueNumeri(voce.ruote[w], e.Numeri[w])) return rifiuta(RifiutoNuovaEstrazione::DatiNonConformi);
    RecordNazionale& rn = esito.nazionale;
    rn.Giorno = d.Giorno;
    rn.Mese = d.Mese;
    rn.Anno = d.Anno;
    rn.IndiceEstrazione = static_cast<int16_t>(nuova);
    // Below draw 7440 the national cells are not even read, and whatever was typed there cannot
    // cause a refusal.
    if (nuova >= PrimaEstrazioneNazionale && !CinqueNumeri(voce.nazionale, rn.Numeri))
        return rifiuta(RifiutoNuovaEstrazione::DatiNonConformi);
    return rifiuta(RifiutoNuovaEstrazione::Nessuno);
}

// ---- Correction, insertion, deletion -----------------------------------------------

bool InserimentoPermesso(int32_t mostrata) { return mostrata >= PrimaEstrazioneNazionale; }
// Draw 7440 itself may go: its national slot is the first one, so draw 7441 and its slot both move
// down one place together.
bool EliminazionePermessa(int32_t mostrata) { return mostrata >= PrimaEstrazioneNazionale; }

EsitoModifica ControllaModifica(const Istantanea& s, TipoModifica tipo, int32_t mostrata,
                                const EstrazioneDigitata& voce) {
    // Asking for a deletion here is a programming error, hence an exception and not a message for
    // the user.
    if (tipo == TipoModifica::Eliminazione) throw std::invalid_argument("ControllaModifica: una eliminazione non ha dati");
    EsitoModifica esito;
    const int32_t n = s.ultimo;
    // Must come before the stored draw is fetched further down, which needs an index within the
    // snapshot.
    if (!s.contiene(mostrata)) {
        esito.messaggio = "L'estrazione N° " + std::to_string(mostrata) + " non è in archivio";
        return esito;
    }
    const bool correzione = tipo == TipoModifica::Correzione;
    if (!correzione && !InserimentoPermesso(mostrata)) {
        esito.messaggio = TestoNoInserimento;
        return esito;
    }

    const Data d = DataDigitata(voce);
    if (!DataReale(d) || d.Anno < 1871) {
        esito.messaggio = DataNonValida();
        return esito;
    }
    // The draw shown is left out: a correction may keep its own date, an insertion may take
    // the date of the draw it follows. The order of the dates is not checked: the draw keeps
    // its slot whatever its date.
    for (int32_t k = s.primo; k <= n; ++k) {
        if (k != mostrata && s.data(k) == d) {
            esito.messaggio = TestoDataEsistente;
            return esito;
        }
    }

    Modifica& m = esito.modifica;
    m.tipo = tipo;
    m.estrazione = mostrata;
    m.dati.Giorno = d.Giorno;
    m.dati.Mese = d.Mese;
    m.dati.Anno = d.Anno;
    const RecordEstrazione& memorizzata = s.estrazione(mostrata);
    for (int w = 0; w < NumeroRuote; ++w) {
        // A wheel not drawn that day stays not drawn (zeros) when left empty.
        if (correzione && !memorizzata.ruotaEstratta(w) && RuotaVuota(voce.ruote[w])) {
            // Skips the number test, which would refuse the zeros. An insertion never gets here,
            // so all ten of its wheels must be complete.
            m.dati.Numeri[w] = {};
            continue;
        }
        if (!CinqueNumeri(voce.ruote[w], m.dati.Numeri[w])) {
            esito.messaggio = TestoDatiNonConformi;
            return esito;
        }
    }
    // An inserted draw takes the next index: after draw 7440 it becomes 7441. Insertions start at
    // 7440, so they always need a national wheel, while a correction needs one only from 7440 on.
    const int32_t indiceNuovo = correzione ? mostrata : mostrata + 1;
    if (indiceNuovo >= PrimaEstrazioneNazionale && !CinqueNumeri(voce.nazionale, m.nazionale)) {
        esito.messaggio = TestoDatiNonConformi;
        return esito;
    }
    // Set only after every test has passed; on the earlier returns `modifica` may be partly
    // filled.
    esito.valido = true;
    return esito;
}

FileArchivio ApplicaModifica(std::string_view lotto, std::string_view nazionale, const Modifica& m) {
    // Integer division leaves an incomplete last record out of the count.
    const int32_t n = static_cast<int32_t>(lotto.size() / DimensioneRecordEstrazione);
    const int32_t k = m.estrazione;
    if (k < 1 || k > n) throw ErroreArchivio("L'estrazione N° " + std::to_string(k) + " non è in archivio");
    if (m.tipo == TipoModifica::Inserimento && !InserimentoPermesso(k)) throw ErroreArchivio(std::string(TestoNoInserimento));
    if (m.tipo == TipoModifica::Eliminazione && !EliminazionePermessa(k)) throw ErroreArchivio(std::string(TestoNoEliminazione));

    FileArchivio out;
    out.lotto.assign(lotto.substr(0, std::size_t(n) * DimensioneRecordEstrazione));
    // A partial record at the end of either file is dropped; anything else out of step
    // refuses the change.
    const auto presenti = static_cast<int32_t>(nazionale.size() / DimensioneRecordNazionale);
    // Has to precede the edits below, which compute national positions from the draw number and
    // rely on one slot per draw from 7440 on.
    RichiediNazionaleAllineato(n, presenti);
    out.nazionale.assign(nazionale.substr(0, std::size_t(presenti) * DimensioneRecordNazionale));
    const std::size_t posLotto = std::size_t(k - 1) * DimensioneRecordEstrazione;
    // National slot of draw k (valid only for k >= 7440).
    const std::size_t posNaz = std::size_t(std::max(0, k - PrimaEstrazioneNazionale)) * DimensioneRecordNazionale;

    switch (m.tipo) {
        case TipoModifica::Correzione: {
            out.lotto.replace(posLotto, DimensioneRecordEstrazione, Bytes(m.dati));
            if (k >= PrimaEstrazioneNazionale) {
                // Starts from the stored record, so the field that is not overwritten survives the
                // rewrite.
                RecordNazionale rn = LeggiNazionale(out.nazionale, k);
                rn.Giorno = m.dati.Giorno;
                rn.Mese = m.dati.Mese;
                rn.Anno = m.dati.Anno;
                rn.Numeri = m.nazionale;  // IndiceEstrazione stays as stored
                out.nazionale.replace(posNaz, DimensioneRecordNazionale, Bytes(rn));
            }
            break;
        }
        case TipoModifica::Inserimento: {
            // Goes in after record k; when k is the last draw this position is the end of the
            // string and the insertion becomes an append.
            out.lotto.insert(posLotto + DimensioneRecordEstrazione, Bytes(m.dati));
            RecordNazionale rn = LeggiNazionale(out.nazionale, k);  // the draw shown: its index is copied
            rn.Giorno = m.dati.Giorno;
            rn.Mese = m.dati.Mese;
            rn.Anno = m.dati.Anno;
            rn.Numeri = m.nazionale;
            out.nazionale.insert(posNaz + DimensioneRecordNazionale, Bytes(rn));
            break;
        }
        // Both records of draw k go together, so each later draw keeps its own national slot as
        // the two move down by one.
        case TipoModifica::Eliminazione:
            out.lotto.erase(posLotto, DimensioneRecordEstrazione);
            out.nazionale.erase(posNaz, DimensioneRecordNazionale);
            break;
    }
    return out;
}

ModificaEseguita SalvaModifica(const std::string& percorsoLotto, const std::string& percorsoNazionale, const Modifica& m,
                   const FileDerivati& derivati) {
    const std::string lotto = LeggiTutto(percorsoLotto);
    const std::string nazionale = LeggiTutto(percorsoNazionale);
    // Works in memory only: if it throws, SalvaArchivio has not been called yet and neither file
    // has been replaced.
    FileArchivio nuovi = ApplicaModifica(lotto, nazionale, m);
    return SalvaArchivio(percorsoLotto, std::move(nuovi.lotto), percorsoNazionale, &nuovi.nazionale, derivati);
}

}  // namespace qn
