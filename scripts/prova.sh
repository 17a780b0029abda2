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

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQN_SANITIZE=ON -DQN_TESTS=ON -DQN_BENCH=OFF -DQN_STRUMENTI=ON
cmake --build build-test -j "$JOBS"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-test --output-on-failure -j "$JOBS" --timeout 600

# Then the optimised build of the program and the benchmarks, and a short benchmark run. The
# generators of tools/sistemi were built and checked with the tests above; they are run by
# hand, so the optimised build leaves them out.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQN_TESTS=OFF -DQN_BENCH=ON -DQN_STRUMENTI=OFF
cmake --build build -j "$JOBS"
build/bench/qn_bench --benchmark_min_time=0.05
