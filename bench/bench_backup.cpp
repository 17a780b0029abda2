// Checking a backup of the bundled archive before a restore (Lotto.dat, Nazionale.dat,
// Super.txt and the four top-delay files), against a plain twin that reads every record
// with a file open of its own: "rapporto" is the twin's time over the check's, "uguali" 1
// when both reach the same verdict.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "ArchivioReale.h"
#include "Supporto.h"
#include "archive/ArchivioAggiornamento.h"
#include "archive/ArchivioTesti.h"
#include "archive/ImportaTesto.h"
#include "archive/Record.h"
#include "common/File.h"
#include "services/Backup.h"
#include "stats/TopRitardi.h"

namespace {

namespace fs = std::filesystem;

// A backup folder of the bundled archive, made once.
struct CopiaDiProva {
    qntest::CartellaTemporanea t;
    // The three paths build on each other, and members are initialized in the order they are
    // declared: the temporary folder must stay first, then the backup, then its archive.
    std::string backup = t / "21_8_2026_BK";
    std::string archivio = backup + "/Archivio";
    int righeSuper = 0;
    CopiaDiProva() {
        fs::create_directories(archivio);
        const auto& f = qntest::FileArchivioReale();
        std::string super;
        for (const auto& e : qn::ImportaSuperTesto(qn::LeggiTutto(qntest::CartellaDati() + "/superenalotto-storico.txt"))) {
            // The CR LF ending completes the fixed line length that the twin steps by when it
            // reads this file back.
            super += qn::RigaSuper(e) + "\r\n";
            ++righeSuper;
        }
        qn::SostituisciFiles({{archivio + "/Lotto.dat", f.lotto},
                              {archivio + "/Nazionale.dat", f.nazionale},
                              {archivio + "/Super.txt", super}});
        // The top-delay files come from the snapshot of the same archive, so that they belong to
        // the draws written above.
        qn::ScriviFileTop(archivio, qntest::IstantaneaReale());
    }
};

const CopiaDiProva& Copia() {
    static const CopiaDiProva c;
    return c;
}

// The five numbers of one wheel: all 0, or five distinct numbers 1..90.
bool CinquinaValida(const unsigned char* p) {
    // Reads five little-endian 16-bit numbers, ten bytes in all, which the caller must have
    // available. Bytes 5A 00 give 90; FF FF give -1, which the range test refuses.
    int v[5];
    int zeri = 0;
    for (int i = 0; i < 5; ++i) {
        v[i] = static_cast<int16_t>(p[2 * i] | (p[2 * i + 1] << 8));
        if (v[i] == 0) ++zeri;
        else if (v[i] < 1 || v[i] > 90) return false;
    }
    if (zeri == 5) return true;
    // Zeros are all or none: 0, 5, 12, 40, 90 is refused here.
    if (zeri > 0) return false;
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            if (v[i] == v[j]) return false;
    return true;
}

// The twin: the same rules, record by record, each read with an open of its own.
bool VerificaRecordPerRecord(const std::string& backup) {
    const std::string a = backup + "/Archivio/";
    const auto lotto = qn::DimensioneFile(a + "Lotto.dat");
    const auto nazionale = qn::DimensioneFile(a + "Nazionale.dat");
    // An empty Lotto.dat is refused, while an empty Nazionale.dat can pass. A size that is not a
    // multiple of the record would leave a partial record at the end of the loop below.
    if (!lotto || *lotto == 0 || *lotto % qn::DimensioneRecordEstrazione) return false;
    if (!nazionale || *nazionale % qn::DimensioneRecordNazionale) return false;
    const auto n = static_cast<int32_t>(*lotto / qn::DimensioneRecordEstrazione);
    // Nazionale.dat has no records for the first ScartoNazionale draws; an archive no longer than
    // that must have none at all, hence the floor at 0.
    if (static_cast<int32_t>(*nazionale / qn::DimensioneRecordNazionale) != std::max(0, n - qn::ScartoNazionale)) return false;
    qn::Data prima{};
    for (int32_t k = 1; k <= n; ++k) {
        const std::string r = qn::LeggiBlocco(a + "Lotto.dat", std::uintmax_t(k - 1) * qn::DimensioneRecordEstrazione,
                                              qn::DimensioneRecordEstrazione);
        const auto* p = reinterpret_cast<const unsigned char*>(r.data());
        const qn::Data d{static_cast<int16_t>(p[0] | (p[1] << 8)), static_cast<int16_t>(p[2] | (p[3] << 8)),
                         static_cast<int16_t>(p[4] | (p[5] << 8))};
        // Dates may repeat but not go back. The first draw has no predecessor, so k > 1 keeps it
        // from being compared with the empty starting date.
        if (!qn::DataReale(d) || d.Anno < 1871 || (k > 1 && d < prima)) return false;
        prima = d;
        // Six bytes of date come first, then ten for each wheel: the wheel with w = 2 starts at
        // byte 26.
        for (int w = 0; w < qn::NumeroRuote; ++w)
            if (!CinquinaValida(p + 6 + 10 * w)) return false;
        if (k >= qn::PrimaEstrazioneNazionale) {
            const std::string rn = qn::LeggiBlocco(
                a + "Nazionale.dat", std::uintmax_t(k - qn::PrimaEstrazioneNazionale) * qn::DimensioneRecordNazionale,
                qn::DimensioneRecordNazionale);
            // The five numbers of this record start after its first eight bytes.
            if (!CinquinaValida(reinterpret_cast<const unsigned char*>(rn.data()) + 8)) return false;
        }
    }
    // Super.txt line by line: each line is a fixed 34 characters and its line end.
    const auto super = qn::DimensioneFile(a + "Super.txt").value_or(0);
    // A size that cannot be had counts as 0, so the loop is skipped. Otherwise line i, from 0,
    // starts at byte 36 * i: the third at byte 72.
    for (std::uintmax_t inizio = 0; inizio < super; inizio += 36) {
        std::string riga = qn::LeggiBlocco(a + "Super.txt", inizio, 36);
        while (!riga.empty() && (riga.back() == '\n' || riga.back() == '\r')) riga.pop_back();
        if (!riga.empty() && !qn::RigaSuperValida(riga)) return false;
    }
    for (int tipo = 0; tipo < 4; ++tipo) {
        const std::string nome(qn::NomeFileTop(tipo));
        // A result that holds something is a refusal, so one bad top-delay file is enough to fail
        // the backup.
        if (qn::VerificaTestoArchivio(nome, qn::LeggiTutto(a + nome))) return false;
    }
    return true;
}

void BM_VerificaBackup(benchmark::State& state) {
    const auto& c = Copia();
    std::optional<std::string> esito;
    for (auto _ : state) {
        esito = qn::VerificaBackup(c.backup);
        benchmark::DoNotOptimize(esito);
    }
    using Orologio = std::chrono::steady_clock;
    // The ratio is timed apart from the benchmark loop: one run of the slow twin, then the mean of
    // twenty checks. With 2 s for the twin and 0.1 s for the twenty, the check takes 0.005 s and
    // "rapporto" is 400.
    auto t0 = Orologio::now();
    const bool gemello = VerificaRecordPerRecord(c.backup);
    const double lento = std::chrono::duration<double>(Orologio::now() - t0).count();
    constexpr int Ripetizioni = 20;
    t0 = Orologio::now();
    for (int i = 0; i < Ripetizioni; ++i) benchmark::DoNotOptimize(qn::VerificaBackup(c.backup));
    const double veloce = std::chrono::duration<double>(Orologio::now() - t0).count() / Ripetizioni;
    state.counters["rapporto"] = lento / veloce;
    // The check returns an empty optional for a good backup and the twin returns true, so one side
    // is negated before they are compared.
    state.counters["uguali"] = gemello == !esito.has_value() ? 1 : 0;
    state.counters["estrazioni"] = static_cast<double>(qntest::FileArchivioReale().lotto.size() / qn::DimensioneRecordEstrazione);
    state.counters["righeSuper"] = c.righeSuper;
}
BENCHMARK(BM_VerificaBackup)->Unit(benchmark::kMillisecond);

}  // namespace
