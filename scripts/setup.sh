#!/usr/bin/env bash
# Installs the Debian packages a build needs (when missing), then configures and builds.
# Usage: scripts/setup.sh [--test] [--fuzz] [--web] [--package] BUILD_DIR [cmake options...]
#        scripts/setup.sh --list [--test] [--fuzz] [--web] [--package]
# Without a flag only what building and running the game needs is installed; each flag adds
# the tools of that job (--test also those of --fuzz and --package: the tests use them).
# --list prints the chosen packages, one a line, and does nothing else.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# building and running the game
packages=(g++ cmake ninja-build pkg-config libpng-dev libsdl2-dev hershey-fonts-data libboost-dev)
test_packages=(libgtest-dev libbenchmark-dev xvfb xauth xdotool desktop-file-utils python3 haproxy
  openbox x11-utils x11-apps)  # the window tests: a window manager, xprop and xwininfo, xwd
fuzz_packages=(clang libclang-rt-14-dev)
# the web edition and its browser tests; npm only where no npm came with the node already there
web_packages=(emscripten node-acorn chromium python3)
package_packages=(dpkg-dev file lintian)

list=0
while [ $# -gt 0 ]; do
  case "$1" in
    --test) packages+=("${test_packages[@]}" "${fuzz_packages[@]}" "${package_packages[@]}") ;;
    --fuzz) packages+=("${fuzz_packages[@]}") ;;
    --web)
      packages+=("${web_packages[@]}")
      command -v npm >/dev/null || packages+=(npm) ;;
    --package) packages+=("${package_packages[@]}") ;;
    --list) list=1 ;;
    *) break ;;
  esac
  shift
done

if [ "$list" -eq 1 ]; then
  printf '%s\n' "${packages[@]}" | sort -u
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi

if [ $# -eq 0 ]; then
  exit 0
fi
build="$1"; shift
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$build"
