// A text box for text of any length that lays out only the end of it.
//
// A browser shapes and measures an input's whole value whenever it changes:
// ten pasted megabytes keep the page busy for seconds on every keypad press.
// Only the end of a long text is ever in view (where the keypad writes), so
// this box keeps the start of a text longer than a few thousand characters
// aside and gives the input element only the rest. Nothing is cut:
// wholeText() is always all of it, and the drill marks all of it.
//
// Editing in the box (typing, deleting, pasting, an input method, a screen
// reader) acts on the part the element holds, which is all of any text of
// ordinary length. Deleting that part down to a few hundred characters
// brings the next stretch of the start back into it.

/** The element holds at most this many characters; a longer text is split to leave it shownAfterSplit. */
export const shownAtMost = 2048;
export const shownAfterSplit = 1024;
/** Holding fewer than this with more aside, the element takes shownAfterSplit back. */
export const shownAtLeast = 256;
/** Characters kept in the element before the cursor when an edit splits the text. */
const beforeCursor = 64;

/**
 * Moves a split point off the middle of a surrogate pair, so that a character
 * outside the Basic Multilingual Plane stays whole on one side.
 * @param {string} text @param {number} split
 */
function offSurrogatePair(text, split) {
  const low = text.charCodeAt(split);
  const high = text.charCodeAt(split - 1);
  return split > 0 && low >= 0xdc00 && low <= 0xdfff && high >= 0xd800 && high <= 0xdbff ? split - 1 : split;
}

/** @param {HTMLInputElement} element */
export function tailBox(element) {
  let aside = '';

  function showEnd() {
    element.scrollLeft = element.scrollWidth;
  }

  return {
    element,
    /** @returns {string} */
    wholeText: () => aside + element.value,

    /**
     * After an edit in the element: moves text between it and the part aside
     * so that it holds neither too much nor, with more aside, too little. The
     * whole text stays the same; the cursor stays where it was in it.
     * @returns {string} the whole text
     */
    edited() {
      const shown = element.value;
      const cursor = element.selectionStart ?? shown.length;
      if (shown.length > shownAtMost) {
        const split = offSurrogatePair(shown, Math.min(Math.max(cursor - beforeCursor, 0), shown.length - shownAfterSplit));
        aside += shown.slice(0, split);
        element.value = shown.slice(split);
        element.setSelectionRange(cursor - split, cursor - split);
      } else if (shown.length < shownAtLeast && aside) {
        const split = offSurrogatePair(aside, Math.max(0, aside.length - (shownAfterSplit - shown.length)));
        const back = aside.length - split;
        element.value = aside.slice(split) + shown;
        aside = aside.slice(0, split);
        element.setSelectionRange(cursor + back, cursor + back);
      }
      return aside + element.value;
    },

    /** Shows a whole text, its end in view, unless the box holds it already. @param {string} whole */
    show(whole) {
      const shown = element.value;
      if (whole.length === aside.length + shown.length && whole.endsWith(shown) && whole.startsWith(aside)) return;
      const split = whole.length > shownAtMost ? offSurrogatePair(whole, whole.length - shownAfterSplit) : 0;
      aside = whole.slice(0, split);
      element.value = whole.slice(split);
      // Scrolling lays the page out at once; an empty box has nothing to scroll.
      if (element.value) showEnd();
    },
  };
}

/** @typedef {ReturnType<typeof tailBox>} TailBox */
