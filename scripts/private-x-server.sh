# Sourced by the scripts that take pictures: an X server of their own with a
# window manager, so nothing reaches or depends on the person's display.
# start_x_server WIDTHxHEIGHT starts them and exports DISPLAY; stop_x_server
# ends them. Sourcing makes a work directory, $work, and ends both with the
# script. Needs Xvfb and openbox.

start_x_server() {
  exec 3> "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp &
  server=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -1 "$work/display")"
  openbox &
  manager=$!
  sleep 1
}

stop_x_server() {
  kill "${manager:-}" "${server:-}" 2>/dev/null || true
  wait "${manager:-}" "${server:-}" 2>/dev/null || true
  manager=
  server=
}

work=$(mktemp -d)
cleanup() {
  stop_x_server
  rm -rf "$work"
}
trap cleanup EXIT
