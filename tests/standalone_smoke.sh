#!/usr/bin/env bash
# Starts the standalone app under a virtual display and checks that it is still up after a while.
set -u
app="$1"
home="$2"
rm -rf "$home" && mkdir -p "$home"
export HOME="$home"
unset XDG_CONFIG_HOME XDG_DOCUMENTS_DIR

xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
    "$0" > "$HOME/standalone.log" 2>&1 &
    pid=$!
    sleep 6
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "the standalone app exited early"; cat "$HOME/standalone.log"; exit 1
    fi
    if ! xwininfo -root -tree | grep -q "QUELMA"; then
        echo "no QUELMA window on the display"; kill "$pid"; exit 1
    fi
    kill "$pid"; wait "$pid" 2>/dev/null
    echo "standalone window appeared and stayed up"
' "$app"
