#!/usr/bin/env bash
# Runs the test suite again under AddressSanitizer and UndefinedBehaviorSanitizer, runs the fuzz
# targets from a generated seed corpus, and runs the concurrency tests under ThreadSanitizer.
# The host-side tests load the Release tree's VST3: it is built first if need be.
set -euo pipefail
cd "$(dirname "$0")/.."

export CCACHE_BASEDIR="$PWD"
jobs="$(nproc)"
vst3="$PWD/build/QUELMA_artefacts/Release/VST3/QUELMA.vst3"
fuzz_runs="${QUELMA_FUZZ_RUNS:-4000}"
# A fixed seed makes a failure reproducible from its log; set another (or 0, random) for longer runs.
fuzz_seed="${QUELMA_FUZZ_SEED:-1}"

configure() { # folder sanitizers extra-args...
    local folder="$1" sanitizers="$2"
    shift 2
    if [ ! -f "$folder/build.ninja" ]; then
        cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
            -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
            -DCMAKE_C_FLAGS_SANITIZE="-O1 -gline-tables-only -DNDEBUG" \
            -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -gline-tables-only -DNDEBUG" \
            -DQUELMA_BUILD_PLUGIN=OFF -DQUELMA_BUILD_BENCH=OFF \
            -DQUELMA_SANITIZERS="$sanitizers" -DQUELMA_VST3_BUNDLE="$vst3" "$@"
    elif [ $# -gt 0 ]; then
        cmake -S . -B "$folder" "$@" >/dev/null
    fi
}

# A stage that fails is listed here and the stages after it still run; the list is printed last,
# and the script then fails. A stage that stops the script (a build that fails) is named too.
failed=()
report() {
    local status=$?
    if [ "$status" -ne 0 ] || [ ${#failed[@]} -gt 0 ]; then
        echo "== sanitize.sh FAILED"
        [ ${#failed[@]} -eq 0 ] || printf -- '- %s\n' "${failed[@]}"
        [ -z "${stage_name:-}" ] || echo "- stopped during: $stage_name (exit status $status)"
    fi
}
trap report EXIT

# Prints how long the stage begun last took, and begins the next one.
stage() {
    [ -n "${stage_name:-}" ] && echo "-- $stage_name: $SECONDS s"
    stage_name="${1:-}"
    SECONDS=0
    [ -z "$stage_name" ] || echo "== $stage_name"
}

# The test files (names in tests/) holding the tests a filter selects in a suite binary, joined by
# ';'; nothing when one of the tests is declared in a way this does not find.
test_files_for() { # binary filter
    local line suite="" name file files=()
    while IFS= read -r line; do
        if [[ "$line" != " "* ]]; then
            suite="${line%%.*}"  # "Instance/Suite." -> "Suite"
            suite="${suite##*/}"
        else
            name="${line#  }"    # "Name/0  # GetParam() = 1" -> "Name"
            name="${name%% *}"
            name="${name%%/*}"
            file="$(grep -lE "^\s*TEST(_F|_P)?\s*\(\s*$suite\s*,\s*$name\s*\)" tests/*Tests.cpp | head -n 1 || true)"
            [ -n "$file" ] || return 0
            files+=("$(basename "$file")")
        fi
    done < <("$1" --gtest_list_tests --gtest_filter="$2")
    printf '%s\n' "${files[@]}" | sort -u | paste -sd ';'
}

stage "Release VST3 for the host-side tests"
./scripts/build.sh QUELMA_VST3

stage "AddressSanitizer + UndefinedBehaviorSanitizer: the whole suite"
configure build-asan "address,undefined" -DQUELMA_FUZZ=ON
cmake --build build-asan --parallel "$jobs"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-asan && ctest --output-on-failure --parallel "$jobs") ||
    failed+=("the suite under AddressSanitizer + UndefinedBehaviorSanitizer: its failing tests are listed above")

stage "Fuzzing: $fuzz_runs runs per target, seed $fuzz_seed"
seeds="$PWD/build-asan/fuzz-seeds"
rm -rf "$seeds" && ./build-asan/tests/fuzz/quelma_fuzz_seeds "$seeds"
for pair in FuzzHostState:state FuzzPresetFile:preset FuzzSampleFile:sample; do
    target="${pair%%:*}" corpus="${pair##*:}"
    work="$PWD/build-asan/fuzz-corpus/$corpus"
    rm -rf "$work" && mkdir -p "$work"
    log="$PWD/build-asan/fuzz-$target.log"
    echo "-- $target"
    if ./build-asan/tests/fuzz/"$target" -runs="$fuzz_runs" -max_len=65536 -timeout=20 -rss_limit_mb=4096 \
        -seed="$fuzz_seed" -print_final_stats=1 "$work" "$seeds/$corpus" > "$log" 2>&1; then
        grep -E "^(Done|stat::number_of_executed_units)" "$log"
    else
        tail -n 60 "$log"
        # libFuzzer names the file it saved the failing input in.
        input="$(sed -n 's/^.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)"
        failed+=("$target, seed $fuzz_seed, $fuzz_runs runs: ${input:+the input is in $input (replay: ./build-asan/tests/fuzz/$target $input); }the log is $log")
        echo "-- $target FAILED"
    fi
done

stage "ThreadSanitizer: the concurrency tests"
filter='*Concurrent*:OneShotHandOver.*:*OnAnotherThread*:*WhileRendering*'
# Only the files that hold them are built into this tree's suite; the full suite under
# AddressSanitizer tells which they are.
files="$(test_files_for ./build-asan/tests/quelma_tests "$filter")"
echo "test files: ${files:-all}"
configure build-tsan "thread" -DQUELMA_TEST_FILES="$files"
cmake --build build-tsan --parallel "$jobs" --target quelma_tests
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
if ! diff <(./build-asan/tests/quelma_tests --gtest_list_tests --gtest_filter="$filter") \
    <(./build-tsan/tests/quelma_tests --gtest_list_tests --gtest_filter="$filter"); then
    echo "the ThreadSanitizer suite lacks tests that the filter selects in the full suite" >&2
    exit 1
fi
./build-tsan/tests/quelma_tests --gtest_filter="$filter" ||
    failed+=("the concurrency tests under ThreadSanitizer: the report is above")
stage
[ ${#failed[@]} -eq 0 ]
