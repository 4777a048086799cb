// Where the tests find what run.sh built: the page, the WebAssembly cores and
// the native build's fixture.
import { join } from 'node:path';

const work = process.env.WEB_TEST_WORK;
if (!work) throw new Error('WEB_TEST_WORK is not set: run these tests through tests/web/run.sh');

export const paths = {
  site: join(work, 'web', 'site'),
  coreWasm: join(work, 'web', 'core.wasm'),
  coreToolsWasm: join(work, 'web', 'core_tools.wasm'),
  fixture: join(work, 'core_fixture.txt'),
  chromium: process.env.CHROMIUM ?? '/usr/bin/chromium',
  firefox: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
};
