#!/bin/bash
# Builds the libFuzzer targets of tests/fuzz/ (clang++, ASan + UBSan) in a
# tree of their own and runs them.
#
#   tools/fuzz.sh smoke      each target from its seed corpus for a fixed
#                            number of runs, one after the other (make test)
#   tools/fuzz.sh SECONDS    every target at once for SECONDS, under nice;
#                            the corpus grows in build-fuzz/run/ (make fuzz)
#
# FUZZ_CXX names the compiler (default clang++), FUZZ_BUILD the tree (default
# build-fuzz), FUZZ_SMOKE_RUNS the runs of a smoke (default 5000). Without a
# compiler that builds and links -fsanitize=fuzzer (on Debian the packages
# clang and libclang-rt-14-dev) nothing is fuzzed: the script says so and
# succeeds.
set -uo pipefail
cd "$(dirname "$0")/.."

mode="${1:-smoke}"
cxx="${FUZZ_CXX:-clang++}"
build="${FUZZ_BUILD:-build-fuzz}"
jobs="${JOBS:-6}"
smoke_runs="${FUZZ_SMOKE_RUNS:-5000}"
if [ "$mode" != smoke ] && ! [[ "$mode" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 smoke | SECONDS" >&2
  exit 2
fi

probe=$(mktemp -d)
data=""
trap 'rm -rf "$probe" ${data:+"$data"}' EXIT
printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
  'extern "C" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }' >"$probe/probe.cpp"
cxx_path=$(command -v "$cxx" 2>/dev/null || true)
if [ -z "$cxx_path" ] ||
   ! "$cxx_path" -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" >"$probe/log" 2>&1; then
  echo "fuzz: SKIPPED, nothing fuzzed: '$cxx' cannot build libFuzzer targets with ASan and UBSan"
  echo "fuzz: (Debian packages: clang libclang-rt-14-dev; FUZZ_CXX names another compiler)"
  [ -s "$probe/log" ] && head -n 3 "$probe/log" | sed 's/^/fuzz:   /'
  exit 0
fi

gen=""
command -v ninja >/dev/null 2>&1 && gen="-G Ninja"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" $gen -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx_path" \
    -DPLENMORVIK_FUZZ=ON -DPLENMORVIK_TESTS=OFF >/dev/null || exit 1
fi
cmake --build "$build" -j "$jobs" --target fuzzers || exit 1

targets=()
for src in tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done

# The data folders the fuzzers write their files into: in memory when
# possible, and gone afterwards even when a fuzzer stopped on a finding.
shm=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && shm=/dev/shm
data=$(mktemp -d "$shm/plenmorvik_fuzz_run.XXXXXX") || exit 1
export TMPDIR="$data"

# Common flags: an input that runs 60 s counts as a hang, far beyond what one
# takes on a machine busy with other work, where the sanitizers run many
# times slower.
flags=(-timeout=60 -print_final_stats=1)

# Flags of one target, after the common ones (a later flag wins). The
# settings target tries inputs of any length from the start: a long line is
# what once hid the keys after it, and libFuzzer otherwise grows its inputs a
# few bytes at a time. The pages target does too, up to 256 bytes: a step
# takes one to a few bytes, so its runs reach a hundred steps and more, and
# no single input runs for long.
target_flags() {
  case "$1" in
    settings_fuzz) echo "-len_control=0" ;;
    pages_fuzz) echo "-len_control=0 -max_len=256" ;;
  esac
}

failed=0
if [ "$mode" = smoke ]; then
  for t in "${targets[@]}"; do
    scratch=$(mktemp -d)
    mkdir -p "$build/smoke"
    log="$build/smoke/$t.log"
    # A fixed seed: the same runs every time, so a failure repeats.
    "$build/$t" "${flags[@]}" $(target_flags "$t") -seed=1 -runs="$smoke_runs" -max_total_time=120 \
      -artifact_prefix="$build/smoke/$t-" "$scratch" "tests/fuzz/corpus/$t" >"$log" 2>&1
    rc=$?
    rm -rf "$scratch"
    done_line=$(grep -a 'DONE' "$log" | tail -n 1)
    if [ $rc -ne 0 ]; then
      echo "fuzz smoke: $t FAILED (exit $rc); log $log:"
      tail -n 40 "$log"
      failed=1
    else
      echo "fuzz smoke: $t ok: ${done_line:-?}"
    fi
  done
  exit $failed
fi

seconds="$mode"
pids=()
for t in "${targets[@]}"; do
  dir="$build/run/$t"
  mkdir -p "$dir/corpus" "$dir/findings"
  # Inputs up to 64 KiB: beyond the settings read limit and long enough for
  # a collection of 400 lines.
  nice -n 10 "$build/$t" "${flags[@]}" -max_len=65536 $(target_flags "$t") -max_total_time="$seconds" -artifact_prefix="$dir/findings/" \
    "$dir/corpus" "tests/fuzz/corpus/$t" >"$dir/log" 2>&1 &
  pids+=($!)
done
echo "fuzz: ${#targets[@]} targets for ${seconds} s each; logs in $build/run/<target>/log"
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  dir="$build/run/$t"
  wait "${pids[$i]}"
  rc=$?
  done_line=$(grep -a 'DONE' "$dir/log" | tail -n 1)
  found=$(ls -A "$dir/findings" | wc -l)
  echo "fuzz: $t: exit $rc, ${done_line:-no DONE line}, findings kept: $found"
  if [ $rc -ne 0 ]; then
    grep -a -m 3 -E 'ERROR|runtime error|check failed|deadly signal|timeout' "$dir/log" | sed 's/^/fuzz:   /'
    failed=1
  fi
done
exit $failed
