#!/usr/bin/env bash
# Builds the web edition, writes the native core's fixture, and runs the web
# tests under node: the core equivalence and the page in three browser engines.
#   run.sh <web_core_fixture> <work directory>
set -euo pipefail
fixture_tool=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

for tool in em++ node /usr/bin/chromium; do
    if ! command -v "$tool" >/dev/null; then
        echo "web_front_end needs emscripten, nodejs and chromium; scripts/test.sh installs them" >&2
        exit 1
    fi
done
if [ ! -d "$here/node_modules/playwright-core" ] || [ ! -d "$here/node_modules/puppeteer-core" ] || [ ! -d "$here/node_modules/typescript" ]; then
    echo "web_front_end needs its npm packages: npm ci --prefix tests/web (scripts/test.sh runs it)" >&2
    exit 1
fi

# The page's JSDoc types, checked as TypeScript checks them.
"$here/node_modules/.bin/tsc" -p "$root/web/page/jsconfig.json"
"$root/scripts/web.sh" build "$work/web"
"$fixture_tool" > "$work/core_fixture.txt"
cd "$here"
WEB_TEST_WORK=$work node --test ./*.test.mjs
