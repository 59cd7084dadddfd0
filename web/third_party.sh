#!/usr/bin/env bash
# Builds the browser build's libraries (SDL2, FreeType, SDL2_ttf, SDL2_mixer, zlib) for WebAssembly
# from Debian's own source packages, into BUILD_DIR/third_party/prefix. Each library is built
# once: a stamp file naming its source version skips it on the next run (FreeType's names zlib's
# too, as it is built against that zlib).
#
# They are built outside the clone, in the user's cache folder (JC_CACHE_DIR, by default
# ~/.cache/jinglecart) under a name made of the libraries' versions, the browser compiler's
# version and this script, and BUILD_DIR/third_party links to that folder: a fresh clone on the
# same machine finds them built. A BUILD_DIR/third_party that is a folder of its own (an older
# layout, or one copied in) is used as it is.
#
# The source packages come through apt-get with a private list folder inside that folder, whose
# source entries are the machine's own apt entries turned into deb-src ones, so the system's
# apt configuration is left as it is and no address is written here.
#
#   web/third_party.sh BUILD_DIR
set -euo pipefail
out=${1:?usage: web/third_party.sh BUILD_DIR}
mkdir -p "$out"
out=$(cd "$out" && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# name of the Debian source package, the version built, and the folder its tarball unpacks into
libs=(
  "zlib 1.2.13.dfsg zlib-1.2.13.dfsg"
  "libsdl2 2.26.5+dfsg SDL2-2.26.5"
  "freetype 2.12.1+dfsg freetype-2.12.1"
  "libsdl2-ttf 2.20.1+dfsg SDL2_ttf-2.20.1"
  "libsdl2-mixer 2.6.2+dfsg SDL2_mixer-2.6.2"
)

tp="$out/third_party"
if [ -L "$tp" ] || [ ! -e "$tp" ]; then
  key=$({ printf '%s\n' "${libs[@]}"; emcc --version | head -1; cat "$0"; } | sha256sum | cut -c1-16)
  shared="${JC_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/jinglecart}/web-third-party/$key"
  mkdir -p "$shared"
  ln -sfn "$shared" "$tp.new" && mv -T "$tp.new" "$tp"
  # Two clones building at once take turns; the second finds the first one's stamps.
  exec 9>"$shared/.lock"
  flock 9
fi
prefix="$tp/prefix"
stamps="$tp/stamps"
mkdir -p "$tp/src" "$tp/build" "$prefix" "$stamps"

# Header-only libraries the game uses, linked in from the machine's packages.
mkdir -p "$prefix/include"
for h in glm nlohmann stb; do
  [ -d "/usr/include/$h" ] || { echo "web: /usr/include/$h is missing (scripts/setup installs it)" >&2; exit 1; }
  ln -sfn "/usr/include/$h" "$prefix/include/$h"
done

# The stamp of a library: its name and version, and for FreeType that it uses the zlib above.
stamp() { echo "$stamps/$1-$2$([ "$1" = freetype ] && echo -with-zlib)"; }

all_built=1
for entry in "${libs[@]}"; do
  read -r pkg version _ <<<"$entry"
  [ -f "$(stamp "$pkg" "$version")" ] || all_built=0
done
if [ $all_built -eq 1 ]; then
  exit 0
fi

apt_dir="$tp/apt"
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/parts"
          -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o Debug::NoLocking=1
          -o APT::Sandbox::User=root)
fetch_sources() {
  [ -f "$apt_dir/updated" ] && return 0
  mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  rm -f "$apt_dir/parts/"*
  local n=0
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed -e 's/^Types:.*$/Types: deb-src/' "$f" >"$apt_dir/parts/src$n.sources"
    n=$((n + 1))
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$apt_dir/parts/src.list" || true
  fi
  echo "web: reading the source package lists"
  apt-get "${apt_opts[@]}" update -qq
  touch "$apt_dir/updated"
}

unpack() {  # pkg version folder
  local pkg=$1 version=$2 folder=$3
  [ -d "$tp/src/$folder" ] && return 0
  fetch_sources
  (cd "$tp/src" && apt-get "${apt_opts[@]}" source --download-only -qq "$pkg=$(apt_version "$pkg" "$version")" >/dev/null)
  local tarball
  tarball=$(ls "$tp/src/${pkg}_${version}.orig.tar."* | grep -v '\.asc$' | head -1)
  # Unpacked beside and renamed, so a stopped run never leaves a half folder that looks whole.
  rm -rf "$tp/src/.unpack"
  mkdir -p "$tp/src/.unpack"
  tar -C "$tp/src/.unpack" -xf "$tarball"
  [ -d "$tp/src/.unpack/$folder" ] || { echo "web: $tarball did not unpack into $folder" >&2; exit 1; }
  mv "$tp/src/.unpack/$folder" "$tp/src/$folder"
  rm -rf "$tp/src/.unpack"
}

# The whole Debian version (epoch, upstream and revision) the lists offer for the upstream
# version pinned above.
apt_version() {
  apt-cache "${apt_opts[@]}" showsrc "$1" |
    awk -v v="$2" '$1 == "Version:" { u = $2; sub(/^[0-9]+:/, "", u); if (index(u, v "-") == 1) { print $2; exit } }'
}

cmake_lib() {  # folder [cmake args...]
  local folder=$1
  shift
  emcmake cmake -S "$tp/src/$folder" -B "$tp/build/$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$tp/build/$folder.configure.log" 2>&1 ||
    { cat "$tp/build/$folder.configure.log" >&2; exit 1; }
  cmake --build "$tp/build/$folder" -j "$jobs" >"$tp/build/$folder.build.log" 2>&1 ||
    { tail -40 "$tp/build/$folder.build.log" >&2; exit 1; }
  cmake --install "$tp/build/$folder" >/dev/null
}

for entry in "${libs[@]}"; do
  read -r pkg version folder <<<"$entry"
  [ -f "$(stamp "$pkg" "$version")" ] && continue
  echo "web: building $pkg $version for the browser (once; cached in $tp)"
  unpack "$pkg" "$version" "$folder"
  case "$pkg" in
    libsdl2)
      cmake_lib "$folder" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF ;;
    freetype)
      # FreeType's gzip support takes zlib's functions; it must use the same zlib as the game,
      # or both copies of them end up in one program.
      cmake_lib "$folder" -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
        -DZLIB_INCLUDE_DIR="$prefix/include" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON ;;
    libsdl2-ttf)
      cmake_lib "$folder" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
        -DSDL2TTF_INSTALL=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2" ;;
    libsdl2-mixer)
      # The game synthesises its clips as raw samples, so no decoder is needed.
      cmake_lib "$folder" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_INSTALL=ON \
        -DSDL2_DIR="$prefix/lib/cmake/SDL2" ;;
    zlib)
      # Its CMake file names Windows resources the Debian tarball leaves out; the library is a
      # handful of C files, compiled here directly.
      mkdir -p "$tp/build/$folder"
      (cd "$tp/src/$folder" && { [ -f zconf.h ] || cp zconf.h.in zconf.h; } &&
        emcc -O2 -c adler32.c compress.c crc32.c deflate.c infback.c inffast.c inflate.c inftrees.c trees.c \
          uncompr.c zutil.c &&
        emar rcs "$tp/build/$folder/libz.a" ./*.o && rm -f ./*.o) >"$tp/build/$folder.build.log" 2>&1 ||
        { tail -40 "$tp/build/$folder.build.log" >&2; exit 1; }
      mkdir -p "$prefix/lib"
      cp "$tp/build/$folder/libz.a" "$prefix/lib/"
      cp "$tp/src/$folder/zlib.h" "$tp/src/$folder/zconf.h" "$prefix/include/" ;;
  esac
  touch "$(stamp "$pkg" "$version")"
done
