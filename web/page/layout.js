// The media queries that choose the page's layout and palette, shared by the
// style sheet (build_page.mjs writes them into it, so the first screen needs
// no script) and by view.js (which draws the picture to match): the window's
// layout where the viewport holds the client area, one column where it does
// not; the high-contrast picture where forced colours (Windows high contrast)
// or more contrast are asked for.

/**
 * A viewport narrower or lower than the client area of width x height CSS
 * pixels, a fractional viewport included.
 * @param {number} width
 * @param {number} height
 */
export function columnQuery(width, height) {
  return `(max-width: ${width - 0.02}px), (max-height: ${height - 0.02}px)`;
}

export const moreContrastQuery = '(forced-colors: active), (prefers-contrast: more)';

/**
 * The palette a picture takes under the query above.
 * @param {MediaQueryList} moreContrast
 * @returns {import('./core.js').PaletteName}
 */
export const paletteFor = (moreContrast) => (moreContrast.matches ? 'highContrast' : 'classic');

/** @typedef {import('./core.js').Area} Area */
/** @typedef {import('./core.js').Part} Part */

// Picture pixels of backdrop kept around each part cut out of the picture.
const margin = 4;

/**
 * The parts of the picture that the page shows, from where the core says
 * its lines lie: the tank and the legend cube, each with a margin of
 * backdrop, for the one column; and for the window's layout the part that
 * holds both, its corner on a multiple of 4 pixels, which is a whole device
 * pixel at any ratio of quarters (1.25, 1.5, 2 …). Around it the window's
 * face has the backdrop's colour.
 * @param {{ tank: Area, legendCube: Area }} areas
 */
export function pictureParts(areas) {
  /** @param {Area} area @returns {Part} */
  const withMargin = (area) => ({
    left: area.left - margin,
    top: area.top - margin,
    width: area.right - area.left + 1 + 2 * margin,
    height: area.bottom - area.top + 1 + 2 * margin,
  });
  const tank = withMargin(areas.tank);
  const cube = withMargin(areas.legendCube);
  const left = Math.floor(Math.min(tank.left, cube.left) / 4) * 4;
  const top = Math.floor(Math.min(tank.top, cube.top) / 4) * 4;
  const right = Math.max(tank.left + tank.width, cube.left + cube.width);
  const bottom = Math.max(tank.top + tank.height, cube.top + cube.height);
  return { tank, cube, drawn: { left, top, width: right - left, height: bottom - top } };
}
