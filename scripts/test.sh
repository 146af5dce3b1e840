#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer test build and runs every test. The same build
# compiles the game and the benchmarks optimised too, for the warnings the debug build misses;
# then Clang builds them optimised with warnings as errors, so both compilers build every commit.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-format.sh
cmake --preset clang >/dev/null
cmake --build --preset clang -j"$(nproc)"
scripts/tidy.sh
cmake --preset test >/dev/null
cmake --build --preset test -j"$(nproc)"
ctest --preset test -j"$(nproc)"
