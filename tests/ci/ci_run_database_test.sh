#!/usr/bin/env bash
# .ci/run stops at once, with a message naming the file, when the published
# shapes database is missing, before it builds or runs anything: it runs here
# with only bash and dirname to call, so that any step past the check fails
# with another status and another message.
# Usage: ci_run_database_test.sh SOURCE_DIR
set -euo pipefail
source=$(realpath "$1")
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
mkdir "$temp/bin" "$temp/folder.csv"
ln -s "$(command -v bash)" "$temp/bin/bash"
ln -s "$(command -v dirname)" "$temp/bin/dirname"
failures=0
for database in "$temp/missing.csv" "$temp/folder.csv"; do
  status=0
  env -i PATH="$temp/bin" QRV_PUBLISHED_DATABASE="$database" "$temp/bin/bash" "$source/.ci/run" \
    >"$temp/out" 2>&1 || status=$?
  if [ "$status" -ne 1 ] || ! grep -qF "the published shapes database is missing: $database" "$temp/out"; then
    echo "FAIL: with $database .ci/run ended with $status: $(cat "$temp/out")" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo ".ci/run refuses to start without the published database"
exit $((failures > 0))
