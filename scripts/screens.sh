#!/usr/bin/env bash
# Saves every screen and popup of the game, in both themes, as PNG files in DIR.
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "usage: scripts/screens.sh DIR" >&2
    exit 2
fi
out="$(realpath -m "$1")"
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j4 --target tl-screens
SDL_AUDIODRIVER=dummy build/release/tl-screens "$out"
