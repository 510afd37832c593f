#!/usr/bin/env bash
# Builds the Windows deliverables and checks them: they import only Windows system DLLs, and under
# Wine on a virtual display the check program hosts the VST3 (identity, parameters, a note, state,
# editor, artwork) and the standalone app opens its window. Screenshots of the standalone and of
# the hosted editor are left in build-windows/.
set -uo pipefail
cd "$(dirname "$0")/.."

out="$PWD/build-windows"
bundle="$out/QUELMA_artefacts/Release/VST3/QUELMA.vst3"
module="$bundle/Contents/x86_64-win/QUELMA.vst3"
standalone="$out/QUELMA_artefacts/Release/Standalone/QUELMA.exe"
checker="$out/tests/windows/quelma_windows_check_artefacts/Release/quelma_windows_check.exe"
logs="$out/check-logs"

passed=0
failed=0
skipped=0
verdict() {
    if [ "$1" -eq 0 ]; then
        passed=$((passed + 1))
        echo "PASS: $2"
    else
        failed=$((failed + 1))
        echo "FAIL: $2"
    fi
}
elapsed() { echo "$(($(date +%s) - $1)) s"; }

rm -rf "$logs" && mkdir -p "$logs"
rm -f "$out/standalone-under-wine.png" "$out/editor-under-wine.png"
started=$(date +%s)
if ! ./scripts/build-windows.sh >"$logs/build.log" 2>&1; then
    tail -n 60 "$logs/build.log"
    echo "FAIL: the Windows build (log: $logs/build.log)"
    echo "Windows: 0 passed, 1 failed"
    exit 1
fi
echo "Windows build: $(elapsed "$started")"

# Windows itself provides these; anything else (the MinGW runtime, a codec DLL) would have to ship
# beside the deliverables.
system_dlls=(advapi32 avrt bcrypt comctl32 comdlg32 crypt32 d2d1 d3d11 dsound dwmapi dwrite dxgi gdi32 imm32
    kernel32 ksuser msvcrt ntdll ole32 oleacc oleaut32 opengl32 propsys rpcrt4 setupapi shell32 shlwapi
    ucrtbase uiautomationcore user32 uxtheme version winhttp wininet winmm winspool ws2_32 wsock32)
is_system_dll() {
    local dll
    [[ "$1" == api-ms-win-* ]] && return 0
    for dll in "${system_dlls[@]}"; do
        [ "$1" = "$dll" ] && return 0
    done
    return 1
}
for binary in "$module" "$standalone"; do
    foreign=""
    for dll in $(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: \(.*\)\.[dD][lL][lL]\s*$/\1/p' | tr 'A-Z' 'a-z'); do
        is_system_dll "$dll" || foreign="$foreign $dll.dll"
    done
    verdict "$([ -z "$foreign" ] && echo 0 || echo 1)" "$(basename "$binary") imports only Windows system DLLs${foreign:+ (also:$foreign)}"
done

# Wine keeps its prefix, and the instrument its user data, inside the build folder.
export WINEPREFIX="$out/wine-prefix"
export HOME="$out/wine-home"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset XDG_CONFIG_HOME XDG_DOCUMENTS_DIR
mkdir -p "$HOME"

xvfb_pid=""
standalone_pid=""
cleanup() {
    [ -n "$standalone_pid" ] && kill "$standalone_pid" 2>/dev/null
    [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$logs/display" 2>"$logs/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 50); do
    [ -s "$logs/display" ] && break
    sleep 0.1
done
if [ ! -s "$logs/display" ]; then
    echo "FAIL: a virtual display starts"
    cat "$logs/xvfb.log"
    echo "Windows: $passed passed, $((failed + 1)) failed"
    exit 1
fi
export DISPLAY=":$(cat "$logs/display")"

started=$(date +%s)
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    timeout 300 wineboot --init >"$logs/wineboot.log" 2>&1
fi
echo "Wine prefix ready: $(elapsed "$started")"

started=$(date +%s)
timeout 180 wine "$checker" "$(winepath -w "$bundle")" "$(winepath -w "$out")" 2>"$logs/check.stderr" |
    tee "$logs/check.log"
checker_status=${PIPESTATUS[0]}
tally="$(grep -E '^[0-9]+ passed, [0-9]+ failed' "$logs/check.log" | tail -n 1)"
if [ -n "$tally" ]; then
    read -r check_passed check_failed check_skipped <<<"$(echo "$tally" | sed -E 's/^([0-9]+) passed, ([0-9]+) failed(, ([0-9]+) skipped)?.*/\1 \2 \4/')"
    passed=$((passed + check_passed))
    failed=$((failed + check_failed))
    skipped=$((skipped + ${check_skipped:-0}))
fi
if [ -z "$tally" ] || { [ "$checker_status" -ne 0 ] && [ "${check_failed:-0}" -eq 0 ]; }; then
    verdict 1 "the Windows check program runs to its end (exit status $checker_status)"
    tail -n 20 "$logs/check.stderr"
fi
echo "Windows check program: $(elapsed "$started")"

started=$(date +%s)
wine "$standalone" >"$logs/standalone.log" 2>&1 &
standalone_pid=$!
window_up=1
while [ $(($(date +%s) - started)) -lt 30 ]; do
    # The standalone's main window, titled QUELMA and of a real size (JUCE also makes hidden 1 x 1 ones).
    if xwininfo -root -tree 2>/dev/null | grep -Eq '"QUELMA": \([^)]*\) +[0-9]{3,}x[0-9]{3,}\+'; then
        window_up=0
        break
    fi
    kill -0 "$standalone_pid" 2>/dev/null || break
    sleep 0.5
done
waited=$(elapsed "$started")
if [ "$window_up" -eq 0 ]; then
    sleep 2 # let it paint before the screenshot
    import -window root "$out/standalone-under-wine.png" 2>>"$logs/standalone.log" &&
        echo "     screenshot of the standalone: $out/standalone-under-wine.png"
fi
verdict "$window_up" "the standalone app shows its window within 30 s (after $waited)"
if [ "$window_up" -ne 0 ]; then
    tail -n 20 "$logs/standalone.log"
fi

if [ "$skipped" -gt 0 ]; then
    echo "Windows: $passed passed, $failed failed, $skipped skipped"
else
    echo "Windows: $passed passed, $failed failed"
fi
[ "$failed" -eq 0 ]
