// Builds labelled form controls from the core's descriptions of its values: the page keeps no
// names, labels, limits or orders of its own.

let nextId = 0;

function labelFor(control, text) {
  const label = document.createElement('label');
  label.htmlFor = control.id;
  label.textContent = text;
  return label;
}

function inputFor(field) {
  if (field.kind === 'choice') {
    const select = document.createElement('select');
    select.append(...field.options.map((text, row) => new Option(text, String(row))));
    return select;
  }
  const input = document.createElement('input');
  if (field.kind === 'flag' || field.kind === 'command') {
    input.type = 'checkbox';
  } else {
    input.type = 'text';
    if (field.kind === 'number') input.inputMode = 'numeric';
  }
  return input;
}

// One labelled control for a described value; returns the row and the control.
export function makeField(field, idPrefix) {
  const control = inputFor(field);
  control.name = field.name;
  control.id = `${idPrefix}-${nextId++}`;
  const row = document.createElement('div');
  row.className = `field field-${field.kind}`;
  const label = labelFor(control, field.label);
  if (control.type === 'checkbox') row.append(control, label);
  else row.append(label, control);
  if (field.unit) {
    const unit = document.createElement('span');
    unit.className = 'unit';
    unit.textContent = field.unit;
    row.append(unit);
  }
  // The limits a typed number is kept within, as the core gives them.
  if (field.kind === 'number' && field.min !== undefined) control.title = `${field.min}〜${field.max}`;
  return { row, control };
}

// The text form of a control's value, as the core reads it.
export function valueOf(control) {
  if (control.type === 'checkbox') return control.checked ? 'on' : 'off';
  return control.value;
}

// Touches only a control whose value changes, so that showing another member restyles only
// what differs.
export function show(control, text) {
  if (control.type === 'checkbox') {
    const checked = text === 'on';
    if (control.checked !== checked) control.checked = checked;
  } else if (control.value !== text) {
    control.value = text;
  }
}

// Marks a box whose value the core refused, until it is edited again; the status line, which
// the box names as its description, says why.
export function markRefused(control) {
  control.setAttribute('aria-invalid', 'true');
  control.setAttribute('aria-describedby', 'status');
  control.addEventListener('input', () => clearRefused(control), { once: true });
}

export function clearRefused(control) {
  control.removeAttribute('aria-invalid');
  control.removeAttribute('aria-describedby');
}

// Makes a long list of controls one tab stop, as the window's list views are: Tab reaches the
// row last used, the arrow keys move between the rows shown (Home and End to the first and
// last, where the control has no use for them), and each control keeps its own keys (Space
// ticks a box). Returns a function to call after rows were hidden or shown.
export function oneTabStop(container) {
  let current = null;
  const rows = () => [...container.querySelectorAll('input')];
  const shownRows = () => rows().filter((control) => !control.closest('[hidden]'));
  const makeCurrent = (control) => {
    if (current === control) return;
    if (current) current.tabIndex = -1;
    current = control;
    if (control) control.tabIndex = 0;
  };
  for (const control of rows()) control.tabIndex = -1;
  makeCurrent(rows()[0] ?? null);
  container.addEventListener('focusin', (event) => {
    if (event.target instanceof HTMLInputElement) makeCurrent(event.target);
  });
  container.addEventListener('keydown', (event) => {
    const control = event.target;
    const keepsHomeEnd = control.type === 'text';
    const moves = { ArrowDown: 1, ArrowUp: -1, ...(keepsHomeEnd ? {} : { Home: -Infinity, End: Infinity }) };
    if (!(event.key in moves) || event.altKey || event.ctrlKey || event.metaKey) return;
    const shown = shownRows();
    const at = shown.indexOf(control);
    const to = Math.min(Math.max(at + moves[event.key], 0), shown.length - 1);
    event.preventDefault();
    if (to >= 0 && shown[to] !== control) shown[to].focus();
  });
  return () => {
    if (current && !current.closest('[hidden]')) return;
    makeCurrent(shownRows()[0] ?? current);
  };
}

// Runs a form's "決定". Its submit button's click is handled directly: the browser's form
// submission would first have its autofill walk every control of the form (several
// milliseconds for a member's ~450), and "決定" submits nothing, it stores into the document.
// Enter in a box clicks the submit button as well; a script's requestSubmit() still arrives as
// the submit event.
export function onDecide(form, decide) {
  const handle = (event) => {
    event.preventDefault();
    decide();
  };
  for (const button of form.querySelectorAll('button[type=submit]')) button.addEventListener('click', handle);
  form.addEventListener('submit', handle);
}
