// Turns pointer, touch, pen and keyboard events into calls of the drill's
// core, and asks the view to show what they leave. Buttons act on click,
// which mouse, touch, pen and the keyboard all raise; pointer events only
// give the pressed look, so a press that slides off a button does nothing.

/** @typedef {import('./core.js').Core} Core */
/** @typedef {import('./view.js').View} View */

/** @param {HTMLButtonElement} button */
function showPresses(button) {
  const release = () => button.classList.remove('pressed');
  button.addEventListener('pointerdown', (event) => {
    if (button.disabled || (event.pointerType === 'mouse' && event.button !== 0)) return;
    button.classList.add('pressed');
  });
  for (const type of ['pointerup', 'pointercancel', 'pointerleave']) button.addEventListener(type, release);
}

/**
 * @param {Core} core
 * @param {View} view
 * @param {() => number} seconds  the seconds of the time, which seed a new drill
 */
export function bindInput(core, view, seconds) {
  const { Text } = core;

  function showEnd() {
    view.render();
    view.announce(`おわり。${core.text(Text.scoreSummary)}`);
    view.endTitle.focus();
  }

  // What the drill does is also said through the live region, so that a
  // screen reader hears it wherever the focus stands.
  function pressKey(/** @type {number} */ index) {
    core.pressKey(index);
    view.render();
    view.announce(core.text(Text.entryAnnouncement));
  }

  function submit() {
    core.submit();
    view.render();
    view.announce(core.text(Text.resultAnnouncement));
  }

  function next() {
    const step = core.next();
    if (step === 'nextQuestion') {
      view.render();
      view.drawPicture();
      view.announce(core.text(Text.questionAnnouncement));
    } else if (step === 'ended') {
      showEnd();
    } else {
      view.announce(core.text(Text.answerFirstHint));
    }
  }

  function quit() {
    core.quit();
    showEnd();
  }

  function startAgain() {
    core.start(seconds());
    view.render();
    view.drawPicture();
    view.keys[0].focus();
    view.announce(core.text(Text.questionAnnouncement));
  }

  view.keys.forEach((key, index) => key.addEventListener('click', () => pressKey(index)));
  view.submitButton.addEventListener('click', submit);
  view.nextButton.addEventListener('click', next);
  view.quitButton.addEventListener('click', quit);
  view.againButton.addEventListener('click', startAgain);
  for (const button of [...view.keys, view.submitButton, view.nextButton, view.quitButton, view.againButton]) {
    showPresses(button);
  }

  // Whatever puts text into a box (typing, pasting, an input method, a screen
  // reader) goes to the drill at once, so the keypad and the submit work on
  // exactly what the box shows.
  view.entry.addEventListener('input', () => core.typeEntry(view.entryBox.edited()));
  view.submitted.addEventListener('input', () => core.typeSubmitted(view.submittedBox.edited()));
  // The drill's keyboard rule says what a key does where the focus is: in
  // the two boxes typing edits the text as usual and Return in the entry
  // submits; elsewhere digits and points work the keypad, Escape clears and
  // other characters get a spoken hint. A screen reader passes these keys on
  // because the form is an application and the keypad a toolbar (view.js).
  document.addEventListener('keydown', (event) => {
    if (event.isComposing || core.hasEnded()) return;
    const target = event.target;
    const focus = target === view.entry ? 'entry'
      : target === view.submitted ? 'submittedBox'
        : target instanceof HTMLButtonElement ? 'button'
          : 'elsewhere';
    const { action, keypadKey } = core.onKey(event.key, event.ctrlKey || event.altKey || event.metaKey, focus);
    if (action === 'ignore') return;
    event.preventDefault();
    if (action === 'refuse') view.announce(core.text(Text.refusedKeyHint));
    else if (action === 'pressKeypad') pressKey(keypadKey);
    else if (action === 'submit') submit();
    else if (action === 'clickFocused' && target instanceof HTMLButtonElement) target.click();
  });
}
