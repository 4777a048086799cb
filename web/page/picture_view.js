// Paints the drill's picture, which the core rasterises at one pixel per
// client-area pixel, onto the page's canvases at the screen's own pixels, so
// that every line stays one crisp colour at any pixel ratio and zoom: in the
// window's layout one canvas over the part that holds the lines, in the one
// column the tank and, apart, the legend cube at the tank's scale. After the
// first picture it repaints only the box that changed.

import { paletteFor, pictureParts } from './layout.js';

/** @typedef {import('./core.js').Core} Core */
/** @typedef {import('./core.js').Area} Area */
/** @typedef {import('./core.js').Part} Part */
/** @typedef {import('./core.js').PaletteName} PaletteName */

/** Whether x is a whole number, but for rounding in the arithmetic of pixel ratios. @param {number} x */
const isWhole = (x) => Math.abs(x - Math.round(x)) < 1e-6;

/**
 * The fewest pixels, up to 8, that make whole pixels at `scale` pixels each; 0 where none does.
 * @param {number} scale
 */
function wholeStep(scale) {
  for (let pixels = 1; pixels <= 8; ++pixels) if (isWhole(pixels * scale)) return pixels;
  return 0;
}

/**
 * @param {Core} core
 * @param {HTMLElement} form  the client area, whose width the one column fills
 * @param {HTMLCanvasElement} canvas  the picture
 * @param {HTMLCanvasElement} legendCube  the cube the one column shows apart
 * @param {{ column: MediaQueryList, moreContrast: MediaQueryList }} queries  the layout and the contrast the page follows
 */
export function createPictureView(core, form, canvas, legendCube, { column, moreContrast }) {
  const { clientWidth, clientHeight } = core.constants;
  const { tank: tankPart, cube: cubePart, drawn: drawnPart } = pictureParts(core.pictureAreas());
  const wholePicture = { left: 0, top: 0, width: clientWidth, height: clientHeight };

  /**
   * The whole picture at one pixel per client-area pixel, from which the
   * page paints it scaled (a plain canvas rather than an OffscreenCanvas,
   * which older iPads lack); made when first needed.
   * @type {CanvasRenderingContext2D | null}
   */
  let pixels = null;
  function picturePixels() {
    if (!pixels) {
      const whole = document.createElement('canvas');
      whole.width = clientWidth;
      whole.height = clientHeight;
      pixels = /** @type {CanvasRenderingContext2D} */ (whole.getContext('2d'));
    }
    return pixels;
  }
  /** @type {PaletteName | null} */
  let shownPalette = null;
  /** The layout and pixel ratio the canvases were last painted for; another needs the whole picture again. */
  let shownShape = '';
  /**
   * The part of the picture each scaled canvas shows, at the scale it was
   * painted at, and at how many device pixels per picture pixel across and
   * down that came to on whole pixels.
   * @type {Map<HTMLCanvasElement, { part: Part, scale: number, across: number, down: number }>}
   */
  const painted = new Map();

  /** Sizes a canvas's pixels, which clears it, only where they change. */
  function size(/** @type {HTMLCanvasElement} */ target, /** @type {number} */ width, /** @type {number} */ height) {
    if (target.width !== width) target.width = width;
    if (target.height !== height) target.height = height;
  }

  /**
   * Copies a part of the picture onto a canvas at `scale` device pixels per
   * picture pixel: whole device pixels each where the scale is whole, and
   * smoothed only when it is below one, since dropped rows and columns would
   * lose whole lines.
   * @param {HTMLCanvasElement} target
   * @param {Part} part
   * @param {number} scale
   */
  function paint(target, part, scale) {
    target.dataset.part = [part.left, part.top, part.width, part.height].join(' ');
    size(target, Math.max(1, Math.round(part.width * scale)), Math.max(1, Math.round(part.height * scale)));
    const context = /** @type {CanvasRenderingContext2D} */ (target.getContext('2d'));
    context.imageSmoothingEnabled = scale < 1;
    context.imageSmoothingQuality = 'high';
    context.drawImage(picturePixels().canvas, part.left, part.top, part.width, part.height, 0, 0, target.width, target.height);
    painted.set(target, { part, scale, across: target.width / part.width, down: target.height / part.height });
  }

  /**
   * Copies what changed in the picture onto a canvas that `paint` has
   * painted, as `paint` would have: the changed box, widened to whole steps
   * of picture pixels that each make whole device pixels, so the same device
   * pixels take the same picture pixels. Where no step is short enough, or
   * the picture is smoothed, the whole part again.
   * @param {HTMLCanvasElement} target
   * @param {Area} area
   */
  function repaint(target, area) {
    const shown = painted.get(target);
    if (!shown) return;
    const { part, scale, across, down } = shown;
    const [stepAcross, stepDown] = [wholeStep(across), wholeStep(down)];
    if (scale < 1 || !stepAcross || !stepDown) {
      paint(target, part, scale);
      return;
    }
    // In picture pixels from the part's corner, clipped to the part.
    const left = Math.max(0, Math.floor((area.left - part.left) / stepAcross) * stepAcross);
    const top = Math.max(0, Math.floor((area.top - part.top) / stepDown) * stepDown);
    const right = Math.min(part.width, Math.ceil((area.right + 1 - part.left) / stepAcross) * stepAcross);
    const bottom = Math.min(part.height, Math.ceil((area.bottom + 1 - part.top) / stepDown) * stepDown);
    if (right <= left || bottom <= top) return;
    const x = Math.round(left * across);
    const y = Math.round(top * down);
    const context = /** @type {CanvasRenderingContext2D} */ (target.getContext('2d'));
    context.drawImage(picturePixels().canvas, part.left + left, part.top + top, right - left, bottom - top,
      x, y, Math.round(right * across) - x, Math.round(bottom * down) - y);
  }

  /**
   * The part with a few more pixels of backdrop on its right and bottom, so
   * that it makes a whole number of device pixels, and those a whole number
   * of CSS pixels, which the browser draws without resampling: 379 pixels at
   * 2 device pixels each and a ratio of 3 would be 252.67 CSS pixels, drawn
   * again a hair smaller; at 1.5 each, 568.5 device pixels.
   * @param {Part} part
   * @param {number} scale
   * @param {number} ratio
   */
  function onWholePixels(part, scale, ratio) {
    const exact = (/** @type {number} */ length) => {
      for (let extra = 0; extra < 16; ++extra) {
        const device = (length + extra) * scale;
        if (isWhole(device) && isWhole(device / ratio)) return length + extra;
      }
      return length;
    };
    return scale < 1 ? part : { ...part, width: exact(part.width), height: exact(part.height) };
  }

  /** Sets a canvas's CSS size to its pixels and moves its corner onto a device pixel. */
  function onDevicePixels(/** @type {HTMLCanvasElement} */ target) {
    const ratio = window.devicePixelRatio || 1;
    target.style.width = `${target.width / ratio}px`;
    target.style.height = `${target.height / ratio}px`;
    // The browser draws a box at whole CSS pixels, so the corner goes to the
    // nearest whole CSS pixel that is also a whole device pixel (every second
    // one at a ratio of 1.5). A relative offset rather than a transform, which
    // would have the browser resample the canvas.
    const step = wholeStep(ratio) || 8;
    target.style.left = '0';
    target.style.top = '0';
    const place = target.getBoundingClientRect();
    const shift = (/** @type {number} */ at) => Math.round(at / step) * step - at;
    target.style.left = `${shift(place.left + window.scrollX)}px`;
    target.style.top = `${shift(place.top + window.scrollY)}px`;
  }

  /** Paints the canvases whole from the picture's pixels, as the layout shows them. */
  function paintAll(/** @type {number} */ ratio) {
    if (column.matches) {
      // As many whole device pixels per picture pixel as the column's width
      // allows, and the cube at the tank's scale, so that it stays the unit
      // of the block's cubes.
      const room = form.clientWidth;
      const style = window.getComputedStyle(form);
      const inner = room - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      const fitting = (inner * ratio) / tankPart.width;
      const scale = fitting >= 1 ? Math.floor(fitting) : fitting;
      paint(canvas, onWholePixels(tankPart, scale, ratio), scale);
      paint(legendCube, onWholePixels(cubePart, scale, ratio), scale);
      onDevicePixels(canvas);
      onDevicePixels(legendCube);
    } else {
      painted.delete(legendCube);
      // The part that holds the lines where its corner lies on a device
      // pixel, else the whole picture, scaled up without smoothing: each
      // device pixel takes the colour of the picture pixel under its centre,
      // so no two colours are blended.
      const part = isWhole(drawnPart.left * ratio) && isWhole(drawnPart.top * ratio) ? drawnPart : wholePicture;
      paint(canvas, onWholePixels(part, ratio, ratio), ratio);
      canvas.style.left = `${part.left}px`;
      canvas.style.top = `${part.top}px`;
      canvas.style.width = `${canvas.width / ratio}px`;
      canvas.style.height = `${canvas.height / ratio}px`;
    }
  }

  /**
   * Paints the core's raster in the palette the page asks for, as the layout
   * shows it: only what changed since the last picture, unless `whole`.
   * Where the canvas has one device pixel per picture pixel it shows the
   * part that holds the lines, and the core's pixels go straight onto it;
   * scaled, they go onto picturePixels() first, which holds the whole picture.
   */
  function paintPicture(whole = false) {
    const ratio = window.devicePixelRatio || 1;
    const palette = paletteFor(moreContrast);
    const shape = `${column.matches} ${ratio}`;
    const fresh = whole || palette !== shownPalette || shape !== shownShape;
    // The backdrop and the labels on it take the palette's colours from the
    // style sheet, under the same query.
    shownPalette = palette;
    shownShape = shape;
    const oneToOne = !column.matches && ratio === 1;
    if (oneToOne && fresh) {
      for (const property of ['width', 'height', 'left', 'top']) canvas.style.removeProperty(property);
      canvas.dataset.part = [drawnPart.left, drawnPart.top, drawnPart.width, drawnPart.height].join(' ');
      size(canvas, drawnPart.width, drawnPart.height);
      painted.clear();
    }
    const [context, part] = oneToOne
      ? [/** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d')), drawnPart]
      : [picturePixels(), wholePicture];
    const { area, width, height, rgba } = core.pictureUpdate(palette, fresh, part);
    if (width > 0 && height > 0) {
      context.putImageData(new ImageData(rgba, width, height), area.left - part.left, area.top - part.top);
    }
    if (!oneToOne) {
      if (fresh) paintAll(ratio);
      else if (width > 0 && height > 0) for (const target of painted.keys()) repaint(target, area);
    }
  }

  return { paint: paintPicture };
}
