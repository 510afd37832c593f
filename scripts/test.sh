#!/usr/bin/env bash
# Builds what changed and runs every check: the suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets, the concurrency tests under ThreadSanitizer, the
# Windows deliverables under Wine (QUELMA_SKIP_WINDOWS=1 leaves that out of a quick loop), and last
# the whole suite on the Release build through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS=0
./scripts/build.sh
echo "-- Release build: $SECONDS s"

status=0
./scripts/sanitize.sh || status=1
if [ "${QUELMA_SKIP_WINDOWS:-0}" != 1 ]; then
    SECONDS=0
    ./scripts/windows-check.sh || status=1
    echo "-- Windows check: $SECONDS s"
fi

echo "== Release build: the whole suite"
SECONDS=0
(cd build && ctest --output-on-failure --parallel "$(nproc)") || status=1
echo "-- Release suite: $SECONDS s"
exit "$status"
