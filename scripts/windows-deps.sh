#!/usr/bin/env bash
# Cross-builds the image and audio codecs of the Windows build (libpng, libjpeg-turbo, libogg,
# libvorbis, FLAC) as static libraries from their Debian source packages into
# build-windows/deps/prefix. Debian ships no Windows builds of them; zlib comes from
# libz-mingw-w64-dev. Does nothing when the prefix is up to date with this script.
set -euo pipefail
cd "$(dirname "$0")/.."

deps="$PWD/build-windows/deps"
prefix="$deps/prefix"
stamp="$prefix/.built-by"
toolchain="$PWD/cmake/MinGW-w64-x86_64.cmake"
recipe="$(sha256sum "$0" "$toolchain" | sha256sum | cut -d' ' -f1)"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; then
    exit 0
fi

rm -rf "$deps"
mkdir -p "$deps/src" "$deps/build" "$deps/logs"

# Fetches one source package, falling back to older versions when the mirror lacks the newest.
fetch() {
    local package="$1"
    local versions
    versions="$(apt-cache showsrc --only-source "$package" 2>/dev/null | sed -n 's/^Version: //p' | sort -r -V -u)"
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

for package in libpng1.6 libjpeg-turbo libogg libvorbis flac; do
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
echo "Windows codecs built into $prefix"
