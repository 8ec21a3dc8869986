# Sourced by the benchmarks after setting top: a work folder removed at the end, with every
# process listed in pids ended; a free display (Xvfb at 1280x1024, no window manager) and, where
# pulseaudio is installed, a private PulseAudio daemon with a null sink, so the sounds really
# play; sound says which.
build=$top/build
# shellcheck source=../tests/work-folder.sh
source "$top/tests/work-folder.sh"

# shellcheck source=../tests/xvfb/start-xvfb.sh
source "$top/tests/xvfb/start-xvfb.sh"
# shellcheck source=../tests/sound/start-pulseaudio.sh
source "$top/tests/sound/start-pulseaudio.sh"
start_xvfb 1280x1024
pids+=("$xvfb")
sound="no sound server: silent"
if command -v pulseaudio >/dev/null && command -v pactl >/dev/null &&
  start_pulseaudio "$work/pulse"; then
  pids+=("$pulseaudio")
  sound="a private PulseAudio daemon with a null sink"
fi

# game_copy <folder> <music: 'S\xec' or No> <speed>
# A copy of the program in a folder of its own (the program finds its install folder beside
# itself), with the install folder's media and data files of its own: the music option and the
# speed as given, everything else as a first start has it.
game_copy() {
  local folder=$1 music=$2 speed=$3
  mkdir -p "$folder/Vantrice"
  cp "$build/vantrice" "$folder/vantrice"
  for f in Foto Immagini Musiche Suoni; do ln -s "$build/Vantrice/$f" "$folder/Vantrice/$f"; done
  # The 20 fields of "Dati.txt": the report, the panels, the options (sounds, symbol sounds,
  # music, speed), the totals and averages, the level and the computer's name; in Windows-1252.
  local fields=('"0"' '"0"' '"- - -"' '"0"' '"0"' '"- - -"' '"REPORT PARTITE GIOCATE"' '"0"' 65535
    '"Regole"' '"S\xec"' '"S\xec"' "\"$music\"" "\"$speed\"" '"0"' '"0"' '""' '""' '"Medio"'
    '"Vantrice"')
  printf '%b\r\n' "${fields[@]}" >"$folder/Vantrice/Dati.txt"
  printf '"%b"\r\n' "$music" >"$folder/Vantrice/Musiche.txt"
}
