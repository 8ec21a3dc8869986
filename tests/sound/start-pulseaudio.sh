# Sourced by the scripts that play the game's sounds into a sound server of their own.
#   start_pulseaudio <folder>
# Starts a private PulseAudio daemon (its runtime folder and home in <folder>, a null sink named
# "game", no cookie to share) and returns once it answers, with PULSE_SERVER set and pulseaudio
# holding its process id; its log is <folder>/pulseaudio.log. Fails when it does not answer.
start_pulseaudio() {
  local folder=$1
  mkdir -p "$folder"
  XDG_RUNTIME_DIR=$folder HOME=$folder pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --log-target=stderr -L "module-null-sink sink_name=game" \
    -L "module-native-protocol-unix auth-anonymous=1" 2>"$folder/pulseaudio.log" &
  pulseaudio=$!
  export PULSE_SERVER=unix:$folder/pulse/native
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && return 0; sleep 0.1; done
  kill "$pulseaudio" 2>/dev/null || true
  echo "the sound server did not start" >&2
  return 1
}
