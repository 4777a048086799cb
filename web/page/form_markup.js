// The window's controls as HTML and CSS, made from the core's table when the
// page is built (build_page.mjs runs this under node with the built core),
// so that the first screen stands, laid out and styled, before any script
// runs; view.js then takes the elements over and fills in the question.
// CSS rules carry each control's place, since the page's
// Content-Security-Policy allows no style attributes.

import { columnQuery, moreContrastQuery, pictureParts } from './layout.js';
import { cssColour } from './core_tools.js';

/** @typedef {import('./core_tools.js').ToolsCore} Core */
/** @typedef {import('./core_tools.js').Control} Control */

/** @param {string} text */
function escaped(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

/**
 * An element's start tag. An attribute given true stands alone; false or
 * null leaves it out.
 * @param {string} tag
 * @param {Record<string, string | number | boolean | null>} attributes
 */
function startTag(tag, attributes) {
  let made = `<${tag}`;
  for (const [name, value] of Object.entries(attributes)) {
    if (value === true) made += ` ${name}`;
    else if (value !== false && value !== null) made += ` ${name}="${escaped(String(value))}"`;
  }
  return `${made}>`;
}

/**
 * A CSS rule for the element with this id.
 * @param {string} id
 * @param {Record<string, string | number | null>} declarations
 */
function rule(id, declarations) {
  const body = Object.entries(declarations).filter(([, value]) => value !== null)
    .map(([name, value]) => `${name}: ${value};`).join(' ');
  return `#${id} { ${body} }`;
}

/**
 * Where each control stands in the one column: its row and its first column
 * of a grid of 30, which share out evenly into thirds (the keypad), fifths
 * (the marks) and the answer row, and how many it spans. The keypad keeps
 * its rows and columns from the table; the marks go five to a row under
 * their numbers.
 * @param {Control[]} controls
 * @param {number} questionCount
 * @returns {Map<string, [number, number, number]>}
 */
function columnCells(controls, questionCount) {
  /** @type {Map<string, [number, number, number]>} */
  const cells = new Map([
    ['Label1', [1, 1, 20]], ['Command1', [1, 21, 10]],
    ['legend-cube', [2, 1, 6]], ['Label2', [2, 7, 24]],
    ['picture', [3, 1, 30]],
    ['Label3', [4, 1, 30]], ['Label4', [5, 1, 30]],
    ['Label5', [6, 1, 8]], ['Text3', [6, 9, 12]], ['Label6', [6, 21, 10]],
    ['Text7', [7, 1, 30]],
    ['Command3', [12, 1, 20]], ['Command5', [12, 21, 10]],
  ]);
  const keys = controls.filter((control) => control.name === 'Command2');
  const firstLeft = Math.min(...keys.map((key) => key.left));
  const firstTop = Math.min(...keys.map((key) => key.top));
  for (const key of keys) {
    // Neighbouring keys overlap by a pixel: 49 px wide, 48 apart.
    const column = Math.round((key.left - firstLeft) / (key.width - 1));
    const row = Math.round((key.top - firstTop) / (key.height - 1));
    cells.set(key.id, [8 + row, 1 + column * 10, 10]);
  }
  const perRow = questionCount / 2;
  for (const box of controls.filter((control) => control.name === 'Text1' || control.name === 'Text2')) {
    const half = box.index <= perRow ? 0 : 1;
    const row = 13 + 2 * half + (box.name === 'Text2' ? 1 : 0);
    cells.set(box.id, [row, 1 + 6 * (box.index - 1 - perRow * half), 6]);
  }
  return cells;
}

/**
 * Where an element stands in the window's layout, in client-area pixels.
 * @param {{ left: number, top: number, width: number, height: number }} box
 */
function inWindow(box) {
  return { '--left': `${box.left}px`, '--top': `${box.top}px`, '--width': `${box.width}px`, '--height': `${box.height}px` };
}

/**
 * @param {[number, number, number] | undefined} cell
 * @returns {Record<string, number>}
 */
function inColumn(cell) {
  return cell ? { '--row': cell[0], '--column': cell[1], '--span': cell[2] } : {};
}

/**
 * The client area with its elements, in the table's focus order after the
 * picture, and the style sheet that places them: in the window's layout, in
 * the one column, and in either palette.
 * @param {Core} core
 * @returns {{ html: string, css: string, columnQuery: string }}
 */
export function formMarkup(core) {
  const { Text, constants } = core;
  const { clientWidth, clientHeight, questionCount } = constants;
  const table = core.controls();
  const cells = columnCells(table, questionCount);
  /** The names a screen reader says for the buttons, where the caption is not the name. */
  const spokenNames = { Command3: Text.spokenSubmit, Command5: Text.spokenNext, Command1: Text.spokenQuit };

  /** @param {Control} control */
  function element(control) {
    const classes = ['control', control.kind];
    if (control.fixedPitch) classes.push('fixed-pitch');
    if (control.border) classes.push('bordered');
    if (control.wordWrap) classes.push('wraps');
    const common = { id: control.id, class: classes.join(' ') };
    if (control.kind === 'button') {
      const spoken = control.name === 'Command2' ? core.text(Text.spokenKey, control.index)
        : control.id in spokenNames ? core.text(spokenNames[/** @type {keyof spokenNames} */ (control.id)]) : null;
      return `${startTag('button', { type: 'button', ...common, 'aria-label': spoken })}${escaped(control.caption)}</button>`;
    }
    if (control.kind === 'textbox') {
      return startTag('input', {
        type: 'text',
        ...common,
        value: control.caption,
        autocomplete: 'off',
        spellcheck: 'false',
        autocapitalize: 'off',
        disabled: !control.enabled,
        // The entry takes the keypad's characters; a touch keyboard offers digits and a point.
        inputmode: control.id === 'Text7' ? 'decimal' : null,
        // The question numbers are read as part of each mark's name.
        'aria-hidden': control.name === 'Text1' ? 'true' : null,
        tabindex: control.name === 'Text2' ? -1 : null,
      });
    }
    return `${startTag('div', common)}${escaped(control.caption)}</div>`;
  }

  // The window's layout shows the part of the picture that holds its lines.
  const { drawn } = pictureParts(core.pictureAreas());
  // The table lists the controls in focus order, which the DOM order gives.
  // The keypad's keys stand in a toolbar: Orca passes keys typed on a button
  // of a toolbar to the page, but not on a button that is only in an
  // application. The toolbar has no box of its own (#keypad in the style
  // sheet), so each key keeps its place in the window or the column.
  const keys = table.filter((control) => control.name === 'Command2');
  const controls = table.flatMap((control) => {
    if (control.name !== 'Command2') return [element(control)];
    if (control !== keys[0]) return [];
    const toolbar = startTag('div', { id: 'keypad', role: 'toolbar', 'aria-label': core.text(Text.spokenKeypad) });
    return [`${toolbar}\n${keys.map(element).join('\n')}\n</div>`];
  });
  // A screen reader in browse mode would take typed digits, the point and
  // Escape for its own commands; in an application it passes them to the
  // page (Orca once the focus is on a box or a toolbar's button in it). The
  // live region stays outside (index.html), where browse mode reads it too.
  const html = [
    startTag('div', { id: 'form', role: 'application', 'aria-label': core.text(Text.spokenWindow) }),
    // The picture is named like the window's, and described by what a sighted pupil reads off it.
    `${startTag('canvas', {
      id: 'picture', role: 'img', width: drawn.width, height: drawn.height,
      'aria-label': core.text(Text.spokenPictureName), 'aria-describedby': 'picture-description',
    })}</canvas>`,
    ...controls,
    // Read once, as the canvas's description: hidden itself.
    '<p id="picture-description" hidden></p>',
    // In the one column the legend cube stands beside its sentence, cut out of the picture.
    '<canvas id="legend-cube" aria-hidden="true"></canvas>',
    '</div>',
  ].join('\n');

  const classic = core.paletteColours('classic');
  const high = core.paletteColours('highContrast');
  const css = [
    `:root { --client-width: ${clientWidth}px; --client-height: ${clientHeight}px;`
      + ` --face: ${cssColour(constants.faceColour)}; --box: ${cssColour(constants.boxColour)};`
      + ` --text: ${cssColour(constants.textColour)};`
      + ` --backdrop: ${classic.backdrop}; --label-text: ${classic.labelText}; }`,
    `@media ${moreContrastQuery} { :root { --backdrop: ${high.backdrop}; --label-text: ${high.labelText}; } }`,
    ...table.map((control) => rule(control.id, {
      ...inWindow(control),
      'font-size': `${control.points}pt`,
      'text-align': control.align,
      background: control.background,
      color: control.foreground,
      ...inColumn(cells.get(control.id)),
    })),
    rule('picture', { ...inWindow(drawn), ...inColumn(cells.get('picture')) }),
    rule('legend-cube', inColumn(cells.get('legend-cube'))),
  ].join('\n');
  return { html, css, columnQuery: columnQuery(clientWidth, clientHeight) };
}
