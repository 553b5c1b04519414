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

// Where several values share one label (the window captions a whole group once), each is
// told apart by its name.
export function distinctLabels(fields) {
  const uses = new Map();
  for (const field of fields) uses.set(field.label, (uses.get(field.label) ?? 0) + 1);
  return fields.map((field) => (uses.get(field.label) > 1 ? { ...field, label: `${field.label} (${field.name})` } : field));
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
