#!/usr/bin/env bash
# Builds the libraries of the browser edition — SDL2, SDL_image (SVG, PNG),
# SDL_mixer (WAV, and OGG through its bundled decoder) and Dear ImGui — for
# WebAssembly from Debian's own source packages, with Debian's emscripten.
# Emscripten's "ports" fetch code from elsewhere and are never used.
#
# Everything lands under $ZENTRAVIA_WEB_DEPS (by default web-deps in the user's
# cache folder, $XDG_CACHE_HOME/zentravia or ~/.cache/zentravia): the source
# list and apt's lists for it (the system's own sources stay untouched), the
# unpacked sources, the library builds and the installed prefix. Each library
# leaves a stamp file, so a second run rebuilds nothing, from any clone.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
deps="${ZENTRAVIA_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/zentravia/web-deps}"
prefix="$deps/prefix"
jobs="${ZENTRAVIA_JOBS:-4}"
export NODE_PATH=/usr/share/nodejs   # emcc's optimiser finds Debian's acorn there
mkdir -p "$deps"/{apt/sources,apt/lists/partial,apt/cache/archives/partial,src,build,logs} "$prefix"/{lib,include}
say() { echo "web deps: $*"; }
# run LOG COMMAND...: the command's own words go to a log named after the step.
run() {
  local log="$deps/logs/$1.log"; shift
  if ! "$@" >"$log" 2>&1; then
    say "failed: $*; the end of $log says:" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
}

# ---- sources: a deb-src list made from the system's own Debian mirrors
apt_src=(apt-get -o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$deps/apt/sources"
  -o Dir::State::Lists="$deps/apt/lists" -o Dir::Cache="$deps/apt/cache")
fetch_sources() {
  sed -n '/^Types:/s/.*/Types: deb-src/p;/^Types:/!p' /etc/apt/sources.list.d/debian.sources \
    >"$deps/apt/sources/debian-src.sources"
  say "reading Debian's source lists"
  run apt-update "${apt_src[@]}" update
  for p in libsdl2 libsdl2-image libsdl2-mixer imgui; do
    if ! ls "$deps/src/$p"_*.dsc >/dev/null 2>&1; then
      say "fetching the source of $p"
      (cd "$deps/src" && run "source-$p" "${apt_src[@]}" source --download-only "$p")
    fi
  done
}
unpacked() { ls -d "$deps/src/$1"-[0-9]*/ 2>/dev/null | head -n 1; }
unpack_sources() {
  for p in libsdl2 libsdl2-image libsdl2-mixer imgui; do
    [ -n "$(unpacked "$p")" ] && continue
    # Debian's patches touch packaging and tests only.
    (cd "$deps/src" && run "unpack-$p" dpkg-source -x --skip-patches "$(ls "$p"_*.dsc | head -n 1)")
  done
}
[ -f "$deps/src/.unpacked" ] || { fetch_sources; unpack_sources; touch "$deps/src/.unpacked"; }

# ---- libraries
# The toolchain file limits find_* to its own sysroot: the prefix is added to it.
cm=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix")
# library NAME SOURCE CMAKE-OPTIONS...: configure, build and install once; the
# stamp holds the options, so changing them builds the library again.
library() {
  local name=$1 src=$2; shift 2
  local stamp="$deps/build/$name.done"
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$*" ] && return 0
  say "building $name for the browser (SDL2's configure alone takes minutes)"
  run "$name-configure" emcmake cmake -S "$src" -B "$deps/build/$name" "${cm[@]}" "$@"
  run "$name-build" cmake --build "$deps/build/$name" -j "$jobs"
  run "$name-install" cmake --install "$deps/build/$name"
  echo "$*" >"$stamp"
}
library sdl2 "$(unpacked libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
library sdl2_image "$(unpacked libsdl2-image)" -DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
library sdl2_mixer "$(unpacked libsdl2-mixer)" -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON

# Dear ImGui has no build of its own: the core, std::string inputs and the two
# SDL backends go into one archive, headers where the desktop build finds them.
# Its item hooks are compiled in (the page's tests find buttons through them);
# they stay idle unless the page is opened with "?probe".
if [ ! -f "$deps/build/imgui.done" ]; then
  say "building Dear ImGui for the browser"
  src="$(unpacked imgui)"
  mkdir -p "$deps/build/imgui" "$prefix/include/imgui/backends"
  objs=()
  for f in imgui imgui_draw imgui_tables imgui_widgets misc/cpp/imgui_stdlib \
           backends/imgui_impl_sdl backends/imgui_impl_sdlrenderer; do
    objs+=("$deps/build/imgui/$(basename "$f").o")
    run "imgui-$(basename "$f")" em++ -std=c++20 -O2 -DIMGUI_ENABLE_TEST_ENGINE -I"$src" -I"$prefix/include/SDL2" \
      -c "$src/$f.cpp" -o "${objs[-1]}" &
  done
  wait
  rm -f "$prefix/lib/libimgui.a"
  run imgui-archive emar rcs "$prefix/lib/libimgui.a" "${objs[@]}"
  cp "$src"/*.h "$src/misc/cpp/imgui_stdlib.h" "$prefix/include/imgui/"
  cp "$src"/backends/imgui_impl_sdl.h "$src"/backends/imgui_impl_sdlrenderer.h "$prefix/include/imgui/backends/"
  touch "$deps/build/imgui.done"
fi

# nlohmann-json and stb's noise are headers only: Debian's copies serve the
# browser build as they are.
if [ ! -d "$prefix/include/nlohmann" ]; then
  cp -r /usr/include/nlohmann "$prefix/include/"
  mkdir -p "$prefix/include/stb"
  cp /usr/include/stb/stb_perlin.h "$prefix/include/stb/"
  mkdir -p "$prefix/share/cmake"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
fi
say "libraries ready in $prefix"
