#!/usr/bin/env bash
# Sets up a Debian 12 machine for Ghost Tracks, builds it, and then plays it or tests it.
#   bash build.sh play [game options]   installs what is missing, builds build/ghosttracks and starts it
#   bash build.sh test                  installs what is missing, builds with sanitizers and runs every test
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake g++ ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libharfbuzz-dev libsqlite3-dev nlohmann-json3-dev libfontconfig-dev fonts-noto-core libgtest-dev
  libbenchmark-dev sqlite3 desktop-file-utils)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

jobs() { nproc 2>/dev/null || echo 2; }

case "${1:-}" in
  play)
    shift
    install_missing
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build build -j "$(jobs)" --target ghosttracks
    exec ./build/ghosttracks "$@"
    ;;
  test)
    install_missing
    cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGT_TESTS=ON -DGT_BENCH=ON -DGT_SANITIZE=ON
    cmake --build build-tests -j "$(jobs)"
    # Leaks are checked too; the fonts' and SDL's own caches are released at exit.
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build-tests -j "$(jobs)" --output-on-failure
    ;;
  *)
    echo "usage: bash build.sh play [game options] | bash build.sh test" >&2
    exit 2
    ;;
esac
