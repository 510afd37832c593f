#!/usr/bin/env bash
# Builds what changed and runs every check: the suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets, the concurrency tests under ThreadSanitizer, and
# last the whole suite on the Release build through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/build.sh
./scripts/sanitize.sh

echo "== Release build: the whole suite"
cd build
ctest --output-on-failure --parallel "$(nproc)"
