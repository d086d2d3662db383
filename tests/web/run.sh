#!/usr/bin/env bash
# The browser tests of the web build: installs their one package (playwright-core, from
# package-lock.json), serves the site (build-web/site, or WT_WEB_SITE) on a free port with
# tools/web/serve.mjs, runs tests/web/run.mjs against it in Debian's chromium, stops the server and
# exits with the tests' status. Arguments go to run.mjs (words that pick cases by name).
# Screenshots and the pages' console logs are left in build-web/test-output (or WT_WEB_OUT).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
site=${WT_WEB_SITE:-$root/build-web/site}
export WT_WEB_SITE=$site

if [ ! -f "$site/index.html" ]; then
  echo "web tests: no site in $site (scripts/web.sh --build-only makes it)" >&2
  exit 1
fi
chromium=${CHROMIUM:-$(command -v chromium || echo /usr/bin/chromium)}
if [ ! -x "$chromium" ]; then
  echo "web tests: no chromium at $chromium (scripts/setup.sh installs Debian's)" >&2
  exit 1
fi
export CHROMIUM=$chromium

(cd "$here" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)

work=$(mktemp -d "${TMPDIR:-/tmp}/wt-web-tests.XXXXXX")
server_pid=""
# shellcheck disable=SC2317  # called by the trap
cleanup() {
  if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Port 0: the server takes a free port and names it in its first line.
node "$root/tools/web/serve.mjs" "$site" --port 0 >"$work/serve.out" 2>"$work/serve.err" &
server_pid=$!
url=""
for _ in $(seq 1 100); do
  url=$(sed -n 's|^Serving .* on \(http://localhost:[0-9]*/\)$|\1|p' "$work/serve.out")
  [ -n "$url" ] && break
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "web tests: the server did not start: $(cat "$work/serve.err")" >&2
    exit 1
  fi
  sleep 0.1
done
if [ -z "$url" ]; then
  echo "web tests: the server named no address within 10 s" >&2
  exit 1
fi

status=0
WT_WEB_URL=$url node "$here/run.mjs" "$@" || status=$?
if [ -s "$work/serve.err" ]; then
  echo "--- the server's errors ---" >&2
  cat "$work/serve.err" >&2
fi
exit "$status"
