// The design search off the page's thread: one command line in, the
// engine's answer out, with its progress on the way.
import createCoilab from './coilab.mjs';

const engine = createCoilab({ onProgress: (share) => postMessage({ progress: share }) });

onmessage = async ({ data }) => {
  const m = await engine;
  const answer = JSON.parse(m.ccall('coilab_run', 'string', ['string', 'number'], [data.args, 1]));
  postMessage({ answer });
};
