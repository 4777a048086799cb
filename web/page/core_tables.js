// The core's tables of enums (core.js), which build_page.mjs reads from the
// module it builds into the page and puts here, so that the page need not
// read them at start. This file only stands in for them in the sources.

/** @type {Record<string, Record<string, number>>} */
export const coreTables = {};
