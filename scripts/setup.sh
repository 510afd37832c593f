#!/usr/bin/env bash
# Installs every Debian package the build and the tests need, then builds QUELMA (Release):
# the VST3 bundle, the standalone app, the test suite and the benchmark, and the same two
# deliverables for Windows x64 with the Windows check program. QUELMA_SKIP_WINDOWS=1 leaves the
# Windows build out, as it leaves the Windows check out of test.sh; its packages are still installed.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake ninja-build ccache pkg-config clang libclang-rt-14-dev llvm
    juce-modules-source
    libflac-dev libvorbis-dev libogg-dev
    libasound2-dev libjack-jackd2-dev libfreetype-dev libfontconfig1-dev libpng-dev libjpeg-dev
    libx11-dev libxcomposite-dev libxcursor-dev libxext-dev libxinerama-dev libxrandr-dev libxrender-dev
    libgl-dev libgtk-3-dev libcurl4-openssl-dev
    libgtest-dev googletest
    xvfb xauth x11-utils
    # The Windows cross build and its smoke test under Wine; dpkg-dev unpacks the codecs' sources.
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev libz-mingw-w64-dev dpkg-dev
    wine wine64 imagemagick
)

# Installing packages and adding apt's source entries need root.
if [ "$(id -u)" -eq 0 ]; then
    sudo=""
elif command -v sudo >/dev/null && sudo true; then
    sudo="sudo"
else
    echo "setup.sh installs Debian packages and adds apt source entries, which needs root:" >&2
    echo "run it as root, or as a user who may use sudo (sudo is not installed or refused)." >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
SECONDS=0

# The Windows build cross-compiles its codecs from Debian's source packages, which apt-get source
# fetches from the source entries of the mirror already configured.
if ! grep -rqsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -E 's/^Types: *deb *$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
    elif [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | $sudo tee /etc/apt/sources.list.d/debian-src.list >/dev/null
    fi
fi

$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${packages[@]}"
echo "-- packages: $SECONDS s"

SECONDS=0
./scripts/build.sh
echo "-- Release build: $SECONDS s"

if [ "${QUELMA_SKIP_WINDOWS:-0}" != 1 ]; then
    SECONDS=0
    ./scripts/build-windows.sh
    echo "-- Windows build: $SECONDS s"
else
    echo "-- Windows build: skipped (QUELMA_SKIP_WINDOWS=1)"
fi
