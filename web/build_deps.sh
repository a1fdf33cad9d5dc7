#!/usr/bin/env bash
# Builds the C libraries the browser build links (zlib, libpng, SDL2, FreeType, HarfBuzz, SDL2_ttf, SDL2_image,
# SDL2_mixer, SQLite) with Emscripten from Debian's source packages, into a cache folder keyed by the
# packages' versions, the compiler and the flags. A folder that is already complete is reused as it is.
#   web/build_deps.sh   prints the prefix it built or found
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# Source packages, in build order.
SOURCES=(zlib libpng1.6 libsdl2 freetype harfbuzz libsdl2-ttf libsdl2-image libsdl2-mixer sqlite3)
DEP_CFLAGS="-Os"

version_of() { apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1; }

key_text=$( {
  emcc --version | head -1
  echo "flags: $DEP_CFLAGS"
  for s in "${SOURCES[@]}"; do echo "$s $(version_of "$s")"; done
  sha256sum "$here/build_deps.sh" "$here/sdl2_checks.cmake" | cut -d' ' -f1
} )
for s in "${SOURCES[@]}"; do
  [ -n "$(version_of "$s")" ] || { echo "build_deps: no source package '$s' (are deb-src lines set up?)" >&2; exit 1; }
done
key=$(printf '%s' "$key_text" | sha256sum | cut -c1-16)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/ghosttracks/web-deps
prefix=$cache/$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

jobs=$(nproc 2>/dev/null || echo 2)
work=$(mktemp -d "${TMPDIR:-/tmp}/gt-web-deps.XXXXXX")
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix"/{include,lib}
printf '%s\n' "$key_text" >"$prefix/key.txt"
log=$prefix/build.log
: >"$log"
step() { echo "web deps: $* (at ${SECONDS}s)" >&2; }
run() { "$@" >>"$log" 2>&1 || { tail -40 "$log" >&2; echo "build_deps: failed: $*" >&2; exit 1; }; }

cd "$work"
step "fetching the source packages"
run apt-get source --download-only "${SOURCES[@]}"
for dsc in *.dsc; do run dpkg-source --no-check -x "$dsc"; done
src() { find "$work" -maxdepth 1 -type d -name "$1" | head -1; }

# Debian's Emscripten finds its JavaScript tools' modules (acorn) among Debian's node modules. The
# optimisation level goes in the build type only, so the many configure checks link quickly at -O0.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH} EMCC_SKIP_SANITY_CHECK=1
cmake_build() {  # cmake_build SOURCE_DIR [cmake options]
  local dir=$1; shift
  run emcmake cmake -S "$dir" -B "$dir/build-em" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_C_FLAGS_MINSIZEREL="$DEP_CFLAGS -DNDEBUG" -DCMAKE_CXX_FLAGS_MINSIZEREL="$DEP_CFLAGS -DNDEBUG" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@"
  run cmake --build "$dir/build-em" -j "$jobs"
  run cmake --install "$dir/build-em"
}

step "zlib"
d=$(src 'zlib-*')
run emcc $DEP_CFLAGS -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$d"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c
run emar rcs "$prefix/lib/libz.a" ./*.o
rm -f ./*.o
cp "$d"/zlib.h "$d"/zconf.h "$prefix/include/"

step "libpng"
cmake_build "$(src 'libpng1.6-*')" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" -DM_LIBRARY=

# SDL2's configure makes some 160 checks, one after another, each a compile and a link with emcc: four of
# the five minutes this script takes without them. web/sdl2_checks.cmake holds their results for the
# Emscripten and the SDL2 it names and is given to the configure as an initial cache, so the checks are not
# made again; for another Emscripten or SDL2 they are made, and the file to keep is written to the prefix
# (compare it with the kept one, then copy it over web/sdl2_checks.cmake).
step "SDL2"
sdl_checks=$here/sdl2_checks.cmake
sdl_seed=()
if [ "$(sed -n 's/^# emcc: //p' "$sdl_checks")" = "$(emcc --version | head -1)" ] &&
  [ "$(sed -n 's/^# libsdl2: //p' "$sdl_checks")" = "$(version_of libsdl2)" ]; then
  sdl_seed=(-C "$sdl_checks")
else
  step "SDL2: $sdl_checks is for another Emscripten or SDL2; making the checks"
fi
d=$(src 'libsdl2-[0-9]*')
cmake_build "$d" "${sdl_seed[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
  -DSDL_PTHREADS=OFF -DSDL_PTHREADS_SEM=OFF
if [ ${#sdl_seed[@]} -eq 0 ]; then
  {
    echo "# The results of SDL2's configure checks, written by web/build_deps.sh (see there) for:"
    echo "# emcc: $(emcc --version | head -1)"
    echo "# libsdl2: $(version_of libsdl2)"
    grep -E '^(HAVE_[A-Za-z0-9_]*|LIBC_IS_GLIBC|STDC_HEADERS):INTERNAL=' "$d/build-em/CMakeCache.txt" |
      sed -E 's/^([^:]+):INTERNAL=(.*)$/set(\1 "\2" CACHE INTERNAL "")/'
  } >"$prefix/sdl2_checks.cmake"
fi

step "FreeType"
cmake_build "$(src 'freetype-*')" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

step "HarfBuzz"
cmake_build "$(src 'harfbuzz-*')" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
  -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
  -DCMAKE_CXX_FLAGS="-DHB_NO_MT"

step "SDL2_ttf"
cmake_build "$(src 'libsdl2-ttf-*')" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_INSTALL=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2"

step "SDL2_image"
cmake_build "$(src 'libsdl2-image-*')" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
  -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include"

# The game's sounds are synthesised, so the mixer needs no decoders.
step "SDL2_mixer"
cmake_build "$(src 'libsdl2-mixer-*')" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2"

# SQLite's amalgamation is generated from the source tree with its own (native) tools; the browser
# build has no threads, no extensions, and no shared memory for a write-ahead log.
step "SQLite"
d=$(src 'sqlite3-*')
mkdir -p "$d/native" && (cd "$d/native" && run ../configure --disable-tcl >/dev/null && run make sqlite3.c)
run emcc $DEP_CFLAGS -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL \
  -DSQLITE_DEFAULT_MEMSTATUS=0 -c "$d/native/sqlite3.c" -o sqlite3.o
run emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
cp "$d/native/sqlite3.h" "$prefix/include/"

# Header-only JSON, from the host's package.
cp -r /usr/include/nlohmann "$prefix/include/"

touch "$prefix/.complete"
step "built into $prefix"
echo "$prefix"
