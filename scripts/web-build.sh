#!/usr/bin/env bash
# Builds the game for web browsers (WebAssembly) into build-web/. Every library is built for wasm
# from Debian's own source packages, once, into a cached prefix outside the checkout
# ($FLUMO_WEB_CACHE, by default ~/.cache/flumo-web); a later run reuses it and rebuilds only the
# game. Needs root or sudo the first time (packages and a deb-src entry).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(($(nproc) < 4 ? $(nproc) : 4))
cache=${FLUMO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/flumo-web}
prefix=$cache/prefix
sources=$cache/sources
logs=$cache/logs
# The OpenSSL source is pinned; when the archive no longer has it, the newest 3.0 there is taken.
openssl_version=${FLUMO_WEB_OPENSSL:-3.0.17-1~deb12u2}
started=$(date +%s)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

install_packages() {
  local wanted=(emscripten chromium dpkg-dev nodejs cmake ninja-build pkg-config libstb-dev
                python3 ccache)
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  # Debian's npm is a separate package; a node from elsewhere may bring its own.
  command -v npm >/dev/null || missing+=(npm)
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  local log
  log=$(mktemp)
  if ! { $sudo apt-get update -qq && $sudo apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "web-build.sh: installing ${missing[*]} failed (apt's output is above)" >&2
    exit 1
  fi
  rm -f "$log"
}

# apt-get source needs deb-src lines: they are copied from the machine's own Debian list.
add_source_list() {
  if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then return; fi
  local own=/etc/apt/sources.list.d/debian.sources
  if [ -f "$own" ]; then
    sed 's/^Types: deb$/Types: deb-src/' "$own" | $sudo tee /etc/apt/sources.list.d/flumo-web-src.sources >/dev/null
  else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      $sudo tee /etc/apt/sources.list.d/flumo-web-src.list >/dev/null
  fi
  $sudo apt-get update -qq
}

# fetch PACKAGE [VERSION]: unpacks the source package once; prints its folder.
fetch() {
  local package=$1 version=${2:-}
  local into=$sources/$package
  if [ ! -f "$into/.done" ]; then
    rm -rf "$into" && mkdir -p "$into"
    (cd "$into" && apt-get source -qq "${package}${version:+=$version}" >"$logs/$package.fetch.log" 2>&1) ||
      { cat "$logs/$package.fetch.log" >&2; echo "web-build.sh: apt-get source $package failed" >&2; exit 1; }
    touch "$into/.done"
  fi
  find "$into" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# step NAME COMMAND...: runs a library's build once, its output in a log shown on failure.
step() {
  local name=$1; shift
  [ -f "$prefix/.built-$name" ] && return
  echo "building $name for wasm"
  local rc=0
  set +e
  (set -e; "$@") >"$logs/$name.log" 2>&1
  rc=$?
  set -e
  if [ $rc -ne 0 ]; then
    tail -n 40 "$logs/$name.log" >&2
    echo "web-build.sh: building $name failed (log: $logs/$name.log)" >&2
    exit 1
  fi
  touch "$prefix/.built-$name"
}

# cmake_library SOURCE_DIR CMAKE_ARGS...: configures, builds and installs into the prefix.
cmake_library() {
  local src=$1; shift
  local dir=$src/build-wasm
  rm -rf "$dir"
  emcmake cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF "$@"
  cmake --build "$dir" -j "$jobs"
  cmake --install "$dir"
}

build_sdl2() {
  cmake_library "$(fetch libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
}

build_sdl2_image() {
  cmake_library "$(fetch libsdl2-image)" -DSDL2IMAGE_VENDORED=ON -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}

build_freetype() {
  cmake_library "$(fetch freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_harfbuzz() {
  cmake_library "$(fetch harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DCMAKE_CXX_FLAGS=-DHB_NO_MT
}

build_sdl2_ttf() {
  cmake_library "$(fetch libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
    -DSDL2TTF_SAMPLES=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -Dharfbuzz_DIR="$prefix/lib/cmake/harfbuzz" -DFreetype_DIR="$prefix/lib/cmake/freetype"
}

# CMake cannot read type sizes out of a wasm test program: they are given.
build_ogg() {
  local sizes=()
  for t in INT16:2 UINT16:2 INT32:4 UINT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
    sizes+=("-DHAVE_${t%%:*}_SIZE=TRUE" "-D${t%%:*}_SIZE=${t##*:}")
  done
  cmake_library "$(fetch libogg)" -DINSTALL_DOCS=OFF "${sizes[@]}"
}
build_vorbis() { cmake_library "$(fetch libvorbis)" -DOgg_DIR="$prefix/lib/cmake/Ogg"; }
build_pugixml() { cmake_library "$(fetch pugixml)" -DPUGIXML_BUILD_TESTS=OFF; }
build_json() { cmake_library "$(fetch nlohmann-json3)" -DJSON_BuildTests=OFF -DJSON_Install=ON; }
# The game's code catches exceptions, and so does the test runner around every test.
build_gtest() {
  cmake_library "$(fetch googletest)" -Dgtest_disable_pthreads=ON -DCMAKE_CXX_FLAGS=-fexceptions
}

build_openssl() {
  local version=$openssl_version known
  known=$(apt-cache showsrc openssl | sed -n 's/^Version: \(3\.0\..*\)/\1/p')
  grep -qxF "$version" <<<"$known" || version=$(sort -V <<<"$known" | tail -n 1)
  local src
  src=$(fetch openssl "$version")
  cd "$src"
  make distclean >/dev/null 2>&1 || true
  CC=emcc AR=emar RANLIB=emranlib ./Configure linux-generic32 no-asm no-threads no-shared no-dso \
    no-engine no-sock no-tests no-ui-console no-afalgeng no-async no-secure-memory \
    --prefix="$prefix" --libdir=lib --openssldir="$prefix/ssl" -DOPENSSL_NO_SECURE_MEMORY
  make -j "$jobs" build_generated
  make -j "$jobs" libcrypto.a
  mkdir -p "$prefix/include" "$prefix/lib/pkgconfig"
  cp -r include/openssl "$prefix/include/"
  cp libcrypto.a "$prefix/lib/"
}

# Dear ImGui ships no build of its own: its core and SDL platform backend become one library;
# the SDL_Renderer backend source is kept for the game's build, as on desktop.
build_imgui() {
  local src
  src=$(fetch imgui)
  local out=$src/build-wasm
  rm -rf "$out" && mkdir -p "$out" "$prefix/include/imgui/backends" "$prefix/share/imgui/backends"
  local files=(imgui.cpp imgui_draw.cpp imgui_tables.cpp imgui_widgets.cpp imgui_demo.cpp
               backends/imgui_impl_sdl.cpp)
  for f in "${files[@]}"; do
    em++ -O2 -std=c++17 -I"$src" -I"$prefix/include/SDL2" -c "$src/$f" -o "$out/$(basename "$f").o"
  done
  emar rcs "$prefix/lib/libimgui.a" "$out"/*.o
  cp "$src"/imgui.h "$src"/imconfig.h "$src"/imgui_internal.h "$src"/imstb_*.h "$prefix/include/imgui/"
  cp "$src"/backends/imgui_impl_sdl*.h "$prefix/include/imgui/backends/"
  cp "$src"/backends/imgui_impl_sdlrenderer.* "$prefix/share/imgui/backends/"
  cat >"$prefix/lib/pkgconfig/imgui.pc" <<EOF
prefix=$prefix
Name: imgui
Description: Dear ImGui for wasm
Version: 1.86
Libs: -L\${prefix}/lib -limgui
Cflags: -I\${prefix}/include/imgui
EOF
}

build_stb() {
  mkdir -p "$prefix/include"
  cp -r /usr/include/stb "$prefix/include/"
}

# The desktop's packages too: the fonts packaged for the page come from them.
bash scripts/install-deps.sh
install_packages
add_source_list
mkdir -p "$prefix" "$sources" "$logs"
# emcc's optimiser runs under node and finds its modules here.
export NODE_PATH=/usr/share/nodejs

step sdl2 build_sdl2
step sdl2_image build_sdl2_image
step freetype build_freetype
step harfbuzz build_harfbuzz
step sdl2_ttf build_sdl2_ttf
step ogg build_ogg
step vorbis build_vorbis
step pugixml build_pugixml
step json build_json
step gtest build_gtest
step openssl build_openssl
step imgui build_imgui
step stb build_stb
echo "wasm libraries ready in $prefix"

[ "${1:-}" = "--libraries-only" ] && exit 0

# The game, its page and packaged assets (and the tests, built by scripts/web-test.sh).
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=true
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DFLUMO_WEB_PREFIX="$prefix" \
  -DCMAKE_EXE_LINKER_FLAGS= \
  -DFLUMO_BENCH=OFF "${launcher[@]}" >"$logs/game-configure.log" 2>&1 ||
  { tail -n 40 "$logs/game-configure.log" >&2; echo "web-build.sh: configuring build-web failed" >&2; exit 1; }
cmake --build build-web -j "$jobs" --target flumo
echo "built build-web/app/index.html in $(($(date +%s) - started)) s:"
ls -l build-web/app/flumo.wasm build-web/app/flumo.data build-web/app/flumo.js | awk '{print "  " $5 " bytes  " $9}'
