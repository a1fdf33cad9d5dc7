#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang into build-fuzz/ and runs each from its seeds: the shipped
# files, the hand-made seeds in fuzz/seeds and every input kept in fuzz/corpus (the ones that once
# crashed). New inputs found go to a temporary folder; a crash stops the run with the input's path.
#   bash fuzz/run.sh [SECONDS_EACH]     default 8 (the short run of `bash build.sh test`)
#   bash fuzz/run.sh 600                the longer run
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-8}"
JOBS="$(nproc 2>/dev/null || echo 2)"

# -O1 without debug tables, as a unity build: quick to build on a small CI machine, and fast enough to fuzz.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O1 -DGT_FUZZ=ON \
  -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build-fuzz -j "$JOBS" --target fuzz_level_pack fuzz_settings fuzz_translation fuzz_input_script \
  fuzz_command_line fuzz_store_values

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The harnesses run side by side, as many at a time as there are cores; each reports when all are done.
names=()
run() {
  local name="$1"; shift
  names+=("$name")
  mkdir -p "$work/$name" "fuzz/corpus/$name"
  echo "fuzz: $name for ${SECONDS_EACH} s"
  (
    if ! ASAN_OPTIONS=detect_leaks=1 "build-fuzz/fuzz/$name" -max_total_time="$SECONDS_EACH" -print_final_stats=1 \
        -artifact_prefix="$work/$name-" -max_len=65536 "$work/$name" "fuzz/corpus/$name" "$@" 2>"$work/$name.log"; then
      touch "$work/$name.failed"
    fi
  ) &
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n || true; done
}
run fuzz_level_pack assets/levels
mkdir -p "$work/seed-settings" && cp assets/settings.json "$work/seed-settings/"  # corpora are folders
run fuzz_settings "$work/seed-settings"
run fuzz_translation assets/i18n
run fuzz_input_script fuzz/seeds/input_script
run fuzz_command_line fuzz/seeds/command_line
run fuzz_store_values fuzz/seeds/store_values
wait
status=0
for name in "${names[@]}"; do
  if [ -e "$work/$name.failed" ]; then
    tail -40 "$work/$name.log"
    mkdir -p build-fuzz/crashes && cp "$work/$name"-* build-fuzz/crashes/ 2>/dev/null || true
    echo "fuzz: $name crashed; the input is in build-fuzz/crashes (keep it in fuzz/corpus/$name once fixed)" >&2
    status=1
  else
    grep -E "stat::number_of_executed_units|stat::new_units_added" "$work/$name.log" | sed "s/^/fuzz: $name /"
  fi
done
exit $status
