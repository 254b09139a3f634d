#!/usr/bin/env bash
# The manual pages format without a single warning from groff, all warnings on.
# Usage: manual_pages_test.sh SOURCE_DIR
set -euo pipefail
status=0
for page in "$1"/man/*.[0-9]; do
  warnings=$(groff -ww -z -man "$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "$page:"; echo "$warnings"; status=1
  fi
done
exit $status
