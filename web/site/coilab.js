// The page: lays out the engine's answers and passes it the numbers typed.
// Every word shown comes from the engine (coilab.mjs); this module writes
// none of its own, and no rule: coilab-calc's command lines do the reading.
import createCoilab from './coilab.mjs';

const engine = await createCoilab();
performance.mark('coilab-engine');
const call = (name, types, args) => JSON.parse(engine.ccall(name, 'string', types, args));

// The example coil of the desktop's help, and the broadcast band's design job.
const DEFAULTS = {
  'coil.turns': '100', 'coil.former': '30', 'coil.wire': '0.5', 'coil.spacing': '0',
  'coil.cmax': '300', 'coil.cmin': '10',
  'design.low': '530', 'design.high': '1700', 'design.cmax': '365', 'design.cmin': '12',
  'design.formers': '40, 50', 'design.wires': 'AWG 24-30', 'design.longest': '100',
};

let language = 'en';
let texts = null;
// Every language the engine speaks, in its menu's order: {code, name}
const LANGUAGES = call('coilab_languages', [], []);
const languageNumber = () => Math.max(0, LANGUAGES.findIndex((l) => l.code === language));
const $ = (selector, root = document) => root.querySelector(selector);
const $$ = (selector, root = document) => [...root.querySelectorAll(selector)];

for (const { code, name } of LANGUAGES) {
  const o = document.createElement('option');
  o.value = code;
  o.lang = code;
  o.textContent = name;
  $('#language').append(o);
}

// ---- the fields -------------------------------------------------------------

// Builds each field once: its label, input, help and message, ids from the command and option.
function buildFields() {
  for (const box of $$('.field[data-option]')) {
    const command = box.closest('[data-command]').dataset.command;
    const option = box.dataset.option;
    const id = `${command}-${option}`;
    const label = document.createElement('label');
    label.htmlFor = id;
    let input;
    if (box.dataset.choices) {
      input = document.createElement('select');
      for (const choice of box.dataset.choices.split(',')) {
        const [value, key] = choice.split(':');
        const o = document.createElement('option');
        o.value = value;
        o.dataset.text = key;
        input.append(o);
      }
    } else {
      input = document.createElement('input');
      input.type = 'text';
      input.autocomplete = 'off';
      input.spellcheck = false;
      if (!['formers', 'wires'].includes(option)) input.inputMode = 'decimal';
    }
    input.id = id;
    input.name = option;
    const help = document.createElement('small');
    help.id = `${id}-help`;
    help.className = 'help';
    const message = document.createElement('span');
    message.id = `${id}-message`;
    message.className = 'message';
    input.setAttribute('aria-describedby', `${help.id} ${message.id}`);
    box.append(label, input, help, message);
  }
}

const inputOf = (command, option) => $(`#${command}-${option}`);
const formOf = (command) => $(`form[data-command="${command}"]`);

// The words of the page in the chosen language, all from the engine.
function applyTexts() {
  texts = call('coilab_texts', ['number'], [languageNumber()]);
  document.documentElement.lang = language;
  document.title = texts.page.title;
  for (const el of $$('[data-text]')) el.textContent = texts.page[el.dataset.text] ?? '';
  for (const box of $$('.field[data-option]')) {
    const command = box.closest('[data-command]').dataset.command;
    const words = texts.options[command][box.dataset.option];
    const label = box.dataset.label ? texts.page[box.dataset.label] : words.label;
    $('label', box).textContent = words.unit && !box.dataset.label ? `${label} [${words.unit}]` : label;
    $('.help', box).textContent = words.help;
    const input = $('input, select', box);
    if (input.tagName === 'INPUT') input.placeholder = words.fallback;
  }
  $$('#graph-view option').forEach((o, i) => { o.textContent = texts.views[i]; });
  $('#language').value = language;
}

// ---- the address: the inputs in its fragment --------------------------------

function stateOfPage() {
  const state = new URLSearchParams();
  state.set('lang', language);
  for (const input of $$('form[data-command] input[type=text], form[data-command] select')) {
    const command = input.closest('[data-command]').dataset.command;
    if (input.value !== '') state.set(`${command}.${input.name}`, input.value);
  }
  state.set('design.job', $('input[name=job]:checked').value);
  state.set('view', $('#graph-view').value);
  return state;
}

function showState(fragment) {
  const state = new URLSearchParams(fragment.replace(/^#/, ''));
  const given = [...state.keys()].length > 0;
  for (const input of $$('form[data-command] input[type=text], form[data-command] select')) {
    const key = `${input.closest('[data-command]').dataset.command}.${input.name}`;
    const value = state.get(key) ?? (given ? '' : DEFAULTS[key] ?? '');
    if (input.tagName === 'SELECT') input.value = value || input.options[input.options.length > 1 ? 1 : 0].value;
    else input.value = value;
  }
  const job = state.get('design.job') === 'inductance' ? 'inductance' : 'band';
  $(`input[name=job][value=${job}]`).checked = true;
  $('#graph-view').value = ['1', '2', '3'].includes(state.get('view')) ? state.get('view') : '2';
  const asked = state.get('lang');
  // the address's language, else the first of the browser's the engine speaks, else English
  const spoken = (code) => LANGUAGES.some((l) => l.code === code);
  const chosen = spoken(asked) ? asked
    : (navigator.languages || [navigator.language]).map((l) => String(l).toLowerCase().split('-')[0]).find(spoken) ?? 'en';
  if (chosen !== language || !texts) {
    language = chosen;
    applyTexts();
  }
  showJob();
}

// Each finished change (a field left or changed, a choice) is a step of the
// history. The first keystroke after one opens the next step, and the keystrokes
// that follow rewrite it, so Back returns to the state before the typing.
let typing = false;
function remember(finished) {
  const fragment = `#${stateOfPage()}`;
  const changed = fragment !== location.hash;
  if (changed && typing) history.replaceState(null, '', fragment);
  else if (changed) history.pushState(null, '', fragment);
  if (finished) typing = false;
  else if (changed) typing = true;
}

// ---- the calculations -------------------------------------------------------

// The command line of a form: its command, then each option typed, as coilab-calc
// takes it. Each value is joined to its option, so that whatever is typed (even
// "--help") is read as the option's value.
// The options in `without` are left out.
function commandLine(command, without = []) {
  const form = formOf(command);
  const args = [command, '--lang', language];
  const add = (input) => {
    const value = input.value.trim();
    if (value !== '' && !without.includes(input.name)) args.push(`--${input.name}=${value}`);
  };
  for (const box of $$('.field[data-option]', form)) {
    if (box.hidden) continue;
    add($('input, select', box));
  }
  const borrowed = form.dataset.with;
  if (borrowed) {
    const [from, names] = borrowed.split(':');
    for (const name of names.split(',')) add(inputOf(from, name));
  }
  return args;
}

function clearMessages(form) {
  for (const m of $$('.message', form)) m.textContent = '';
  for (const i of $$('[aria-invalid]', form)) i.removeAttribute('aria-invalid');
  const general = $('.status', form);
  if (general) general.textContent = '';
}

// The engine's message beside the first field it names that the page shows
// (a design's job shows only its own), or under the form.
function showMessages(command, answer) {
  const form = formOf(command);
  const fieldOf = (name) => inputOf(command, name)
    || form.dataset.with && inputOf(form.dataset.with.split(':')[0], name);
  const input = (answer.fields ?? [answer.field]).map(fieldOf)
    .find((i) => i && !i.closest('.field').hidden);
  const text = answer.messages.join(' ');
  if (input) {
    input.setAttribute('aria-invalid', 'true');
    $(`#${input.id}-message`).textContent = text;
  } else {
    const status = $('.status', form) || $(`[data-result="${command}"]`);
    status.textContent = text;
  }
}

// A record as a list of headed tables: label, value, unit.
function showRecord(target, result) {
  target.replaceChildren();
  let table = null;
  let heading = null;
  for (const f of result.fields) {
    if (!table || f.heading !== heading) {
      heading = f.heading;
      if (heading) {
        const h = document.createElement('h3');
        h.textContent = heading;
        target.append(h);
      }
      table = document.createElement('table');
      table.className = 'figures';
      target.append(table);
    }
    const row = table.insertRow();
    const th = document.createElement('th');
    th.scope = 'row';
    th.textContent = f.label;
    row.append(th);
    const value = row.insertCell();
    value.className = 'value';
    value.dataset.key = f.key;
    value.textContent = f.text;
    row.insertCell().textContent = f.unit;
  }
  if (result.warnings.length) {
    const h = document.createElement('h3');
    h.textContent = texts.page.warnings;
    const list = document.createElement('ul');
    list.className = 'warnings';
    for (const w of result.warnings) {
      const li = document.createElement('li');
      li.textContent = w;
      list.append(li);
    }
    target.append(h, list);
  }
}

// The coil's own fields: without any of them there is no coil. The coil's
// other fields (the working frequency, the capacitor, the stray capacitance,
// the permittivity) each add figures to the coil's: a mistake in one of them is
// shown at it, and the coil is calculated without it, so that its own figures,
// the graph and the other fields' figures stay.
const COIL_OWN = ['turns', 'former', 'wire', 'spacing'];

function calculate(command) {
  const form = formOf(command);
  clearMessages(form);
  const target = $(`[data-result="${command}"]`);
  // a form not yet filled in is no mistake: it waits
  if ($$('input[type=text]', form).every((i) => i.value.trim() === '')) {
    target.replaceChildren();
    if (command === 'coil' && graph.sized) drawGraph(false);
    return;
  }
  const without = [];
  const run = () => call('coilab_run', ['string', 'number'], [commandLine(command, without).join('\n'), 0]);
  let answer = run();
  while (command === 'coil' && !answer.result && answer.field && !COIL_OWN.includes(answer.field)
    && !without.includes(answer.field) && inputOf(command, answer.field)) {
    showMessages(command, answer);
    without.push(answer.field);
    answer = run();
  }
  if (answer.result) showRecord(target, answer.result);
  else target.replaceChildren();
  if (answer.messages.length) showMessages(command, answer);
  if (command === 'coil') graph.without = without;
  // the graph once its box has a width to draw for
  if (command === 'coil' && graph.sized) drawGraph(answer.result !== null);
}

function calculateAll() {
  for (const command of ['coil', 'turns', 'capacitance', 'inductance']) calculate(command);
}

// ---- the graph --------------------------------------------------------------

// without: the coil's fields left out of its figures for their mistakes
const graph = { sized: false, width: 0, height: 0, drawn: false, pointer: null, without: [] };

function drawGraph(answered) {
  const box = $('#graph');
  // drawn at the box's own width, so that its text is the size the engine chose;
  // a phone's narrow box gets a squarer graph, with room for its eleven labels a side
  graph.width = Math.max(24, Math.round(box.clientWidth || 600));
  graph.height = Math.round(Math.max(graph.width * 0.62, Math.min(graph.width, 320)));
  const drawing = answered
    ? call('coilab_graph', ['string', 'number', 'number', 'number', 'number'],
      [commandLine('coil', graph.without).join('\n'), Number($('#graph-view').value), graph.width, graph.height,
        languageNumber()])
    : { svg: '', drawn: false };
  graph.drawn = drawing.drawn;
  box.innerHTML = drawing.svg;
  const svg = $('svg', box);
  if (svg) {
    svg.setAttribute('aria-hidden', 'true');
    box.setAttribute('aria-label', $('title', svg).textContent);
  } else {
    box.setAttribute('aria-label', texts.page.graph_empty);
  }
  if (!graph.drawn) $('#readout').textContent = texts.page.graph_empty;
  else readAt(graph.pointer ?? { x: Math.round(graph.width / 2), y: Math.round(graph.height / 2) });
}

function readAt(point) {
  if (!graph.drawn) return;
  graph.pointer = point;
  const tip = call('coilab_tip', ['string', 'number', 'number', 'number', 'number', 'number'],
    [commandLine('coil', graph.without).join('\n'), Number($('#graph-view').value), graph.width, graph.height,
      point.x, point.y]).tip;
  if (tip) $('#readout').textContent = tip.replace(/\n/g, ';  ');
  const svg = $('#graph svg');
  let mark = svg && $('#pointer', svg);
  if (svg && !mark) {
    mark = document.createElementNS('http://www.w3.org/2000/svg', 'path');
    mark.id = 'pointer';
    mark.setAttribute('stroke', '#ffffff');
    svg.append(mark);
  }
  if (mark) mark.setAttribute('d', `M${point.x - 6} ${point.y + 0.5}h13M${point.x + 0.5} ${point.y - 6}v13`);
}

function setUpGraph() {
  const box = $('#graph');
  box.addEventListener('pointermove', (event) => {
    const r = box.getBoundingClientRect();
    if (!r.width) return;
    readAt({ x: Math.round((event.clientX - r.left) * graph.width / r.width),
      y: Math.round((event.clientY - r.top) * graph.height / r.height) });
  });
  box.addEventListener('keydown', (event) => {
    const steps = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] }[event.key];
    if (!steps || !graph.drawn) return;
    event.preventDefault();
    const step = event.shiftKey ? 1 : Math.max(1, Math.round(graph.width / 50));
    const p = graph.pointer ?? { x: graph.width / 2, y: graph.height / 2 };
    readAt({ x: Math.min(graph.width - 1, Math.max(0, p.x + steps[0] * step)),
      y: Math.min(graph.height - 1, Math.max(0, p.y + steps[1] * step)) });
  });
  $('#graph-view').addEventListener('change', () => { drawGraph(true); remember(true); });
  let width = 0;
  new ResizeObserver(() => {
    if (Math.round(box.clientWidth) !== width) {
      width = Math.round(box.clientWidth);
      graph.sized = true;
      calculate('coil');
    }
  }).observe(box);
}

// ---- the design search, in a worker -----------------------------------------

let worker = null;
let busy = false;
let shownSearch = null;  // the command line whose answer the design shows

function showJob() {
  const job = $('input[name=job]:checked').value;
  for (const box of $$('[data-job]')) box.hidden = box.dataset.job !== job;
}

function searching(on) {
  $('#search').disabled = on;
  $('#cancel').disabled = !on;
  $('#progress').hidden = !on;
  formOf('design').setAttribute('aria-busy', on ? 'true' : 'false');
}

// ---- the design's rows: only those near the view are in the page ------------

// A table of tens of thousands of rows is in the page a screenful at a time: the
// rows about the view are made as it scrolls there, and the space of the others
// is kept above and below them, so the page never stops for the table's size.
// The table says how many rows it has, and each row which it is, to a screen reader.
const APART = '\u001f';   // between a row's cells as the worker sends them
const AROUND = 12;        // rows made beyond each edge of the view
const MOST_MADE = 300;    // rows in the page at most, whatever the view's height
const BATCH = 8;          // rows made in one pass
const BUDGET = 16;        // ms of one task's passes, after which the rest waits a frame
const SAMPLE = 24;        // rows measured for the height of those not yet made
let shownRows = null;     // the table shown: its window of rows

function rowWindow(frame, table, t, lines, coils) {
  const body = table.tBodies[0];
  const n = lines.length;
  const made = new Map();  // row -> its <tr>
  const heights = new Float64Array(n);
  const measured = new Uint8Array(n);
  const offsets = new Float64Array(n + 1);
  let sum = 0;
  let count = 0;
  let guess = 0;  // the mean height of the first rows measured, for those not yet

  const place = () => {
    for (let i = 0; i < n; ++i) offsets[i + 1] = offsets[i] + (measured[i] ? heights[i] : guess);
  };
  // the row at y pixels from the first row's top
  const rowAt = (y) => {
    let lo = 0;
    let hi = n - 1;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (offsets[mid + 1] <= y) lo = mid + 1; else hi = mid;
    }
    return lo;
  };
  const make = (i) => {
    const cells = lines[i].split(APART);
    const row = document.createElement('tr');
    row.setAttribute('role', 'row');
    row.setAttribute('aria-rowindex', String(i + 2));
    cells.forEach((c, j) => {
      const td = row.insertCell();
      td.setAttribute('role', 'cell');
      td.dataset.label = t.headers[j];
      td.textContent = c;
      if (!t.left[j]) td.className = 'number';
    });
    const use = document.createElement('button');
    use.type = 'button';
    use.textContent = texts.page.use;
    use.setAttribute('aria-label', texts.page.use_row.replace('%1', cells[0]));
    use.addEventListener('click', () => {
      const [turns, former, wire, spacing, series, parallel] = coils[i].split(APART);
      useCoil({ turns, former_mm: former, wire_mm: wire, spacing_mm: spacing,
        series_capacitor_pF: series, parallel_capacitor_pF: parallel });
    });
    const cell = row.insertCell();
    cell.setAttribute('role', 'cell');
    cell.className = 'use';
    cell.append(use);
    return row;
  };
  const measure = () => {
    let changed = false;
    for (const [i, row] of made) {
      const h = row.getBoundingClientRect().height;
      if (measured[i] && Math.abs(h - heights[i]) < 0.25) continue;
      if (measured[i]) sum -= heights[i]; else ++count;
      heights[i] = h;
      measured[i] = 1;
      sum += h;
      changed = true;
    }
    if (changed) {
      // the guess from the first screenful only, so that a row measured later
      // moves no row but those after it: each row keeps its place on the scroll bar
      if (count <= SAMPLE) guess = sum / count;
      place();
    }
    return changed;
  };
  // The rows about the view made, from the one in its middle outwards, and the
  // others' space kept; a few rows a pass, and passes only while the task is
  // short: the rest at the next frame. A new row is laid out slowly the first time
  // its letters are drawn, so a screenful can take more than a frame to come.
  let from = 0;  // the rows made: from .. to - 1
  let to = 0;
  let padded = 0;  // the space kept above them
  const render = (once = false) => {
    if (!table.isConnected) return;
    table.setAttribute('aria-busy', 'true');
    const started = performance.now();
    for (;;) {
      // where the first row's top is, and the part of the rows in view
      const origin = body.getBoundingClientRect().top - padded;
      const view = frame.parentElement.getBoundingClientRect();
      const total = offsets[n];
      const top = Math.min(Math.max(Math.max(view.top, 0) - origin, 0), total);
      const bottom = Math.min(Math.max(Math.min(view.bottom, window.innerHeight) - origin, top), total);
      const s = guess ? Math.max(0, rowAt(top) - AROUND) : 0;
      const e = guess ? Math.min(n, rowAt(bottom) + 1 + AROUND, s + MOST_MADE) : 1;
      const middle = guess ? Math.min(rowAt((top + bottom) / 2), e - 1) : 0;
      // the rows no longer wanted out, all of them if none is
      if (to <= s || from >= e) {
        body.replaceChildren();
        made.clear();
        from = middle;
        to = middle;
      }
      for (; from < s; ++from) {
        made.get(from).remove();
        made.delete(from);
      }
      for (; to > e; --to) {
        made.get(to - 1).remove();
        made.delete(to - 1);
      }
      for (let k = 0; k < BATCH && (from > s || to < e); ++k) {
        const after = to < e && (to - middle <= middle - from || from <= s);
        const i = after ? to++ : --from;
        const row = make(i);
        made.set(i, row);
        if (after) body.append(row); else body.prepend(row);
      }
      padded = offsets[from];
      frame.style.paddingTop = `${padded}px`;
      frame.style.paddingBottom = `${offsets[n] - offsets[to]}px`;
      const changed = measure();
      if (!guess || (!changed && from <= s && to >= e)) {
        table.setAttribute('aria-busy', 'false');
        return;
      }
      if (once || performance.now() - started > BUDGET) break;
    }
    soon();
  };
  let pending = false;
  const soon = () => {
    if (pending) return;
    pending = true;
    requestAnimationFrame(() => {
      pending = false;
      render();
    });
  };
  // a new width may lay the rows out anew: each is measured again, the last
  // mean height their guess until then
  const resized = () => {
    measured.fill(0);
    sum = 0;
    count = 0;
    soon();
  };
  const scroller = frame.parentElement;
  scroller.addEventListener('scroll', soon, { passive: true });
  window.addEventListener('scroll', soon, { passive: true });
  window.addEventListener('resize', resized);
  // the first row at once, the guess from it
  render(true);
  return {
    again: resized,
    stop: () => {
      window.removeEventListener('scroll', soon);
      window.removeEventListener('resize', resized);
    },
  };
}

// Each column as wide as its widest text, measured once from the few longest
// texts the worker kept, so that the columns keep their widths whichever rows are in view.
function sizeColumns(table, t) {
  const context = document.createElement('canvas').getContext('2d');
  const fontOf = (el) => {
    const s = getComputedStyle(el);
    return `${s.fontStyle} ${s.fontWeight} ${s.fontSize} ${s.fontFamily}`;
  };
  const sample = table.tBodies[0].rows[0];
  const head = table.tHead.rows[0];
  if (!sample) return;
  const widths = [...head.cells].map((th, j) => {
    const td = sample.cells[j];
    const s = getComputedStyle(th);
    const room = parseFloat(s.paddingLeft) + parseFloat(s.paddingRight) + 2;
    context.font = fontOf(th);
    let widest = Math.max(0, ...th.textContent.split(/\s+/).map((w) => context.measureText(w).width));
    context.font = fontOf(td);
    for (const text of t.widest[j] ?? []) widest = Math.max(widest, context.measureText(text).width);
    if (j === t.headers.length) widest = Math.max(widest, ...[...td.children].map((b) => b.getBoundingClientRect().width));
    return Math.ceil(widest + room + 4);
  });
  const group = document.createElement('colgroup');
  for (const w of widths) {
    const col = document.createElement('col');
    col.style.width = `${w}px`;
    group.append(col);
  }
  table.prepend(group);
  table.style.setProperty('--columns-width', `${widths.reduce((a, b) => a + b, 0)}px`);
  table.classList.add('sized');
}

function showDesign(answer, lines = [], coils = []) {
  const target = $('[data-result="design"]');
  // a search refused: its message at its field, the coils shown before kept
  if (!answer.result) {
    showMessages('design', answer);
    return;
  }
  shownRows?.stop();
  shownRows = null;
  target.replaceChildren();
  // what the design used, for a row's Use: its fields' values, the defaults for those left empty
  usedByDesign = Object.fromEntries(answer.result.fields.map((f) => [f.key, f.text]));
  showRecord(target, answer.result);
  const t = answer.result.table;
  const caption = document.createElement('h3');
  caption.id = 'coils-heading';
  caption.textContent = texts.page.coils;
  target.append(caption);
  if (!lines.length) {
    const p = document.createElement('p');
    p.textContent = t.empty;
    target.append(p);
    return;
  }
  const scroller = document.createElement('div');
  scroller.className = 'scroller';
  scroller.tabIndex = 0;
  scroller.setAttribute('role', 'region');
  scroller.setAttribute('aria-labelledby', caption.id);
  const frame = document.createElement('div');
  frame.className = 'frame';
  // a table to a screen reader also where a phone shows its rows as cards
  const table = document.createElement('table');
  table.className = 'coils';
  table.setAttribute('role', 'table');
  table.setAttribute('aria-rowcount', String(lines.length + 1));
  table.createTHead().setAttribute('role', 'rowgroup');
  const head = table.tHead.insertRow();
  head.setAttribute('role', 'row');
  head.setAttribute('aria-rowindex', '1');
  for (const h of [...t.headers, '']) {
    const th = document.createElement('th');
    th.setAttribute('role', 'columnheader');
    th.scope = 'col';
    th.textContent = h;
    head.append(th);
  }
  head.lastChild.className = 'use';
  head.lastChild.append(Object.assign(document.createElement('span'),
    { className: 'visually-hidden', textContent: texts.page.use }));
  table.createTBody().setAttribute('role', 'rowgroup');
  frame.append(table);
  scroller.append(frame);
  target.append(scroller);
  // the rows a task later, once what is above them is laid out
  table.setAttribute('aria-busy', 'true');
  setTimeout(() => {
    if (!table.isConnected) return;
    shownRows = rowWindow(frame, table, t, lines, coils);
    sizeColumns(table, t);
    shownRows.again();
  });
}

// A row's coil into the coil's fields, with the band's capacitor and stray
// capacitance for its tuning or the inductance's frequency for its working
// frequency: the values the design used, its defaults included, as it answered
// them (not the design's fields, which may be empty or typed since); and the
// bandspread's fixed capacitors the row offers (empty: none).
let usedByDesign = {};
function useCoil(coil) {
  inputOf('coil', 'turns').value = coil.turns;
  inputOf('coil', 'former').value = coil.former_mm;
  inputOf('coil', 'wire').value = coil.wire_mm;
  inputOf('coil', 'spacing').value = coil.spacing_mm;
  inputOf('coil', 'series').value = coil.series_capacitor_pF ?? '';
  inputOf('coil', 'parallel').value = coil.parallel_capacitor_pF ?? '';
  const used = usedByDesign;
  if ('cmax_pF' in used) {
    inputOf('coil', 'cmax').value = used.cmax_pF;
    inputOf('coil', 'cmin').value = used.cmin_pF;
    inputOf('coil', 'stray').value = used.stray_pF;
  } else {
    inputOf('coil', 'frequency').value = used.frequency_kHz;
  }
  calculateAll();
  remember(true);
  inputOf('coil', 'turns').focus();
}

// The design's command line into the worker, its answer shown when it comes;
// the worker stays for the next one. What the design shows stays until then.
function ask(args) {
  if (worker && busy) {
    worker.terminate();
    worker = null;
  }
  worker ??= new Worker(new URL('design_worker.js', import.meta.url), { type: 'module' });
  busy = true;
  searching(true);
  $('#progress').value = 0;
  $('#design-status').textContent = texts.page.searching;
  let answer = null;
  let lines = [];
  let coils = [];
  worker.onmessage = ({ data }) => {
    if ('progress' in data) {
      $('#progress').value = data.progress;
      return;
    }
    // the answer, then its table's rows in parts: shown once all have come
    if (data.answer) {
      answer = data.answer;
      lines = [];
      coils = [];
    } else {
      lines.push(...data.rows);
      coils.push(...data.coils);
    }
    if (lines.length < (answer.result?.table?.count ?? 0)) return;
    busy = false;
    searching(false);
    clearMessages(formOf('design'));
    shownSearch = args;
    showDesign(answer, lines, coils);
    relabel();
  };
  worker.onerror = () => {
    worker.terminate();
    worker = null;
    busy = false;
    searching(false);
    $('#design-status').textContent = texts.page.search_failed;
  };
  worker.postMessage({ args: args.join('\n') });
}

function search() {
  clearMessages(formOf('design'));
  ask(commandLine('design'));
}

// What the design shows, asked again when the page's language is another: the
// same search, its rows kept in sight until they come back in the new words.
function relabel() {
  const said = shownSearch && shownSearch.indexOf('--lang') + 1;
  if (!shownSearch || busy || shownSearch[said] === language) return;
  ask(shownSearch.map((word, i) => (i === said ? language : word)));
}

function cancel() {
  if (!worker || !busy) return;
  worker.terminate();
  worker = null;
  busy = false;
  searching(false);
  $('#design-status').textContent = texts.page.cancelled;
}

// ---- start ------------------------------------------------------------------

buildFields();
showState(location.hash);
setUpGraph();
calculateAll();
performance.mark('coilab-first-result');

for (const form of $$('form[data-command]')) {
  const command = form.dataset.command;
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    if (command === 'design') search();
  });
  if (command === 'design') {
    form.addEventListener('change', (event) => {
      if (event.target.name === 'job') showJob();
      remember(true);
    });
    form.addEventListener('input', () => remember(false));
    form.addEventListener('focusout', () => remember(true));
    continue;
  }
  form.addEventListener('input', () => {
    // the coil's former, wire and spacing feed the turns too
    if (command === 'coil') calculateAll(); else calculate(command);
    remember(false);
  });
  form.addEventListener('change', () => remember(true));
  form.addEventListener('focusout', () => remember(true));
}
$('#cancel').addEventListener('click', cancel);
$('#language').addEventListener('change', (event) => {
  language = event.target.value;
  applyTexts();
  calculateAll();
  relabel();
  remember(true);
});
window.addEventListener('popstate', () => {
  typing = false;
  showState(location.hash);
  calculateAll();
  relabel();
});
window.addEventListener('hashchange', () => {
  typing = false;
  showState(location.hash);
  calculateAll();
  relabel();
});
document.body.dataset.ready = 'true';

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').then(() => navigator.serviceWorker.ready)
    .then(() => { $('#offline').textContent = texts.page.offline; })
    .catch(() => {});
}
