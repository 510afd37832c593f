#!/usr/bin/env bash
# Installs every Debian package the build and the tests need, then builds QUELMA (Release):
# the VST3 bundle, the standalone app, the test suite and the benchmark.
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
)

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${packages[@]}"

./scripts/build.sh
