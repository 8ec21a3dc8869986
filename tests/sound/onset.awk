# Awk functions of the sound checks, over rms: the loudness of every 10 ms window of a
# recording, indexed by win of its start (see envelope in sound-check-setup.sh).
#   awk -f onset.awk -f - ...
function win(t) { return int(t * 100 + 0.5) }
# The first window from `tc` - 50 ms to `tc` + `within` seconds where sound starts out of
# silence, or -1, also when it is loud already 50 ms before its command.
function onset(tc, within,   i) {
  if (rms[win(tc - 0.05)] >= 0.01) return -1
  for (i = win(tc - 0.05); i <= win(tc + within); i++) if (rms[i] > 0.02) return i / 100
  return -1
}
