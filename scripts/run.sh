#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program with the given files.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"

# The program writes its logs below the working folder: run it from its own folder, with the
# file names made absolute first.
files=()
for name in "$@"; do
  files+=("$(realpath -m -- "$name")")
done
cd "$top/build/bin"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting on a virtual X display (xvfb-run)."
  exec xvfb-run -a ./quibbet7 "${files[@]}"
fi
exec ./quibbet7 "${files[@]}"
