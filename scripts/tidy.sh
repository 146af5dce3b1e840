#!/usr/bin/env bash
# Runs clang-tidy's checks (.clang-tidy) over every source the Clang build compiles; fails on any
# finding. Needs the Clang build's compile commands: cmake --preset clang first.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
run-clang-tidy -quiet -p build/clang -j "$(nproc)" "^$root/(engine|platform|game|content|app|bench|tools)/" \
    > build/clang/tidy.txt 2>&1 || {
    grep -E "(warning|error):" build/clang/tidy.txt | sort -u >&2
    echo "tidy: findings above (the whole output is in build/clang/tidy.txt)" >&2
    exit 1
}
