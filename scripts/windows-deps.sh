#!/usr/bin/env bash
# Cross-builds the image and audio codecs of the Windows build (libpng, libjpeg-turbo, libogg,
# libvorbis, FLAC) as static libraries from their Debian source packages. Debian ships no Windows
# builds of them; zlib comes from libz-mingw-w64-dev.
#
# They are kept outside the clone, in $QUELMA_CACHE_DIR (default ~/.cache/quelma)/windows-deps/, under a
# key made of this script, the toolchain file, the cross compiler's version and the source versions
# apt offers, so that a fresh clone on the same machine builds them only when one of these changed.
# build-windows/deps/prefix links to the prefix in use.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(libpng1.6 libjpeg-turbo libogg libvorbis flac)
deps="$PWD/build-windows/deps"
toolchain="$PWD/cmake/MinGW-w64-x86_64.cmake"
cache="${QUELMA_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quelma}/windows-deps"

source_versions() { # package
    apt-cache showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -r -V -u
}

recipe="$({
    cat scripts/windows-deps.sh "$toolchain"
    x86_64-w64-mingw32-gcc-posix --version | head -n 1
    for package in "${packages[@]}"; do
        echo "$package" $(source_versions "$package")
    done
} | sha256sum | cut -d' ' -f1)"
prefix="$cache/$recipe/prefix"
stamp="$prefix/.built-by"

link_prefix() {
    mkdir -p "$deps"
    if [ "$(readlink "$deps/prefix" 2>/dev/null)" != "$prefix" ]; then
        rm -rf "$deps/prefix"
        ln -s "$prefix" "$deps/prefix"
    fi
}

# One build at a time per key: another run with the same key waits, then finds the codecs built.
mkdir -p "$cache"
exec 9>"$cache/$recipe.lock"
flock 9

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; then
    link_prefix
    exit 0
fi

rm -rf "$deps" "$cache/$recipe"
mkdir -p "$deps/src" "$deps/build" "$deps/logs" "$prefix"

# Fetches one source package, falling back to older versions when the mirror lacks the newest.
fetch() {
    local package="$1"
    local versions
    versions="$(source_versions "$package")"
    if [ -z "$versions" ]; then
        echo "no source package $package: is a deb-src entry configured (./scripts/setup.sh adds one)?" >&2
        return 1
    fi
    local version
    for version in $versions; do
        if (cd "$deps/src" && apt-get source -qq --only-source "$package=$version" >>"$deps/logs/fetch.log" 2>&1); then
            return 0
        fi
    done
    echo "could not fetch the source of $package (tried $(echo $versions))" >&2
    return 1
}

for package in "${packages[@]}"; do
    fetch "$package"
done

source_of() { find "$deps/src" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -n 1; }

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

build() {
    local name="$1" source="$2"
    shift 2
    local log="$deps/logs/$name.log"
    if ! {
        cmake -S "$source" -B "$deps/build/$name" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQUELMA_WINDOWS_DEPS="$prefix" \
            -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
            -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF "${launcher[@]}" "$@" &&
            cmake --build "$deps/build/$name" --target install
    } >"$log" 2>&1; then
        echo "building $name for Windows failed:" >&2
        tail -n 40 "$log" >&2
        return 1
    fi
}

# The four independent builds run side by side; libvorbis needs libogg installed first.
pids=()
build ogg "$(source_of libogg)" -DINSTALL_DOCS=OFF &
ogg=$!
build png "$(source_of libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF &
pids+=($!)
build jpeg "$(source_of libjpeg-turbo)" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF &
pids+=($!)
# The stack protector would pull in libssp and a dynamic-link switch behind the static flags.
build flac "$(source_of flac)" -DBUILD_CXXLIBS=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOCS=OFF \
    -DINSTALL_MANPAGES=OFF -DWITH_OGG=OFF -DWITH_STACK_PROTECTOR=OFF -DWITH_FORTIFY_SOURCE=OFF &
pids+=($!)

failed=0
if wait "$ogg"; then
    build vorbis "$(source_of libvorbis)" || failed=1
else
    failed=1
fi
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
[ "$failed" -eq 0 ]

# JUCE's JPEG loader compiles with JPEG_INTERNALS, which needs the library's internal header.
cp "$(source_of libjpeg-turbo)/jpegint.h" "$prefix/include/"

echo "$recipe" >"$stamp"
link_prefix
echo "Windows codecs built into $prefix"
