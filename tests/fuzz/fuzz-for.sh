#!/bin/sh
# Fuzzes one target for NK_FUZZ_SECONDS (5 unless set) from its seed corpus, into a working
# corpus of the build's (WORK/NAME), where new inputs go; a crash or a broken check leaves its
# input in WORK/crashes/. Runs of a minute or more also start from the corpus that earlier
# long runs grew (GROWN): loading it would take a short run's few seconds.
#   fuzz-for.sh PROGRAM NAME WORK SEEDS GROWN
set -u
program=$1 name=$2 work=$3 seeds=$4 grown=$5
seconds=${NK_FUZZ_SECONDS:-5}
mkdir -p "$work/$name" "$work/crashes" || exit 1
set -- "$work/$name" "$seeds"
[ "$seconds" -ge 60 ] && [ -d "$grown" ] && set -- "$@" "$grown"
exec "$program" -max_total_time="$seconds" -timeout=60 -print_final_stats=1 \
    -artifact_prefix="$work/crashes/$name-" "$@"
