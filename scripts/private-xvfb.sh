# shellcheck shell=bash
# Sourced by the scripts that need an X server of their own: the benchmarks,
# the random-input run and the tests on X11. `start_private_xvfb FOLDER`
# starts Xvfb on a free display, keeping its log and display number in
# FOLDER, and sets xvfb_pid (for the caller's cleanup to stop) and
# private_display (":N").
#
# With -displayfd the server picks a free display itself and writes its
# number only once it accepts clients, so there is no race and no polling of
# sockets.
start_private_xvfb() {
  local folder=$1
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$folder/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$folder/xvfb.log" >&2; exit 1; }
    sleep 0.1
  done
  [ -s "$folder/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  # shellcheck disable=SC2034 # read by the script that sourced this one
  private_display=:$(tr -d '[:space:]' <"$folder/display")
}

# Stops the server start_private_xvfb started, if it did.
stop_private_xvfb() {
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
