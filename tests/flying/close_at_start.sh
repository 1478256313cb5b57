#!/bin/sh
# The window closed from the desktop at the first-run welcome, and at the
# notice of a damaged preferences file: the run ends at once (no flight step
# on an aircraft not yet loaded, no crash and restart: the log names every
# crash), with status 0, writing no preferences. The welcome names no other
# system. $1 is the simulator, $2 the helper that sends the desktop's close.
. "$(dirname "$0")/../support/program_copy.sh"
close_window="$2"
prefs="$XDG_CONFIG_HOME/korvan/Korvan 4.prf"

# Starts the simulator, waits for the alert with the text $1 to be on the
# screen, closes the window and checks that the run ends at once.
close_at() {
  : >"$tmp/stderr.txt"
  rm -f Error.out
  "$exe" 2>"$tmp/stderr.txt" &
  pid=$!
  guard=$(($(date +%s) + 300))
  # Alerts before it (no sound here, say) are answered once each is seen.
  until grep -q "$1" "$tmp/stderr.txt" && alert_up; do
    kill -0 "$pid" 2>/dev/null || { echo "Korvan ended before \"$1\""; return 1; }
    [ "$(date +%s)" -lt "$guard" ] || { echo "\"$1\" never showed"; return 1; }
    if alert_up && ! grep -q "$1" "$tmp/stderr.txt"; then
      shown=$(alerts_shown)
      xdotool mousemove 400 450 key Return >/dev/null 2>&1
      while alert_up && [ "$(alerts_shown)" -le "$shown" ] && [ "$(date +%s)" -lt "$guard" ]; do sleep 0.25; done
    fi
    sleep 0.25
  done
  sleep 0.5
  "$close_window" Omnivar || return 1
  # The minutes are a guard against a hang; a loaded machine only makes the end slower.
  guard=$(($(date +%s) + 300))
  while kill -0 "$pid" 2>/dev/null; do
    [ "$(date +%s)" -lt "$guard" ] || { echo "the run did not end"; return 1; }
    sleep 0.05
  done
  wait "$pid"
  rc=$?
  pid=
  [ "$rc" -eq 0 ] || { echo "Korvan exited with status $rc after \"$1\""; return 1; }
  if grep -q "crashed" Error.out 2>/dev/null; then
    echo "the run crashed and restarted after \"$1\":"
    cat Error.out
    return 1
  fi
  echo "closed at \"$1\": the run ended without a flight"
}

close_at "Welcome to Korvan" || exit 1
grep -q "^Omnivar Message: Welcome to Korvan\.$" "$tmp/stderr.txt" || { grep Welcome "$tmp/stderr.txt"; exit 1; }
if grep -qi "macintosh\|windows" "$tmp/stderr.txt"; then grep -i "macintosh\|windows" "$tmp/stderr.txt"; exit 1; fi
[ ! -e "$prefs" ] || { echo "closing at the welcome wrote preferences"; exit 1; }

printf 'damaged\n' >"$prefs"
close_at "I could not read your preferences file" || exit 1
[ "$(cat "$prefs.unread")" = "damaged" ] || { echo "the damaged file was not kept as it was"; exit 1; }
[ ! -e "$prefs" ] || { echo "closing at the notice wrote preferences"; exit 1; }
echo "closed at the welcome and at the damaged-preferences notice: each run ended at once"
