// The page's loader: picks the build this page can run (threads only where the page is
// cross-origin isolated), turns the query string into the game's launch flags, downloads the
// game, its assets and the launch language's font with a progress bar, mounts the profile folder
// on IndexedDB and copies it back after every write, and letterboxes the canvas.
'use strict';

const kDesignAspect = 720 / 1280;
// Launch flags a link may carry (?lang=ja&autoplay=2); others stay the desktop's.
// None of them names a file: a link must not be able to write over the player's profile.
const kQueryFlags = ['lang', 'autoplay', 'seed', 'fixed-dt', 'frames', 'fps', 'headless', 'screen'];

const canvas = document.getElementById('canvas');
const statusLine = document.getElementById('status');
const fill = document.getElementById('fill');

function letterbox() {
  const w = window.innerWidth, h = window.innerHeight;
  const width = Math.min(w, h * kDesignAspect), height = width / kDesignAspect;
  const style = document.documentElement.style;
  style.setProperty('--w', `${width}px`);
  style.setProperty('--h', `${height}px`);
  style.setProperty('--x', `${(w - width) / 2}px`);
  style.setProperty('--y', `${(h - height) / 2}px`);
}
window.addEventListener('resize', letterbox);
letterbox();

// A page that embeds the game (or a test driving it) may set window.lumbraArguments before this
// script runs: flags beyond those a link may carry, the house-ad host among them.
function launchArguments(search) {
  const args = ['--assets', '/assets'];
  if (Array.isArray(window.lumbraArguments)) args.push(...window.lumbraArguments.filter((a) => typeof a === 'string'));
  for (const [name, value] of new URLSearchParams(search)) {
    if (!kQueryFlags.includes(name)) {
      console.warn(`Lumbra: the link's "${name}" is not a launch flag a page takes; ignored`);
      continue;
    }
    args.push(value === '' ? `--${name}` : `--${name}=${value}`);
  }
  return args;
}

// The font is one file a launch language (the game's texts cut down to what that language shows),
// put where the engine opens its font (engine/render/Font.cpp). The language is the one the game
// picks its texts by: the last --lang flag, else the browser's first language (which emscripten
// hands the game as LANG); any Chinese, Japanese, else English.
const kFontPath = '/usr/share/fonts/truetype/wqy/wqy-microhei.ttc';
function fontName(args) {
  let tag = (navigator.languages && navigator.languages[0]) || 'en';
  args.forEach((arg, i) => {
    if (arg.startsWith('--lang=')) tag = arg.slice('--lang='.length);
    else if (arg === '--lang' && i + 1 < args.length) tag = args[i + 1];
  });
  const language = tag.toLowerCase().split(/[-_]/)[0];
  return `font-${language === 'zh' || language === 'ja' ? language : 'en'}.ttf`;
}

const threads = self.crossOriginIsolated === true && typeof SharedArrayBuffer !== 'undefined';
const variant = threads ? 'mt' : 'st';

// Downloads with the bytes shown; sizes come from the build's list (a gzipped answer's length
// is not the size of what it unpacks to).
let files = {};
const loaded = {};
function showProgress() {
  const total = Object.values(files).reduce((a, b) => a + b, 0);
  const done = Object.values(loaded).reduce((a, b) => a + b, 0);
  fill.style.width = total ? `${Math.min(100, (100 * done) / total)}%` : '0';
  statusLine.textContent = `Loading ${(done / 1048576).toFixed(1)} / ${(total / 1048576).toFixed(1)} MB`;
}
async function download(name) {
  const response = await fetch(name);
  if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
  const reader = response.body.getReader();
  const parts = [];
  let size = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    parts.push(value);
    size += value.length;
    loaded[name] = size;
    showProgress();
  }
  const bytes = new Uint8Array(size);
  let at = 0;
  for (const part of parts) { bytes.set(part, at); at += part.length; }
  return bytes.buffer;
}

function loadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error(`${src} did not load`));
    document.body.appendChild(script);
  });
}

// Copies the profile folder to IndexedDB; writes during a copy are taken by one more copy after it.
// A tab without the profile lock never copies: its folder is the stored one as it was at its start,
// and a copy would put that back over what the tab holding the lock stored since.
let syncing = false, syncAgain = false;
function syncProfile() {
  if (!Module.profileHeld) return;
  if (syncing) { syncAgain = true; return; }
  syncing = true;
  FS.syncfs(false, (error) => {
    syncing = false;
    if (error) console.error('Lumbra: the profile could not be stored in IndexedDB', error);
    Module.profileSyncs = (Module.profileSyncs || 0) + 1;
    if (syncAgain) { syncAgain = false; syncProfile(); }
  });
}

function printError(line) {
  // The game's log goes to stderr; only its errors are the page's errors.
  if (/\[(Error|Except)\]/.test(line)) console.error(line); else console.warn(line);
}

// One tab of the site keeps the stored profile; another plays without saving, as a second copy
// of the desktop game does. The lock is held for the page's life and goes with it.
function holdProfile() {
  if (!navigator.locks) return Promise.resolve(true);
  return new Promise((held) => {
    navigator.locks.request('lumbra-profile', { ifAvailable: true }, (lock) => {
      held(lock !== null);
      return lock === null ? undefined : new Promise(() => {});
    }).catch(() => held(true));
  });
}

async function start() {
  const profileHeld = await holdProfile();
  files = await (await fetch('files.json')).json();
  const wasmName = `lumbra-${variant}.wasm`;
  const args = launchArguments(location.search);
  const font = fontName(args);
  files = { [wasmName]: files[wasmName], 'assets.data': files['assets.data'], [font]: files[font] };
  const [wasm, data, fontBytes] = await Promise.all([download(wasmName), download('assets.data'), download(font)]);
  statusLine.textContent = 'Starting…';
  window.Module = {
    canvas,
    arguments: args,
    wasmBinary: wasm,
    mainScriptUrlOrBlob: `lumbra-${variant}.js`,
    locateFile: (path) => path.replace(/^lumbra\./, `lumbra-${variant}.`),
    getPreloadedPackage: (name) => (name.endsWith('assets.data') ? data : null),
    print: (line) => console.log(line),
    printErr: printError,
    variant,
    profileHeld,
    lumbraSyncProfile: syncProfile,
    profileStored: () => !syncing && !syncAgain,
    // Frames run so far, for the browser tests (the benchmark times frames from the game's frame log).
    framesShown: 0,
    postMainLoop: () => { Module.framesShown += 1; },
    onGameEnd: () => { Module.gameEnded = true; console.log('Lumbra: the game ended'); },
    preRun: [() => {
      FS.mkdirTree(kFontPath.slice(0, kFontPath.lastIndexOf('/')));
      FS.writeFile(kFontPath, new Uint8Array(fontBytes));
      // SDL keeps the per-user folder under /libsdl; the stored copy is read before main runs.
      FS.mkdir('/libsdl');
      FS.mount(IDBFS, {}, '/libsdl');
      addRunDependency('profile');
      FS.syncfs(true, (error) => {
        if (error) console.error('Lumbra: the stored profile could not be read from IndexedDB', error);
        removeRunDependency('profile');
      });
    }],
    onRuntimeInitialized: () => {
      document.getElementById('loading').remove();
      canvas.focus();
      keepOffline([wasmName, `lumbra-${variant}.js`, `lumbra-${variant}.worker.js`, 'assets.js', 'assets.data', font]);
    },
  };
  await loadScript('assets.js');
  await loadScript(`lumbra-${variant}.js`);
}

const offline = 'serviceWorker' in navigator && location.protocol !== 'file:';
if (offline) {
  navigator.serviceWorker.register('sw.js').catch((error) => console.warn('Lumbra: no offline copy', error));
}
// The offline copy takes the files this visit used (names the build does not have are skipped).
function keepOffline(names) {
  if (offline) navigator.serviceWorker.ready.then((registration) => registration.active.postMessage({ store: names }));
}
// Browsers start a page's sound suspended and let it resume only in a gesture: the first touch's
// end (a touch's start does not count as one), click or key. SDL only listens to the touch's start.
function resumeSound() {
  const context = window.Module && Module.SDL2 && Module.SDL2.audioContext;
  if (context && context.state === 'suspended') context.resume();
}
for (const gesture of ['touchend', 'pointerup', 'mousedown', 'keydown']) {
  document.addEventListener(gesture, resumeSound, { capture: true });
}

// The game takes every touch: no scrolling, zooming or long-press menu around it.
document.addEventListener('touchmove', (event) => event.preventDefault(), { passive: false });
start().catch((error) => {
  statusLine.textContent = `Lumbra could not start: ${error.message}`;
  console.error('Lumbra could not start:', error);
});
