#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on its bundled archive.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dipendenze.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQN_TESTS=OFF
cmake --build build
exec build/app/quendrixnova
