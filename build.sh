#!/usr/bin/env bash
# Sets up a Debian 12 machine for Ghost Tracks, builds it, and then plays it or tests it.
#   bash build.sh play [game options]   installs what is missing, builds build/ghosttracks and starts it
#   bash build.sh test                  installs what is missing, builds with sanitizers and runs every test,
#                                       then builds the browser page and plays it in headless Chromium
#   bash build.sh web                   installs what is missing, builds the browser page into build-web/
#   bash build.sh serve [PORT]          serves build-web/ on 127.0.0.1 (default port 8080)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake g++ ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libharfbuzz-dev libsqlite3-dev nlohmann-json3-dev libfontconfig-dev fonts-noto-core libgtest-dev
  libbenchmark-dev sqlite3 libcurl4-openssl-dev clang libclang-rt-14-dev desktop-file-utils)

install_missing() {
  local missing=() want=("$@")
  [ $# -eq 0 ] && want=("${PACKAGES[@]}")
  for p in "${want[@]}"; do
    # node and npm may come from elsewhere than Debian (their own packages): a working command will do.
    case $p in nodejs | npm) command -v "${p%js}" >/dev/null && continue ;; esac
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  [ -n "${apt_updated:-}" ] || $sudo apt-get update -qq
  apt_updated=1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# The browser build: Emscripten with Debian's clang and binaryen, the libraries' source packages, and the
# tools that build them (SQLite's amalgamation is made by tclsh); node serves the page and runs its test.
WEB_PACKAGES=(cmake ninja-build emscripten binaryen node-acorn dpkg-dev tcl brotli fonts-noto-core
  nlohmann-json3-dev nodejs npm chromium)

# apt-get source needs deb-src lines; a fresh Debian image has only deb lines. Adds them for the same
# suites of the main archive.
ensure_deb_src() {
  if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then return 0; fi
  local codename sudo=""
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Adding deb-src lines for $codename (/etc/apt/sources.list.d/ghosttracks-deb-src.sources)"
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$codename" "$codename" | $sudo tee /etc/apt/sources.list.d/ghosttracks-deb-src.sources >/dev/null
  $sudo apt-get update -qq
  apt_updated=1
}

build_web() {
  install_missing "${WEB_PACKAGES[@]}"
  ensure_deb_src
  local deps
  deps=$(bash web/build_deps.sh | tail -1)
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH} EMCC_SKIP_SANITY_CHECK=1
  # A unity build: the engine's and the game's sources compile in batches, each batch parsing the common
  # headers once.
  emcmake cmake -S . -B build-web/.cmake -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_UNITY_BUILD=ON \
    -DGT_WEB_DEPS="$deps" -DGT_WEB_OUTPUT_DIR="$PWD/build-web" >/dev/null
  cmake --build build-web/.cmake -j "$(jobs)"
  echo "build-web/: $(cd build-web && ls index.*)"
}

# playwright-core from the project's lockfile drives Debian's Chromium (it downloads no browser of its own).
test_web() {
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  node tests/web/browser_test.mjs build-web build-web/screenshots
}

jobs() { nproc 2>/dev/null || echo 2; }

# timed NAME COMMAND...: runs the command and prints how long it took, e.g. "time: native build 6m12s".
timed() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  local took=$((SECONDS - start))
  echo "time: $name $((took / 60))m$((took % 60))s"
}

case "${1:-}" in
  play)
    shift
    install_missing
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build build -j "$(jobs)" --target ghosttracks
    exec ./build/ghosttracks "$@"
    ;;
  test)
    # The source lines first, so that one update of the package lists serves both.
    ensure_deb_src
    timed "packages" install_missing "${PACKAGES[@]}" "${WEB_PACKAGES[@]}"
    # The browser's libraries spend most of their build in configure checks that run one at a time, so on
    # a machine without them cached they build beside the native build and its tests.
    mkdir -p build-web
    bash web/build_deps.sh >build-web/deps.out 2>build-web/deps.log &
    deps_pid=$!
    trap 'kill "$deps_pid" 2>/dev/null || true' EXIT
    # The sanitizer build is a unity build (sources compiled in batches, so the heavy headers are parsed and
    # their templates compiled once per batch) at -O1 with line tables only: it builds in well under half
    # the time of -O2 -g, and the suite still runs quickly; sanitizer reports keep their file:line frames.
    timed "configure" cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
      -DCMAKE_UNITY_BUILD=ON -DGT_TESTS=ON -DGT_BENCH=ON -DGT_SANITIZE=ON
    timed "native build" cmake --build build-tests -j "$(jobs)"
    # Leaks are checked too; the fonts' and SDL's own caches are released at exit.
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      timed "tests" ctest --test-dir build-tests -j "$(jobs)" --output-on-failure
    # A short run of every fuzzing harness (8 s each); `bash fuzz/run.sh 600` is the longer run.
    timed "fuzzing (build and run)" bash fuzz/run.sh 8
    deps_wait=$SECONDS
    wait "$deps_pid" || { cat build-web/deps.log >&2; echo "building the browser's libraries failed" >&2; exit 1; }
    trap - EXIT
    # Its steps, with the seconds since it started (nothing when they were already in the cache).
    cat build-web/deps.log
    echo "time: waiting for the browser's libraries after the fuzzing: $((SECONDS - deps_wait))s"
    # The browser build, played in headless Chromium.
    timed "browser build" build_web
    timed "browser test" test_web
    echo "time: total $((SECONDS / 60))m$((SECONDS % 60))s"
    ;;
  web)
    build_web
    ;;
  serve)
    [ -f build-web/index.html ] || { echo "build-web/ has no page yet: run bash build.sh web first" >&2; exit 1; }
    exec node web/serve.mjs build-web "${2:-8080}"
    ;;
  *)
    echo "usage: bash build.sh play [game options] | test | web | serve [PORT]" >&2
    exit 2
    ;;
esac
