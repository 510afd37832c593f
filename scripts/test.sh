#!/usr/bin/env bash
# Builds what changed and runs the whole test suite through CTest, then builds the Windows
# deliverables and checks them under Wine (QUELMA_SKIP_WINDOWS=1 leaves that out of a quick loop).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/build.sh
status=0
(cd build && ctest --output-on-failure --parallel "$(nproc)") || status=1
if [ "${QUELMA_SKIP_WINDOWS:-0}" != 1 ]; then
    ./scripts/windows-check.sh || status=1
fi
exit "$status"
