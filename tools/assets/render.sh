#!/usr/bin/env bash
# Renders every picture listed in assets.txt from svg/ into src/assets/.
# Usage: tools/assets/render.sh [build folder]   (default: build)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build}"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target strova-assets
mkdir -p "$root/src/assets"
"$build/bin/strova-assets" "$here/assets.txt" "$here/svg" "$root/src/assets"
