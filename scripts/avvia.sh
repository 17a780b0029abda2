#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on its bundled archive.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dipendenze.sh
# Only the program and its folder: the tests, the benchmarks and the generators are the test
# command's (scripts/prova.sh).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQN_TESTS=OFF -DQN_BENCH=OFF -DQN_STRUMENTI=OFF
cmake --build build --target quendrixnova
exec build/app/quendrixnova
