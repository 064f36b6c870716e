#!/usr/bin/env bash
# Installs the Debian packages the game builds against; only what is missing,
# so a second run costs a dpkg query and nothing more. apt's own thousand lines
# go to a log file; the terminal gets one line per step.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libimgui-dev libstb-dev
  libcurl4-openssl-dev libssl-dev nlohmann-json3-dev
  libgtest-dev
  fonts-dejavu-core
  ${ZENTRAVIA_FUZZ:+clang libclang-rt-dev}  # tools/fuzz only: clang and libFuzzer
  ${ZENTRAVIA_WEB:+emscripten chromium dpkg-dev vorbis-tools}  # the browser edition: compiler, test browser, sources, OGG
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
user="$(id -un 2>/dev/null || echo "your user")"
say() { echo "setup: $*"; }

# Only root installs packages. A fresh Debian has no sudo at all, and a user
# without it is better told what to do than shown "sudo: command not found".
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    say "${#missing[@]} packages are missing and only root may install them, and this system has no sudo." >&2
    say "Either run this once as root:  su -c '$self'   (then run your command again as yourself)," >&2
    say "or, as root, install sudo and let $user use it:  apt-get install sudo && adduser $user sudo" >&2
    say "(then log in again)." >&2
    exit 1
  fi
  say "${#missing[@]} packages are missing; sudo asks for your password to install them"
  if ! sudo -v; then
    say "sudo would not let $user install them; run this once as root instead:  su -c '$self'" >&2
    exit 1
  fi
  as_root=(sudo)
fi

log_dir="${XDG_STATE_HOME:-$HOME/.local/state}/zentravia"
mkdir -p "$log_dir" 2>/dev/null || log_dir="${TMPDIR:-/tmp}"
log="$log_dir/setup.log"
echo "== setup, missing: ${missing[*]}" >>"$log"

# step WHAT COMMAND...: one line on the terminal, the command's words in the log.
step() {
  say "$1…"
  shift
  if ! "$@" >>"$log" 2>&1; then
    say "that failed; what apt said is at the end of $log" >&2
    exit 1
  fi
}
# sudo clears the environment, so the setting rides on the command itself.
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
step "updating the package lists" "${apt[@]}" update
step "installing ${#missing[@]} packages (a few minutes)" "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
say "all packages are in place"
