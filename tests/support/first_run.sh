# Sourced by the simulator's smoke tests: a first run as a person would make
# it, the simulator already started as $pid: each notice answered with Enter,
# and the bundled aircraft picked from the chooser (window 998), which lists
# the "Aircraft" folder with its first row at drawing units (340, 543), pixel
# (340, 57) on an 800 x 600 screen.
answer_first_run() {
  for i in 1 2 3 4 5 6 7 8 9 10; do
    sleep 0.7
    xdotool mousemove 340 57 click 1 >/dev/null 2>&1
    sleep 0.3
    xdotool mousemove 400 300 key Return >/dev/null 2>&1
  done
}
