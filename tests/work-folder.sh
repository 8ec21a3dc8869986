# Sourced by the scripts that start processes of their own: work, a folder removed at the end,
# and pids, the processes to end then; both also when the script stops on an error.
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
