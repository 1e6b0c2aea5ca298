#!/bin/bash
# The command-line calculator loads no C++ library at start: its C++ runtime
# is linked in, and so is every C++ library it uses (the dynamic loader
# binding their symbols was most of a short command's start).
# Usage: cli_libraries_test.sh BUILD_DIR
set -eu
calc="$1/bin/quorvane-calc"
needed=$(readelf -d "$calc" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
echo "quorvane-calc needs: $(echo $needed)"
for library in $needed; do
  case "$library" in
    libstdc++*|libdxflib*|libgmpxx*|libboost*)
      echo "FAIL: $calc loads the C++ library $library at start" >&2
      exit 1
      ;;
  esac
done
