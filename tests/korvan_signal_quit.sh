#!/bin/sh
# Closed by a signal (SDL turns SIGTERM into a quit) while its preferences
# cannot be saved (the file is a link into a folder that is missing, which
# stops root too): the simulator
# writes the failure to Error.out and ends, rather than waiting on a notice
# that nobody is there to answer. First run as in korvan_smoke.sh.
. "$(dirname "$0")/support/program_links.sh"
. "$(dirname "$0")/support/first_run.sh"
cd "$tmp/program" || exit 1
XDG_CONFIG_HOME="$tmp/config"
export XDG_CONFIG_HOME
mkdir -p "$XDG_CONFIG_HOME/korvan"
ln -s "$tmp/missing/Korvan 4.prf" "$XDG_CONFIG_HOME/korvan/Korvan 4.prf"
"$exe" &
pid=$!
answer_first_run
kill -0 "$pid" 2>/dev/null || { wait "$pid"; echo "Korvan ended during start-up with status $?"; cat Error.out; exit 1; }
grep -q "Trainer" Korvan.out || { echo "the bundled trainer was not loaded"; kill -KILL "$pid"; exit 1; }
kill -TERM "$pid"
# Nobody answers from here on: give it time to end on its own.
for i in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"
  echo "Korvan still waits 10 s after SIGTERM"
  exit 1
fi
wait "$pid"
rc=$?
[ "$rc" -eq 0 ] || { echo "Korvan exited with status $rc"; exit 1; }
grep -q "I could not save the file!" Error.out || { echo "Error.out does not tell of the failed save:"; cat Error.out; exit 1; }
grep -q "Korvan 4.prf" Error.out || { echo "Error.out does not name the preferences file:"; cat Error.out; exit 1; }
[ -L "$XDG_CONFIG_HOME/korvan/Korvan 4.prf" ] || { echo "the link in the preferences' place was replaced"; exit 1; }
echo "Korvan, closed by SIGTERM, logged the failed save and ended"
