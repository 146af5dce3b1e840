#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer test build and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-format.sh
cmake --preset test >/dev/null
cmake --build --preset test -j"$(nproc)"
# The optimised build (game and benchmarks) too: the optimiser finds warnings the debug build misses.
cmake --preset bench >/dev/null
cmake --build --preset bench -j"$(nproc)"
ctest --preset test -j"$(nproc)"
