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

# Every part runs even when one before it failed; the failed ones are named again at the end.
failed=()
./scripts/sanitize.sh || failed+=("the sanitizer, fuzzing and ThreadSanitizer stages (scripts/sanitize.sh)")
if [ "${QUELMA_SKIP_WINDOWS:-0}" != 1 ]; then
    SECONDS=0
    ./scripts/windows-check.sh || failed+=("the Windows check (scripts/windows-check.sh)")
    echo "-- Windows check: $SECONDS s"
fi

echo "== Release build: the whole suite"
SECONDS=0
(cd build && ctest --output-on-failure --parallel "$(nproc)") || failed+=("the Release suite")
echo "-- Release suite: $SECONDS s"

if [ ${#failed[@]} -gt 0 ]; then
    echo "== FAILED"
    printf -- '- %s\n' "${failed[@]}"
    exit 1
fi
