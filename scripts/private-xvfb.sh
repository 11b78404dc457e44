# shellcheck shell=bash
# Sourced by the scripts that need an X server of their own: the benchmarks,
# the random-input run and the tests on X11. `start_private_xvfb FOLDER`
# starts Xvfb on a free display, keeping its log and display number in
# FOLDER, and sets xvfb_pid (for the caller's cleanup to stop) and
# private_display (":N").
#
# With -displayfd the server picks a free display itself and writes its
# number only once it accepts clients, so there is no race and no polling of
# sockets. -noreset: by default the server resets each time its last client
# leaves and drops every connection still being set up; a window manager
# started while a quick client (xprop waiting for it) came and went was so
# cut off at about one start in ten on a busy machine, and every window then
# stayed inactive, unseen by a screen reader.
start_private_xvfb() {
  local folder=$1
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$folder/display" 2>"$folder/xvfb.log" &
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

# `start_private_window_manager FOLDER` starts openbox on the private display
# (DISPLAY set), keeping its log in FOLDER, and returns once it manages the
# screen; it sets openbox_pid for the caller's cleanup to stop. A window
# manager that ends or never takes the screen fails the caller loudly: without
# one no window is ever activated, and what follows would fail far from here.
start_private_window_manager() {
  local folder=$1
  openbox --sm-disable >"$folder/openbox.log" 2>&1 </dev/null &
  openbox_pid=$!
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    kill -0 "$openbox_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "the window manager did not start on $DISPLAY:" >&2
  cat "$folder/openbox.log" >&2
  exit 1
}

# Stops the server start_private_xvfb started, if it did.
stop_private_xvfb() {
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
