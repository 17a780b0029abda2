#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the tests with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the optimised build of the program
# and the benchmarks, and a short benchmark run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dipendenze.sh --prove
JOBS=${JOBS:-$(nproc)}
# Compilations are shared between copies of the tree wherever they lie (when ccache is installed).
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
# ccache reuses compilations that include a precompiled header only with these.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}

# The optimised build of the program and the benchmarks runs beside the tests at the lowest
# priority: it takes only the processor time the tests leave idle (a link that runs alone, a
# test waiting on the desktop) and gives it back the moment they want it. Its output goes to
# build/compilazione.log, shown when it fails. The generators of tools/sistemi are built and
# checked with the tests; they are run by hand, so the optimised build leaves them out.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQN_TESTS=OFF -DQN_BENCH=ON -DQN_STRUMENTI=OFF
nice -n 19 cmake --build build -j "$JOBS" > build/compilazione.log 2>&1 &
ottimizzato=$!
trap 'pkill -TERM -P "$ottimizzato" 2>/dev/null; kill "$ottimizzato" 2>/dev/null || true' EXIT

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQN_SANITIZE=ON -DQN_TESTS=ON -DQN_BENCH=OFF -DQN_STRUMENTI=ON
cmake --build build-test -j "$JOBS"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-test --output-on-failure -j "$JOBS" --timeout 600

if ! wait "$ottimizzato"; then
    cat build/compilazione.log
    echo "La compilazione ottimizzata non è riuscita." >&2
    exit 1
fi
trap - EXIT
tail -n 1 build/compilazione.log
build/bench/qn_bench --benchmark_min_time=0.05
