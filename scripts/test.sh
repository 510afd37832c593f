#!/usr/bin/env bash
# Builds what changed and runs the whole test suite through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/build.sh
cd build
ctest --output-on-failure --parallel "$(nproc)"
