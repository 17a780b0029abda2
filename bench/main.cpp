// The benchmarks' entry point. The menu windows' benchmarks are registered after the
// others (they run last, on the program the others leave behind) and only when the
// filter can choose them: registering them starts the program, which the engine's
// benchmarks do not need.

#include <benchmark/benchmark.h>

#include <string>

#include "FinestreDalMenu.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::string filtro = benchmark::GetBenchmarkFilter();
    if (filtro.empty() || filtro == "all" || filtro == "." || filtro.find("DalMenu") != std::string::npos)
        qnbench::RegistraFinestreDalMenu();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
