#!/usr/bin/env bash
# Runs a command on a virtual X display of its own with a window manager, as a user's desktop:
#   ConServerX.sh WIDTHxHEIGHT COMMAND [ARGS...]
# The X server picks a display number no other server holds, so that runs in parallel never
# share one; the window manager is up before the command starts; both end with the command,
# whose exit status is this script's.
set -uo pipefail
schermo=${1:?usage: ConServerX.sh WIDTHxHEIGHT COMMAND [ARGS...]}; shift
lavoro=$(mktemp -d)
pids=()
fine() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; wait "${pids[i]}" 2>/dev/null; done
  rm -rf "$lavoro"
}
trap fine EXIT
trap 'exit 143' TERM INT

Xvfb -displayfd 3 -screen 0 "${schermo}x24" -nolisten tcp -nolisten unix-abstract 3>"$lavoro/display" \
  >"$lavoro/xvfb.log" 2>&1 &
pids+=("$!")
for _ in $(seq 200); do [ -s "$lavoro/display" ] && break; sleep 0.05; done
if ! [ -s "$lavoro/display" ]; then echo "ConServerX: Xvfb did not start" >&2; cat "$lavoro/xvfb.log" >&2; exit 1; fi
export DISPLAY=":$(head -n1 "$lavoro/display")"
# The window manager runs the start-up command once it manages the screen.
openbox --sm-disable --startup "touch $lavoro/pronto" >"$lavoro/openbox.log" 2>&1 &
pids+=("$!")
for _ in $(seq 200); do [ -e "$lavoro/pronto" ] && break; sleep 0.05; done
if ! [ -e "$lavoro/pronto" ]; then echo "ConServerX: openbox did not start" >&2; cat "$lavoro/openbox.log" >&2; exit 1; fi
export QT_QPA_PLATFORM=xcb
# The size of the display in its own pixels, for the tests that read the screen.
export QN_SCHERMO="$schermo"
"$@"
esito=$?
exit "$esito"
