#!/bin/sh
# Closed by a signal (SDL turns SIGTERM into a quit) while its preferences
# cannot be saved (the file is a link into a folder that is missing, which
# stops root too): the simulator
# writes the failure to Error.out and ends, rather than waiting on a notice
# that nobody is there to answer. Closed by SIGHUP (its terminal closed),
# it quits as for SIGTERM and saves its preferences. First run as in
# korvan_smoke.sh.
. "$(dirname "$0")/support/program_links.sh"
. "$(dirname "$0")/support/first_run.sh"
cd "$tmp/program" || exit 1
# Nobody answers once the signal came: Korvan ($pid) must end on its own;
# its exit status in rc.
signalled_ends() {
  for i in $(seq 1 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    echo "Korvan still waits 30 s after SIG$1"
    exit 1
  fi
  wait "$pid"
  rc=$?
}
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
signalled_ends TERM
[ "$rc" -eq 0 ] || { echo "Korvan exited with status $rc"; exit 1; }
grep -q "I could not save the file!" Error.out || { echo "Error.out does not tell of the failed save:"; cat Error.out; exit 1; }
grep -q "Korvan 4.prf" Error.out || { echo "Error.out does not name the preferences file:"; cat Error.out; exit 1; }
[ -L "$XDG_CONFIG_HOME/korvan/Korvan 4.prf" ] || { echo "the link in the preferences' place was replaced"; exit 1; }

# The terminal it was started from closing (SIGHUP) quits it as SIGTERM does:
# the preferences, written at the start of the run, are written again.
rm -f "$XDG_CONFIG_HOME/korvan/Korvan 4.prf" Error.out
# Started under nohup it would rightly ignore the hang-up: it is not here.
env --default-signal=HUP "$exe" &
pid=$!
answer_first_run
kill -0 "$pid" 2>/dev/null || { wait "$pid"; echo "Korvan ended during its second start with status $?"; cat Error.out; exit 1; }
prefs="$XDG_CONFIG_HOME/korvan/Korvan 4.prf"
rm -f "$prefs"
kill -HUP "$pid"
signalled_ends HUP
[ "$rc" -eq 0 ] || { echo "Korvan, sent SIGHUP, ended with status $rc"; exit 1; }
grep -q "Trainer" "$prefs" 2>/dev/null || { echo "SIGHUP did not save the preferences"; cat Error.out; exit 1; }
echo "Korvan, closed by SIGTERM, logged the failed save and ended; closed by SIGHUP, it saved its preferences"
