#!/usr/bin/env bash
# Builds the ZNL reader's libFuzzer target (clang, AddressSanitizer and UBSan) and runs it for
# the given number of seconds (default 60) on our seed documents.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$top/scripts/install-deps.sh"
cmake -S "$top/fuzz" -B "$top/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$top/build-fuzz" -j "$(nproc)"
mkdir -p "$top/build-fuzz/corpus" "$top/build-fuzz/finds"
export QT_QPA_PLATFORM=offscreen
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config"
cd "$top/build-fuzz/finds"
LSAN_OPTIONS="suppressions=$top/fuzz/lsan.supp" \
  "$top/build-fuzz/znl_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
  "$top/build-fuzz/corpus" "$top/fuzz/corpus"
echo "ZNL fuzzing: ${seconds} s without a find"
