# Sourced by the scripts that run something under a virtual X display.
#   start_xvfb WxH [Xvfb option ...]
# Starts Xvfb on a display that the server itself finds free (-displayfd) and returns once it
# accepts connections, with DISPLAY set and xvfb holding its process id. Fails, starting
# nothing, when the server does not come up, so that nothing lands on another display.
start_xvfb() {
  local size=$1
  shift
  local fifo number=""
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$fifo" >/dev/null 2>&1 &
  xvfb=$!
  # The server writes its display number once it is ready; a server that dies writes nothing.
  read -r -t 30 number <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$number" ]; then
    kill "$xvfb" 2>/dev/null || true
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$number"
}
