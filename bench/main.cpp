// The benchmarks' entry point. The menu windows' benchmarks are registered after the
// others (they run last, on the program the others leave behind) and only when the
// filter can choose them: registering them starts the program, which the engine's
// benchmarks do not need. The memory allocator is set as the program sets it.

#include <benchmark/benchmark.h>

#include <string>

#include "FinestreDalMenu.h"
#include "ui/app/Avvio.h"

int main(int argc, char** argv) {
    qnui::PreparaMemoria();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::string filtro = benchmark::GetBenchmarkFilter();
    if (filtro.empty() || filtro == "all" || filtro == "." || filtro.find("DalMenu") != std::string::npos)
        qnbench::RegistraFinestreDalMenu();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
