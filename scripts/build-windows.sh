#!/usr/bin/env bash
# Cross-builds the Windows x64 deliverables (the VST3 bundle and the standalone .exe) and the
# Windows check program in build-windows/ with MinGW-w64, after the codecs they link
# (scripts/windows-deps.sh). Needs the packages ./scripts/setup.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
    echo "MinGW-w64 is not installed: run ./scripts/setup.sh first" >&2
    exit 1
fi

./scripts/windows-deps.sh

export CCACHE_BASEDIR="$PWD"
if [ ! -f build-windows/build.ninja ]; then
    # Debian's JUCE package: its CMake files and the host-built juceaide serve the cross build.
    juce_config="$(find /usr/lib /usr/local/lib -path '*/cmake/JUCE-*/JUCEConfig.cmake' 2>/dev/null | head -n 1)"
    if [ -z "$juce_config" ]; then
        echo "JUCE's CMake package is not installed: run ./scripts/setup.sh first" >&2
        exit 1
    fi
    cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/MinGW-w64-x86_64.cmake" \
        -DQUELMA_WINDOWS_DEPS="$PWD/build-windows/deps/prefix" \
        -DJUCE_DIR="$(dirname "$juce_config")"
fi
cmake --build build-windows --parallel "$(nproc)"
