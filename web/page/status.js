// The status line under the open controls: what happened last, in words. An error is an
// alert, which a screen reader reads out at once; anything else waits its turn.
const status = document.querySelector('#status');

export function say(text, isError = false) {
  status.setAttribute('role', isError ? 'alert' : 'status');
  status.setAttribute('aria-live', isError ? 'assertive' : 'polite');
  status.classList.toggle('error', isError);
  status.textContent = text;
}
