// Renders the page for the README: at a desktop's width and at a phone's 360 pixels.
import { serve, browser, open } from './harness.mjs';

const docs = new URL('../../docs/', import.meta.url).pathname;
const server = await serve();
const chromium = await browser();
const coil = '#lang=en&coil.turns=100&coil.former=30&coil.wire=0.5&coil.spacing=0&coil.cmax=300&coil.cmin=10';
const desktop = await open(chromium, server.address + coil, { width: 1280, height: 1500 });
await desktop.screenshot({ path: `${docs}web-desktop.png` });
const phone = await open(chromium, server.address + coil.replace('lang=en', 'lang=it'), { width: 360, height: 1400 });
await phone.screenshot({ path: `${docs}web-phone.png` });
await chromium.close();
await server.close();
console.log(`Rendered ${docs}web-desktop.png and ${docs}web-phone.png`);
