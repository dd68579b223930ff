// The page's words and values in its languages: units as SI writes them,
// plain warnings, messages that quote a value short, any text typed read as a
// value, a design row's "Use", the design kept across a language switch, and
// the language menu offering every language the engine speaks.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { servedSite, open, shownFigures, calc } from './harness.mjs';

const site = servedSite();

const link = (fields, lang) => `${site.server.address}#${new URLSearchParams({ lang, ...fields })}`;
const coil = (more = {}) => Object.fromEntries(Object.entries({ turns: '100', former: '30', wire: '0.5', spacing: '0', ...more })
  .map(([k, v]) => [`coil.${k}`, v]));

// The unit beside each figure, by key.
const units = (page) => page.$$eval('[data-result="coil"] td[data-key]',
  (cells) => Object.fromEntries(cells.map((c) => [c.dataset.key, c.nextElementSibling.textContent])));

for (const lang of ['en', 'it']) {
  test(`kHz and \u03a9 in the graph, its readout and the figures (${lang})`, async () => {
    const page = await open(site.chromium, link(coil({ cmax: '300', cmin: '10', frequency: '1000' }), lang));
    const names = () => page.$$eval('#graph svg text', (texts) => texts.map((t) => t.textContent.trim()));
    for (const view of ['2', '1']) {
      await page.select('#graph-view', view);
      const shown = await names();
      assert.ok(shown.includes('F [kHz]'), `view ${view}: ${shown.join('|')}`);
      assert.ok(!shown.some((t) => t.includes('KHz')), `view ${view}: ${shown.join('|')}`);
    }
    const box = await page.$eval('#graph', (g) => { const r = g.getBoundingClientRect(); return { x: r.x, y: r.y, w: r.width, h: r.height }; });
    await page.mouse.move(box.x + box.w / 2, box.y + box.h / 2);
    assert.match(await page.$eval('#readout', (o) => o.textContent), /^F {2}= \d+\.\d{3} \[kHz\]; {2}Q = \d+\.\d{3}$/);
    const words = await page.$eval('main', (m) => m.innerText);
    assert.doesNotMatch(words, /KHz/);
    assert.doesNotMatch(words, /\bohm\b/i);
    const shown = await units(page);
    for (const key of ['wire_resistance_ohm', 'lowest_ac_resistance_ohm', 'working_resistance_ohm',
      'working_terminal_resistance_ohm', 'working_reactance_ohm']) assert.equal(shown[key], '\u03a9', key);
    assert.equal(shown.copper_resistivity_ohm_mm2_per_m, '\u03a9\u00b7mm\u00b2/m');
    assert.equal(shown.lowest_frequency_kHz, 'kHz');
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test('a capacitor upside down is said in plain words', async () => {
  for (const [lang, warning] of [['en', 'C min is above C max'], ['it', 'C min \u00e8 maggiore di C max']]) {
    const page = await open(site.chromium, link(coil({ cmax: '10', cmin: '300' }), lang));
    const listed = await page.$$eval('[data-result="coil"] .warnings li', (items) => items.map((i) => i.textContent));
    assert.ok(listed.includes(warning), `${lang}: ${listed.join(' | ')}`);
    await page.close();
  }
});

test('a message quotes a long value in its first 40 characters', async () => {
  const long = `${'7'.repeat(10)}${'\u00b5'.repeat(30)}${'x'.repeat(1_000_000)}`;
  const cut = `${'7'.repeat(10)}${'\u00b5'.repeat(30)}\u2026`;
  for (const [lang, message] of [['en', `Wire diameter: "${cut}" is not a number`],
    ['it', `Diametro del filo: "${cut}" non \u00e8 un numero`]]) {
    const page = await open(site.chromium, link(coil(), lang));
    await page.$eval('#coil-wire', (input, value) => {
      input.value = value;
      input.dispatchEvent(new Event('input', { bubbles: true }));
    }, long);
    assert.equal(await page.$eval('#coil-wire-message', (m) => m.textContent), message);
    await page.close();
  }
});

test('"--help" typed into a field is a value that is not a number', async () => {
  for (const [lang, message] of [['en', 'Turns: "--help" is not a number'], ['it', 'Spire: "--help" non \u00e8 un numero']]) {
    const page = await open(site.chromium, link(coil(), lang));
    await page.click('#coil-turns', { clickCount: 3 });
    await page.type('#coil-turns', '--help');
    assert.equal(await page.$eval('#coil-turns-message', (m) => m.textContent), message);
    assert.equal(await page.$eval('#coil-turns', (i) => i.getAttribute('aria-invalid')), 'true');
    assert.deepEqual(await shownFigures(page, 'coil'), {});
    await page.close();
  }
});

test('an inductance job\'s row puts its working frequency into the coil', async () => {
  const job = { 'design.job': 'inductance', 'design.inductance': '10', 'design.frequency': '3500',
    'design.formers': '25', 'design.wires': '1', 'design.longest': '100' };
  const page = await open(site.chromium, link({ ...job, 'coil.frequency': '7000' }, 'en'));
  await page.click('#search');
  await page.waitForSelector('.coils[aria-busy="false"] tbody tr', { timeout: 30000 });
  await page.click('.coils tbody tr:first-child button');
  assert.equal(await page.$eval('#coil-frequency', (i) => i.value), '3500');
  assert.equal((await shownFigures(page, 'coil')).working_frequency_kHz, '3500');
  assert.match(page.url(), /coil\.frequency=3500/);
  await page.close();
});

test('switching language keeps the design\'s rows and gives them the new language\'s words', async () => {
  const job = { low: '530', high: '1700', cmax: '365', cmin: '12', formers: '40, 50', wires: 'AWG 24-30', longest: '100' };
  const page = await open(site.chromium, link(Object.fromEntries(Object.entries(job).map(([k, v]) => [`design.${k}`, v])), 'en'));
  await page.click('#search');
  await page.waitForSelector('.coils[aria-busy="false"] tbody tr', { timeout: 30000 });
  const rows = () => page.$$eval('.coils tbody tr', (trs) => trs.map((tr) =>
    [...tr.cells].slice(0, -1).map((td) => td.textContent).filter((c) => c !== '')));
  const english = await rows();
  // the job's fields changed after the search: the rows shown are still the search's
  await page.click('#design-cmin', { clickCount: 3 });
  await page.type('#design-cmin', '20');
  await page.select('#language', 'it');
  await page.waitForFunction(() => document.querySelector('#coils-heading')?.textContent === 'Bobine da avvolgere'
    && document.querySelector('.coils tbody button')?.textContent === 'Usa'
    && document.querySelector('.coils').getAttribute('aria-busy') === 'false', { timeout: 30000 });
  const italian = await rows();
  assert.equal(italian.length, english.length);
  const text = execFileSync(calc, ['design', '--lang', 'it', ...Object.entries(job).flatMap(([k, v]) => [`--${k}`, v])],
    { encoding: 'utf8' }).split('\n');
  const first = text.findIndex((l) => /^\s*1\s{2,}/.test(l));
  assert.ok(first > 0, 'coilab-calc printed its table');
  for (let i = 0; i < 3; ++i) assert.deepEqual(italian[i], text[first + i].trim().split(/\s{2,}/), `row ${i + 1}`);
  assert.notDeepEqual(italian[0], english[0]);
  assert.equal(await page.$eval('[data-result="design"] td[data-key="cmin_pF"]', (c) => c.textContent), '12');
  await page.goBack();  // to English again, by the history
  await page.waitForFunction(() => document.querySelector('.coils tbody button')?.textContent === 'Use'
    && document.querySelector('.coils').getAttribute('aria-busy') === 'false', { timeout: 30000 });
  assert.deepEqual(await rows(), english);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The language menu lists every language the engine speaks, each in its own
// name, and each shows the page's own words in it.
test('the language menu offers every language, and German, French and Spanish show their own words', async () => {
  const page = await open(site.chromium, link(coil(), 'en'));
  assert.deepEqual(await page.$$eval('#language option', (os) => os.map((o) => [o.value, o.lang, o.textContent])),
    [['it', 'it', 'Italiano'], ['en', 'en', 'English'], ['de', 'de', 'Deutsch'], ['fr', 'fr', 'Fran\u00e7ais'],
      ['es', 'es', 'Espa\u00f1ol']]);
  for (const [lang, coilHeading, search, title] of [
    ['de', 'Die Spule', 'Spulen suchen', 'Coilab \u2014 einlagige Luftspulen'],
    ['fr', 'La bobine', 'Chercher les bobines', 'Coilab \u2014 bobines \u00e0 air \u00e0 une couche'],
    ['es', 'La bobina', 'Buscar las bobinas', 'Coilab \u2014 bobinas de aire de una capa']]) {
    await page.select('#language', lang);
    assert.equal(await page.$eval('html', (h) => h.lang), lang);
    assert.equal(await page.$eval('#coil-heading', (h) => h.textContent), coilHeading);
    assert.equal(await page.$eval('[data-text="search"]', (b) => b.textContent), search);
    assert.equal(await page.title(), title);
    assert.equal(await page.$eval('#language', (s) => s.value), lang);
    assert.match(await page.evaluate(() => location.hash), new RegExp(`lang=${lang}`));
  }
  await page.close();
});

test('a browser asking for Austrian German first opens the page in German', async () => {
  const page = await open(site.chromium, site.server.address, { languages: ['de-AT', 'en-US'] });
  assert.equal(await page.$eval('html', (h) => h.lang), 'de');
  assert.equal(await page.$eval('[data-text="design"]', (h) => h.textContent), 'Der Entwurf');
  assert.equal(await page.$eval('#language', (s) => s.value), 'de');
  await page.close();
});
