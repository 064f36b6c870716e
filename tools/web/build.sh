#!/usr/bin/env bash
# Builds the browser edition into OUT/site (index.html, .js, .wasm, .data):
# the packages it needs, the libraries (once, cached in the user's cache folder,
# or wherever ZENTRAVIA_WEB_DEPS names), the game's sounds in the browser's forms, then the
# game itself.
#   tools/web/build.sh [OUT]      (default build-web)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-$root/build-web}" && cd "${1:-$root/build-web}" && pwd)"
# The libraries are the same for every copy of the game, so a fresh clone finds
# them built.
export ZENTRAVIA_WEB_DEPS="${ZENTRAVIA_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/zentravia/web-deps}"
jobs="${ZENTRAVIA_JOBS:-4}"
export NODE_PATH=/usr/share/nodejs   # emcc's optimiser finds Debian's acorn there
ZENTRAVIA_WEB=1 "$root/tools/setup.sh"
"$root/tools/web/deps.sh"

# Sounds: the desktop's synthesiser, run here; the music goes as OGG, a tenth of
# its WAV, so the page stays small.
echo "web: the game's sounds"
cmake -S "$root/tools/sfxgen" -B "$out/sfx" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSFXGEN_OUTPUT_DIR="$out/sfx/generated_assets" >/dev/null
cmake --build "$out/sfx" -j "$jobs" >/dev/null
sounds="$out/sounds"
mkdir -p "$sounds/Sounds" "$sounds/Music/Music"
cp -u "$out"/sfx/generated_assets/Sounds/*.wav "$sounds/Sounds/"
for wav in "$out"/sfx/generated_assets/Music/Music/*.wav; do
  ogg="$sounds/Music/Music/$(basename "${wav%.wav}").ogg"
  [ "$ogg" -nt "$wav" ] || oggenc -Q -q 1 -o "$ogg" "$wav"
done

echo "web: the game"
emcmake cmake -S "$root/app/web" -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZENTRAVIA_WEB_PREFIX="$ZENTRAVIA_WEB_DEPS/prefix" -DZENTRAVIA_WEB_SOUNDS="$sounds" >/dev/null
nice cmake --build "$out/game" -j "$jobs"
mkdir -p "$out/site"
for f in index.html index.js index.wasm index.data; do cp -u "$out/game/$f" "$out/site/"; done
echo "web: the page is in $out/site"
