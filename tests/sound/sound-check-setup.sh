# Sourced by the sound checks after setting program: skips the check (exit 77) where pulseaudio,
# parec or sox is missing; gives a work folder removed at the end, with every process listed in
# pids ended; start_pulseaudio; and the recorder and the loudness of a recording.
for tool in pulseaudio parec pactl sox; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done

# shellcheck source=../work-folder.sh
source "$(dirname "${BASH_SOURCE[0]}")/../work-folder.sh"

# shellcheck source=start-pulseaudio.sh
source "$(dirname "${BASH_SOURCE[0]}")/start-pulseaudio.sh"

# record <file>: records the null sink's monitor into the file, 22050 Hz mono, the rate of the
# game's files, until recorder (its process id) is sent SIGINT; returns once the recording runs.
# The monitor hears what the sink mixed, not what a device would finally play: when a sound comes
# after the stream has run dry, the sink rewinds and mixes the new sound over silence it had
# already passed to the monitor, so the recording may lose the first tens of milliseconds of that
# sound (a 40 ms click after the throw sound comes out cut here, and whole through a sink that
# cannot rewind). Hence the checks look for onsets, not for whole sounds.
record() {
  parec -d game.monitor --raw --format=s16le --rate=22050 --channels=1 --latency-msec=20 >"$1" &
  recorder=$!
  pids+=("$recorder")
  for _ in $(seq 100); do [ -s "$1" ] && return 0; sleep 0.05; done
  echo "the recording did not start" >&2
  return 1
}

# The loudness of every 10 ms of a sound that sox writes as text: "seconds rms".
envelope() {
  awk '!/^;/ { s += $2 * $2; if (++n == 220) { printf "%.2f %.5f\n", w / 100, sqrt(s / n); w++; s = n = 0 } }'
}
