#!/usr/bin/env bash
# Runs the three fuzz targets side by side. Usage: tests/fuzz/run.sh [seconds, 600 by default]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

tools/packages.sh play test fuzz
cmake --preset fuzz --log-level=WARNING >/dev/null
cmake --build --preset fuzz

corpus=build-fuzz/corpus
mkdir -p $corpus/{Map,Definition,RichText}
cp tests/fuzz/seeds/*.tmj $corpus/Map
find assets -name '*.asset' -exec cp {} $corpus/Definition \;
cp tests/fuzz/seeds/*.txt $corpus/RichText

pids=()
for target in Map Definition RichText; do
  build-fuzz/fuzz_$target $corpus/$target -max_total_time="${1:-600}" -max_len=4096 -timeout=20 \
    -artifact_prefix=build-fuzz/$target- 2>build-fuzz/$target.log &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
tail -n 2 build-fuzz/{Map,Definition,RichText}.log
exit $status
