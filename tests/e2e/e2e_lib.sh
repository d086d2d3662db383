# Shared helpers of the end-to-end scripts: a private Xvfb display, waiting on the game's
# log, and cleanup of what the test started. Source it, then call e2e_setup.

e2e_setup() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/wt-e2e.XXXXXX")
  xvfb_pid=""
  game_pid=""
  trap e2e_cleanup EXIT
}

e2e_cleanup() {
  local code=$?
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then kill "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid" 2>/dev/null || true; fi
  if [ "$code" -ne 0 ] && [ -d "$work" ]; then
    echo "--- game log ---" >&2
    cat "$work"/*.log >&2 2>/dev/null || true
    echo "(files kept in $work)" >&2
  else
    rm -rf "$work"
  fi
  exit "$code"
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts Xvfb on a free display (it picks the number itself) and exports DISPLAY.
start_xvfb() {
  command -v Xvfb >/dev/null || fail "Xvfb is not installed (scripts/setup.sh installs it)"
  Xvfb -displayfd 3 -screen 0 "${1:-800x1000x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
  xvfb_pid=$!
  local i
  for i in $(seq 1 100); do
    if [ -s "$work/display" ]; then
      export DISPLAY=":$(head -n1 "$work/display")"
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
    sleep 0.1
  done
  fail "Xvfb gave no display number"
}

# wait_log FILE TEXT [SECONDS]: waits until FILE has a line containing TEXT.
wait_log() {
  local file=$1 text=$2 limit=${3:-30} i
  for i in $(seq 1 $((limit * 10))); do
    if [ -f "$file" ] && grep -qF -- "$text" "$file"; then return 0; fi
    if [ -n "$game_pid" ] && ! kill -0 "$game_pid" 2>/dev/null; then
      grep -qF -- "$text" "$file" 2>/dev/null && return 0
      fail "the game ended before writing \"$text\""
    fi
    sleep 0.1
  done
  fail "no log line \"$text\" within ${limit}s"
}

# count_log TEXT: how many lines of $log contain TEXT (a script may redefine it, say to count
# whole lines); wait_count TEXT N [SECONDS]: waits until count_log TEXT gives at least N.
count_log() { grep -cF -- "$1" "$log" || true; }
wait_count() {
  local i
  for i in $(seq 1 $((${3:-30} * 10))); do
    [ "$(count_log "$1")" -ge "$2" ] && return 0
    sleep 0.1
  done
  fail "fewer than $2 log lines \"$1\""
}

# wait_exit SECONDS: waits for the game to end and sets game_status.
wait_exit() {
  local limit=$1 i
  for i in $(seq 1 $((limit * 10))); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
      game_status=0
      wait "$game_pid" || game_status=$?
      game_pid=""
      return 0
    fi
    sleep 0.1
  done
  fail "the game did not end within ${limit}s"
}

# e2e_window_setup [SCREEN]: everything a windowed run needs: xdotool and xwd, a private Xvfb
# display (SCREEN as WxHxDEPTH, 800x1000x24 unless given), no sound device. In sanitizer builds, leaks are checked by the unit tests and the headless
# runs; a windowed process also holds what libdbus and Mesa's GL driver never free, so leak
# reports are off here.
e2e_window_setup() {
  e2e_setup
  local tool
  for tool in xdotool xwd; do command -v $tool >/dev/null || fail "$tool is not installed (scripts/setup.sh)"; done
  start_xvfb "${1:-800x1000x24}"
  export SDL_AUDIODRIVER=dummy
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

# click_window X Y: a click (press, 50 ms, release) at window pixel X Y of the window $win.
click_window() { xdotool mousemove --window "$win" "$1" "$2" mousedown 1 sleep 0.05 mouseup 1; }

# keep_png NAME [KEPT]: the window dump $work/NAME.xwd as $work/NAME.png (through the e2e_pixels
# tool in $pixels), also copied to WT_E2E_KEEP as KEPT (NAME.png unless given) when that is set.
keep_png() {
  "$pixels" topng "$work/$1.xwd" "$work/$1.png"
  if [ -n "${WT_E2E_KEEP:-}" ]; then mkdir -p "$WT_E2E_KEEP" && cp "$work/$1.png" "$WT_E2E_KEEP/${2:-$1.png}"; fi
}
