// The page's side of the program (framework/web): the menu bar, the dialogs, the canvas,
// the pad of keys for touch screens and the page's events (a gesture of two fingers as the
// keys it stands for), turned into the calls of the C++ backend (WebMain.cpp,
// WebWindows.cpp); library.js hands the backend's requests to it. It runs in the module's
// scope, before the module is compiled; the program starts when main calls start().
//
// window.aquabox, for tests and scripts: frame (frames presented so far), ended (the
// program has ended), failed (the failure message is shown), dumpState() (a promise of
// the scene state: each file name that --dump-state writes, to its bytes).
var Page = (function () {
  'use strict';

  const FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10;
  const VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28;
  const WM_MOUSEMOVE = 0x200, WM_LBUTTONDOWN = 0x201, WM_LBUTTONUP = 0x202;
  const STATE_FOLDER = '/state';
  const LINK_NAME = 'link';

  const api = {frame: 0, ended: false, failed: false, dumpState: dumpState};
  window.aquabox = api;

  const state = {
    running: false,     // main has started the program and it has not ended
    dialogs: [],        // open dialogs and message boxes, the newest last
    menu: null,         // the menu bar's state while it has the keyboard or a popup is open
    animationFrame: 0,
    maxScriptBytes: 0,  // the program's limit for the texts it plays
    pending: null,      // the text the page was opened with, read before main
    lastMessage: '',
    heldCodes: new Map(), // KeyboardEvent.code -> virtual key held down
    altAlone: false,
  };

  const $ = (id) => document.getElementById(id);

  // ---- Calls into the program -------------------------------------------------------------

  // Every call into the program goes through here, but the idle call of each animation
  // frame, which makes no array of arguments: exit() and anything thrown end it (thrown).
  function call(fn, ...args) {
    if (!state.running) return 0;
    try {
      return fn(...args);
    } catch (e) {
      return thrown(e);
    }
  }

  function thrown(e) {
    if (e instanceof ExitStatus && e.status === 0) {
      state.running = false;
      return 0;
    }
    if (!(e instanceof ExitStatus)) console.error(e);
    ended(1);
    return 0;
  }

  function withBytes(bytes, fn) {
    const ptr = _malloc(Math.max(bytes.length, 1));
    HEAPU8.set(bytes, ptr);
    try {
      return fn(ptr, bytes.length);
    } finally {
      _free(ptr);
    }
  }

  function withString(text, fn) {
    const size = lengthBytesUTF8(text) + 1;
    const ptr = _malloc(size);
    stringToUTF8(text, ptr, size);
    try {
      return fn(ptr);
    } finally {
      _free(ptr);
    }
  }

  // ---- The frame cycle --------------------------------------------------------------------

  function busy() {
    return state.dialogs.length > 0 || (state.menu !== null && state.menu.open !== null) || document.hidden;
  }

  function wake() {
    if (state.running && state.animationFrame === 0 && !busy()) state.animationFrame = requestAnimationFrame(onAnimationFrame);
  }

  function onAnimationFrame() {
    state.animationFrame = 0;
    if (!state.running || busy()) return;
    let more = 0;
    const frame = api.frame;
    try {
      more = _aquabox_idle();
    } catch (e) {
      more = thrown(e);
    }
    if (api.frame !== frame) gestureFrames(api.frame - frame);
    if (more) wake();
  }

  // ---- The texts the program plays --------------------------------------------------------

  async function readLimited(stream) {
    const reader = stream.getReader();
    const chunks = [];
    let total = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      total += value.length;
      if (total > state.maxScriptBytes) {
        reader.cancel().catch(() => {});
        return {tooLong: true};
      }
      chunks.push(value);
    }
    const bytes = new Uint8Array(total);
    let at = 0;
    for (const c of chunks) {
      bytes.set(c, at);
      at += c.length;
    }
    return {bytes: bytes};
  }

  // A file of this site named by ?play=: {name, bytes} or {name, why} or {name, tooLong}.
  async function readSiteFile(name) {
    if (name === '') return {name: name, why: 'no file is named'};
    let url;
    try {
      url = new URL(name, location.href);
    } catch (e) {
      return {name: name, why: 'not a file name of this site'};
    }
    if (url.origin !== location.origin) return {name: name, why: 'not a file of this site'};
    try {
      const response = await fetch(url, {cache: 'no-store'});
      if (response.status === 404) return {name: name, why: 'No such file or directory'};
      if (!response.ok) return {name: name, why: ('HTTP ' + response.status + ' ' + response.statusText).trim()};
      const length = Number(response.headers.get('Content-Length'));
      if (length > state.maxScriptBytes) return {name: name, tooLong: true};
      return Object.assign({name: name}, await readLimited(response.body));
    } catch (e) {
      return {name: name, why: String(e.message || e)};
    }
  }

  function fromBase64Url(text) {
    if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) return null;
    const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/') + '==='.slice((text.length + 3) % 4));
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  function toBase64Url(bytes) {
    let binary = '';
    for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  // The text of a link's #s=: deflate-raw (RFC 1951) data in base64url.
  async function readLink(data) {
    const deflated = fromBase64Url(data);
    if (deflated === null) return {name: LINK_NAME, why: 'it is not base64url text'};
    try {
      const stream = new Blob([deflated]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
      return Object.assign({name: LINK_NAME}, await readLimited(stream));
    } catch (e) {
      return {name: LINK_NAME, why: 'its deflated data is damaged'};
    }
  }

  async function readChosenFile(file) {
    if (file.size > state.maxScriptBytes) return {name: file.name, tooLong: true};
    try {
      return {name: file.name, bytes: new Uint8Array(await file.arrayBuffer())};
    } catch (e) {
      return {name: file.name, why: String(e.message || e)};
    }
  }

  function urlParameter(name) {
    return new URLSearchParams(location.search).get(name);
  }

  // What index.html was opened with: ?play=FILE or #s=DATA, read before the program starts.
  function openedWith() {
    const hash = location.hash;
    if (hash.startsWith('#s=')) return readLink(hash.slice(3));
    const play = urlParameter('play');
    if (play !== null) return readSiteFile(play);
    return null;
  }

  function play(text) {
    const bytes = text.bytes || new Uint8Array(0);
    const result = withString(text.name, (name) => withString(text.why || '', (why) =>
      withBytes(bytes, (ptr, length) => call(_aquabox_play, name, ptr, length, why, text.tooLong ? 1 : 0))));
    return result;
  }

  function playFile(file) {
    readChosenFile(file).then(play);
  }

  // ---- The menu bar -----------------------------------------------------------------------

  // "&File" -> the text with the mnemonic underlined, and the mnemonic.
  function mnemonicText(element, text) {
    let mnemonic = '';
    for (let i = 0; i < text.length; i++) {
      const c = text[i];
      if (c === '&' && i + 1 < text.length) {
        i++;
        if (text[i] !== '&' && mnemonic === '') {
          mnemonic = text[i].toUpperCase();
          const u = document.createElement('u');
          u.textContent = text[i];
          element.appendChild(u);
          continue;
        }
        element.appendChild(document.createTextNode(text[i]));
      } else {
        element.appendChild(document.createTextNode(c));
      }
    }
    return mnemonic;
  }

  const menus = [];   // {title, popup, mnemonic, items: [{element, id, mnemonic}]}
  const itemsById = new Map();
  let group = null;   // the group of a submenu whose items are being added

  function addPopup(text) {
    group = null;
    const bar = $('menubar');
    const menu = {items: []};
    menu.title = document.createElement('button');
    menu.title.className = 'title';
    menu.title.setAttribute('role', 'menuitem');
    menu.title.setAttribute('aria-haspopup', 'true');
    menu.title.setAttribute('aria-expanded', 'false');
    menu.title.tabIndex = -1;
    menu.mnemonic = mnemonicText(menu.title, text);
    menu.popup = document.createElement('div');
    menu.popup.className = 'popup';
    menu.popup.setAttribute('role', 'menu');
    menu.popup.hidden = true;
    const holder = document.createElement('div');
    holder.className = 'menu';
    holder.appendChild(menu.title);
    holder.appendChild(menu.popup);
    bar.appendChild(holder);
    const index = menus.length;
    menu.title.addEventListener('mousedown', (e) => {
      e.preventDefault();
      if (state.menu !== null && state.menu.open === index) closeMenus();
      else openMenu(index, false);
    });
    // A pointer that hovers moves the open popup along the bar; a finger has no hover, and
    // its tap on another title comes as a press there.
    menu.title.addEventListener('pointerenter', (e) => {
      if (e.pointerType === 'touch') return;
      if (state.menu !== null && state.menu.open !== null && state.menu.open !== index) openMenu(index, false);
    });
    menus.push(menu);
  }

  // A submenu's items go into a group of the popup under its text, until an empty text.
  function addGroup(text) {
    group = null;
    if (text === '') return;
    const plain = text.replace(/&(.)/g, '$1');
    group = document.createElement('div');
    group.className = 'group';
    group.setAttribute('role', 'group');
    group.setAttribute('aria-label', plain);
    const label = document.createElement('div');
    label.className = 'group-label';
    label.textContent = plain;
    group.appendChild(label);
    menus[menus.length - 1].popup.appendChild(group);
  }

  function addItem(text, id, key) {
    const menu = menus[menus.length - 1];
    const holder = group || menu.popup;
    if (id === 0) {
      const separator = document.createElement('div');
      separator.className = 'separator';
      separator.setAttribute('role', 'separator');
      holder.appendChild(separator);
      return;
    }
    const element = document.createElement('button');
    element.className = 'item';
    element.setAttribute('role', 'menuitem');
    element.tabIndex = -1;
    element.dataset.command = String(id);
    const check = document.createElement('span');
    check.className = 'check';
    const label = document.createElement('span');
    label.className = 'label';
    const mnemonic = mnemonicText(label, text);
    const shortcut = document.createElement('span');
    shortcut.className = 'key';
    shortcut.textContent = key;
    element.append(check, label, shortcut);
    const item = {element: element, id: id, mnemonic: mnemonic};
    menu.items.push(item);
    itemsById.set(id, item);
    holder.appendChild(element);
    element.addEventListener('mouseenter', () => {
      if (!isDisabled(item)) element.focus();
    });
    element.addEventListener('mouseup', () => choose(item));
    element.addEventListener('click', (e) => {
      // Enter and Space on a focused item; a mouse release has chosen it already.
      if (e.detail === 0) choose(item);
    });
  }

  function isDisabled(item) {
    return item.element.getAttribute('aria-disabled') === 'true';
  }

  function radioItem(id) {
    const item = itemsById.get(id);
    if (item) item.radio = true;
  }

  function checkItem(id, checked) {
    const item = itemsById.get(id);
    if (!item) return;
    item.element.setAttribute('role', item.radio ? 'menuitemradio' : 'menuitemcheckbox');
    item.element.setAttribute('aria-checked', checked ? 'true' : 'false');
  }

  function enableItem(id, enabled) {
    const item = itemsById.get(id);
    if (item) item.element.setAttribute('aria-disabled', enabled ? 'false' : 'true');
  }

  // The bar takes the keyboard (Alt, F10) or a popup opens; the animation stands still
  // while a popup is open, as on the desktop.
  function openMenu(index, withKeyboard) {
    if (state.menu === null) state.menu = {open: null, focus: document.activeElement};
    for (let i = 0; i < menus.length; i++) {
      const open = i === index;
      menus[i].popup.hidden = !open;
      menus[i].title.classList.toggle('active', open);
      menus[i].title.setAttribute('aria-expanded', open ? 'true' : 'false');
    }
    state.menu.open = index;
    // A popup that would leave a narrow screen on the right ends at its title's right edge.
    const popup = menus[index].popup;
    popup.classList.remove('right');
    if (popup.getBoundingClientRect().right > document.documentElement.clientWidth) popup.classList.add('right');
    const first = menus[index].items.find((item) => !isDisabled(item));
    if (withKeyboard && first) first.element.focus();
    else menus[index].title.focus();
  }

  function activateBar() {
    if (menus.length === 0) return;
    state.menu = {open: null, focus: document.activeElement, bar: 0};
    highlightTitle(0);
  }

  function highlightTitle(index) {
    state.menu.bar = index;
    menus.forEach((m, i) => m.title.classList.toggle('active', i === index));
    menus[index].title.focus();
  }

  function closeMenus() {
    if (state.menu === null) return;
    const focus = state.menu.focus;
    for (const m of menus) {
      m.popup.hidden = true;
      m.title.classList.remove('active');
      m.title.setAttribute('aria-expanded', 'false');
    }
    state.menu = null;
    if (focus && focus.focus && document.contains(focus)) focus.focus();
    else $('canvas').focus();
    wake();
  }

  function choose(item) {
    if (isDisabled(item)) return;
    closeMenus();
    call(_aquabox_command, item.id);
  }

  function moveInPopup(step) {
    const items = menus[state.menu.open].items.filter((item) => !isDisabled(item));
    if (items.length === 0) return;
    const at = items.findIndex((item) => item.element === document.activeElement);
    const next = at < 0 ? (step > 0 ? 0 : items.length - 1) : (at + step + items.length) % items.length;
    items[next].element.focus();
  }

  function onMenuKey(e) {
    const m = state.menu;
    const key = e.key;
    if (m.open === null) {
      // The bar has the keyboard, no popup is open.
      if (key === 'ArrowLeft' || key === 'ArrowRight') highlightTitle((m.bar + (key === 'ArrowLeft' ? menus.length - 1 : 1)) % menus.length);
      else if (key === 'ArrowDown' || key === 'Enter' || key === ' ') openMenu(m.bar, true);
      else if (key === 'Escape' || key === 'Alt' || key === 'F10' || key === 'Tab') closeMenus();
      else {
        const index = menus.findIndex((menu) => menu.mnemonic !== '' && menu.mnemonic === letterOf(e));
        if (index >= 0) openMenu(index, true);
      }
      return true;
    }
    if (key === 'ArrowDown' || key === 'ArrowUp') moveInPopup(key === 'ArrowDown' ? 1 : -1);
    else if (key === 'ArrowLeft' || key === 'ArrowRight') openMenu((m.open + (key === 'ArrowLeft' ? menus.length - 1 : 1)) % menus.length, true);
    else if (key === 'Home' || key === 'End') {
      const items = menus[m.open].items.filter((item) => !isDisabled(item));
      if (items.length) items[key === 'Home' ? 0 : items.length - 1].element.focus();
    } else if (key === 'Enter' || key === ' ') {
      const item = menus[m.open].items.find((i) => i.element === document.activeElement);
      if (item) choose(item);
    } else if (key === 'Escape') {
      if (e.altKey) closeMenus();
      else {
        const bar = m.open;
        for (const menu of menus) menu.popup.hidden = true;
        m.open = null;
        highlightTitle(bar);
        wake();
      }
    } else if (key === 'Alt' || key === 'F10' || key === 'Tab') closeMenus();
    else {
      const letter = letterOf(e);
      const item = menus[m.open].items.find((i) => i.mnemonic !== '' && i.mnemonic === letter && !isDisabled(i));
      if (item) choose(item);
    }
    return true;
  }

  // ---- Keys -------------------------------------------------------------------------------

  // The keys that KeyboardEvent.key and .code name alike, but Space, whose key is ' '.
  const NAMED_KEYS = {
    ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28, PageUp: 0x21, PageDown: 0x22,
    Space: 0x20, Escape: 0x1b, Enter: 0x0d, Tab: 0x09, Backspace: 0x08, Home: 0x24, End: 0x23,
    Insert: 0x2d, Delete: 0x2e,
  };
  const named = (name) => (Object.prototype.hasOwnProperty.call(NAMED_KEYS, name) ? NAMED_KEYS[name] : 0);
  // Keys whose default would scroll the page.
  const SCROLL_KEYS = new Set([0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28]);

  // The letter or digit of a key: the one it gives on the user's layout, or where that is
  // none (a Cyrillic letter, a dead key), the one in its place on a US keyboard.
  function letterOf(e) {
    if (e.key.length === 1) {
      const c = e.key.toUpperCase();
      if (c.length === 1 && ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return c;
    }
    const m = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(e.code);
    return m ? m[1] || m[2] : '';
  }

  function virtualKey(e) {
    const key = named(e.key === ' ' ? 'Space' : e.key);
    if (key !== 0) return key;
    const f = /^F([1-9]|1[0-9]|2[0-4])$/.exec(e.key);
    if (f) return 0x6f + Number(f[1]);
    const letter = letterOf(e);
    if (letter !== '') return letter.charCodeAt(0);
    return named(e.code);
  }

  function modifiers(e) {
    return (e.ctrlKey ? FCONTROL : 0) | (e.shiftKey ? FSHIFT : 0) | (e.altKey ? FALT : 0);
  }

  function onKeyDown(e) {
    if (!state.running) return;
    if (state.dialogs.length > 0) return;
    if (e.key !== 'Alt') state.altAlone = false;
    if (state.menu !== null) {
      if (onMenuKey(e)) e.preventDefault();
      return;
    }
    if (e.key === 'Alt') {
      state.altAlone = !e.repeat;
      return;
    }
    if (e.key === 'F10' && !e.ctrlKey && !e.shiftKey && !e.altKey && menuBarShown()) {
      e.preventDefault();
      activateBar();
      return;
    }
    if (e.altKey && !e.ctrlKey && menuBarShown()) {
      const letter = letterOf(e);
      const index = menus.findIndex((menu) => menu.mnemonic !== '' && menu.mnemonic === letter);
      if (index >= 0) {
        e.preventDefault();
        openMenu(index, true);
        return;
      }
    }
    const vKey = virtualKey(e);
    if (vKey === 0) return;
    if (e.code) state.heldCodes.set(e.code, vKey);
    if (call(_aquabox_key, vKey, 1, modifiers(e)) || SCROLL_KEYS.has(vKey)) e.preventDefault();
  }

  function onKeyUp(e) {
    if (!state.running) return;
    if (e.key === 'Alt' && state.altAlone && state.menu === null && state.dialogs.length === 0 && menuBarShown()) {
      e.preventDefault();
      activateBar();
    }
    state.altAlone = false;
    let vKey = e.code ? state.heldCodes.get(e.code) : undefined;
    if (vKey === undefined) vKey = virtualKey(e);
    if (e.code) state.heldCodes.delete(e.code);
    if (vKey) call(_aquabox_key, vKey, 0, modifiers(e));
  }

  function releaseKeys() {
    state.heldCodes.clear();
    state.altAlone = false;
    releaseTouches();
    call(_aquabox_keys_released);
  }

  function menuBarShown() {
    return menus.length > 0 && getComputedStyle($('menubar')).display !== 'none';
  }

  // ---- The pointer and touches ------------------------------------------------------------

  // The left button of a mouse or pen, or the first finger on the canvas, drags the box.
  // A second finger ends the drag and starts a gesture: two fingers moved together turn
  // and tilt the camera, pinched or spread they move it away or nearer. A gesture holds the
  // keys it stands for, each for as many frames as the fingers have moved steps, so that
  // what reaches the scene (and a recording) is keys, as from a keyboard.
  let capturedPointer = null;
  let lastPoint = [0, 0];
  const touches = new Map(); // pointerId -> [clientX, clientY] of the fingers on the canvas
  let gesture = null;        // {ids, centre, spread, owed: {turn, tilt, zoom}, held: {turn, tilt, zoom}}

  // Steps a gesture may owe on one axis; the camera's steps per canvas width (half a turn),
  // per canvas height (a quarter turn) and per unit of the fingers' log distance.
  const MAX_OWED = 20;
  const TURN_STEPS = Math.PI / 0.1;
  const TILT_STEPS = Math.PI / 2 / 0.1;
  const ZOOM_STEPS = 20;
  const AXES = {
    turn: [VK_RIGHT, VK_LEFT],  // fingers to the right: the box turns to the right
    tilt: [VK_UP, VK_DOWN],     // fingers up: the camera goes down, the box tilts up
    zoom: [VK_NEXT, VK_PRIOR],  // pinched: away; spread: nearer
  };
  const AXIS_NAMES = Object.keys(AXES);

  function viewPoint(e) {
    const canvas = $('canvas');
    const rect = canvas.getBoundingClientRect();
    const x = rect.width > 0 ? Math.floor((e.clientX - rect.left) * canvas.width / rect.width) : 0;
    const y = rect.height > 0 ? Math.floor((e.clientY - rect.top) * canvas.height / rect.height) : 0;
    return [x, y];
  }

  function sendKey(vKey, down) {
    call(_aquabox_key, vKey, down ? 1 : 0, 0);
  }

  function onPointerDown(e) {
    if (e.button !== 0 || busy()) return;
    e.preventDefault();
    if (e.pointerType === 'touch') {
      showPad();
      if (touches.size >= 2) return;
      touches.set(e.pointerId, [e.clientX, e.clientY]);
      if (touches.size === 2) {
        endDrag(null);
        startGesture();
        return;
      }
    }
    if (capturedPointer !== null || gesture !== null) return;
    const canvas = $('canvas');
    canvas.focus();
    canvas.setPointerCapture(e.pointerId);
    capturedPointer = e.pointerId;
    lastPoint = viewPoint(e);
    call(_aquabox_mouse, WM_LBUTTONDOWN, lastPoint[0], lastPoint[1], 1);
  }

  function onPointerMove(e) {
    if (touches.has(e.pointerId)) touches.set(e.pointerId, [e.clientX, e.clientY]);
    if (gesture !== null) {
      if (gesture.ids.includes(e.pointerId)) moveGesture();
      return;
    }
    if (busy() || (e.pointerType === 'touch' && e.pointerId !== capturedPointer)) return;
    if (capturedPointer === null && !e.isPrimary) return;
    lastPoint = viewPoint(e);
    call(_aquabox_mouse, WM_MOUSEMOVE, lastPoint[0], lastPoint[1], (e.buttons & 1) !== 0 ? 1 : 0);
  }

  function onPointerUp(e) {
    touches.delete(e.pointerId);
    if (gesture !== null && gesture.ids.includes(e.pointerId)) endGesture();
    endDrag(e);
  }

  // The drag's release: where the pointer was let go, or the last point seen.
  function endDrag(e) {
    if (capturedPointer === null || (e !== null && e.pointerId !== capturedPointer)) return;
    const canvas = $('canvas');
    if (canvas.hasPointerCapture(capturedPointer)) canvas.releasePointerCapture(capturedPointer);
    capturedPointer = null;
    if (e !== null && e.type !== 'pointercancel') lastPoint = viewPoint(e);
    call(_aquabox_mouse, WM_LBUTTONUP, lastPoint[0], lastPoint[1], 0);
  }

  function fingers() {
    const [a, b] = [...touches.values()];
    return {centre: [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2], spread: Math.max(Math.hypot(a[0] - b[0], a[1] - b[1]), 1)};
  }

  function startGesture() {
    const now = fingers();
    gesture = {ids: [...touches.keys()], centre: now.centre, spread: now.spread,
      owed: {turn: 0, tilt: 0, zoom: 0}, held: {turn: 0, tilt: 0, zoom: 0}};
  }

  function moveGesture() {
    const now = fingers();
    const rect = $('canvas').getBoundingClientRect();
    const owe = (axis, steps) => {
      gesture.owed[axis] = Math.max(-MAX_OWED, Math.min(MAX_OWED, gesture.owed[axis] + steps));
    };
    owe('turn', ((now.centre[0] - gesture.centre[0]) * TURN_STEPS) / Math.max(rect.width, 1));
    owe('tilt', ((gesture.centre[1] - now.centre[1]) * TILT_STEPS) / Math.max(rect.height, 1));
    owe('zoom', Math.log(gesture.spread / now.spread) * ZOOM_STEPS);
    gesture.centre = now.centre;
    gesture.spread = now.spread;
    holdGestureKeys();
  }

  // Each axis holds its key while it owes a whole step.
  function holdGestureKeys() {
    for (let i = 0; i < AXIS_NAMES.length; i++) {
      const axis = AXIS_NAMES[i];
      const owed = gesture.owed[axis];
      const want = owed >= 1 ? 1 : owed <= -1 ? -1 : 0;
      if (want === gesture.held[axis]) continue;
      if (gesture.held[axis] !== 0) sendKey(AXES[axis][gesture.held[axis] > 0 ? 0 : 1], false);
      if (want !== 0) sendKey(AXES[axis][want > 0 ? 0 : 1], true);
      gesture.held[axis] = want;
    }
  }

  // Frames were presented: each took one step of every key the gesture held. Called with
  // the animation frames, it makes nothing new.
  function gestureFrames(frames) {
    if (gesture === null) return;
    for (let i = 0; i < AXIS_NAMES.length; i++) {
      const axis = AXIS_NAMES[i];
      gesture.owed[axis] -= gesture.held[axis] * Math.min(frames, Math.abs(gesture.owed[axis]));
    }
    holdGestureKeys();
  }

  function endGesture() {
    for (let i = 0; i < AXIS_NAMES.length; i++) gesture.owed[AXIS_NAMES[i]] = 0;
    holdGestureKeys();
    gesture = null;
  }

  // The pad's buttons: each holds its key while a finger (or the mouse) is on it.
  const padHeld = new Map(); // pointerId -> button

  function showPad() {
    document.documentElement.classList.add('touch');
    $('pad').hidden = false;
  }

  function onPadDown(e) {
    const button = e.target.closest('button[data-key]');
    e.preventDefault();
    if (!button || padHeld.has(e.pointerId)) return;
    if (state.menu !== null) {
      closeMenus();
      return;
    }
    if (busy()) return;
    button.setPointerCapture(e.pointerId);
    padHeld.set(e.pointerId, button);
    button.classList.add('held');
    sendKey(Number(button.dataset.key), true);
  }

  function onPadUp(e) {
    const button = padHeld.get(e.pointerId);
    if (!button) return;
    padHeld.delete(e.pointerId);
    const key = button.dataset.key;
    if ([...padHeld.values()].some((b) => b.dataset.key === key)) return;
    button.classList.remove('held');
    sendKey(Number(key), false);
  }

  // The focus went or a dialog opens: the touches hold nothing any more (the program lets
  // every key go).
  function releaseTouches() {
    for (const button of padHeld.values()) button.classList.remove('held');
    padHeld.clear();
    touches.clear();
    gesture = null;
  }

  function watchTouches() {
    const pad = $('pad');
    pad.addEventListener('pointerdown', onPadDown);
    pad.addEventListener('pointerup', onPadUp);
    pad.addEventListener('pointercancel', onPadUp);
    pad.addEventListener('contextmenu', (e) => e.preventDefault());
    if (navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches) showPad();
  }

  // ---- The view's size ------------------------------------------------------------------

  // The scene's client area in device pixels: the view, or where the view is taller than
  // wide (a phone upright), the square of its width at its top, so that the whole box
  // shows; the rest stays black.
  let area = [0, 0];

  function sceneArea(size) {
    return size[1] > size[0] ? [size[0], size[0]] : size;
  }

  function measureView() {
    const view = $('view');
    const rect = view.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    return [Math.round(rect.width * ratio), Math.round(rect.height * ratio)];
  }

  // The canvas covers the scene's area; a picture of another size is scaled to fit it,
  // centred.
  function placeCanvas() {
    const canvas = $('canvas');
    const view = $('view');
    const square = area[0] === area[1] && view.clientHeight > view.clientWidth;
    const w = view.clientWidth;
    const h = square ? area[1] / (window.devicePixelRatio || 1) : view.clientHeight;
    if (canvas.width === area[0] && canvas.height === area[1]) {
      canvas.style.width = '100%';
      canvas.style.height = square ? h + 'px' : '100%';
      canvas.style.left = canvas.style.top = '0';
      return;
    }
    const scale = Math.min(w / Math.max(canvas.width, 1), h / Math.max(canvas.height, 1));
    const cw = canvas.width * scale;
    const ch = canvas.height * scale;
    canvas.style.width = cw + 'px';
    canvas.style.height = ch + 'px';
    canvas.style.left = (w - cw) / 2 + 'px';
    canvas.style.top = (h - ch) / 2 + 'px';
  }

  function onResize(size) {
    area = sceneArea(size);
    placeCanvas();
    call(_aquabox_resize, area[0], area[1]);
  }

  function watchSize() {
    const view = $('view');
    if (typeof ResizeObserver === 'undefined') {
      window.addEventListener('resize', () => onResize(measureView()));
      return;
    }
    // The device pixels of the box where the browser gives them, exactly as it snaps them;
    // an emulated scale (a test's) leaves them in CSS pixels, which rounding then corrects.
    const observer = new ResizeObserver((entries) => {
      const entry = entries[entries.length - 1];
      const box = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
      const measured = measureView();
      const exact = box && Math.abs(box.inlineSize - measured[0]) <= 1 && Math.abs(box.blockSize - measured[1]) <= 1;
      onResize(exact ? [box.inlineSize, box.blockSize] : measured);
    });
    try {
      observer.observe(view, {box: 'device-pixel-content-box'});
    } catch (e) {
      observer.observe(view);
    }
  }

  // ---- Dialogs and message boxes ----------------------------------------------------------

  let building = null;

  // The dialog's face, then the page's Japanese fonts (index.html).
  function fontFamily(face) {
    const japanese = getComputedStyle(document.documentElement).getPropertyValue('--japanese-fonts').trim();
    return (face ? JSON.stringify(face) + ', ' : '') + japanese;
  }

  // Dialog units by the font's average character width and height, as the desktop counts them.
  function dialogUnits(font, scale = 1) {
    const context = document.createElement('canvas').getContext('2d');
    context.font = font;
    const metrics = context.measureText('ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz');
    const charWidth = Math.floor((Math.round(metrics.width) / 26 + 1) / 2);
    const ascent = metrics.fontBoundingBoxAscent;
    const charHeight = ascent !== undefined ? Math.ceil(ascent + metrics.fontBoundingBoxDescent) : 16;
    return {x: (du) => Math.round((du * charWidth * scale) / 4), y: (du) => Math.round((du * charHeight * scale) / 8)};
  }

  function newDialog(caption, className) {
    const dialog = document.createElement('dialog');
    dialog.className = 'window ' + className;
    const bar = document.createElement('div');
    bar.className = 'caption';
    const title = document.createElement('span');
    title.textContent = caption;
    const close = document.createElement('button');
    close.className = 'close';
    close.type = 'button';
    close.tabIndex = -1;
    close.setAttribute('aria-label', '×');
    close.textContent = '×';
    close.addEventListener('click', () => endDialog(dialog));
    bar.append(title, close);
    const body = document.createElement('div');
    body.className = 'body';
    dialog.append(bar, body);
    dialog.setAttribute('aria-label', caption);
    // Esc: the close box; Enter: the default button.
    dialog.addEventListener('cancel', (e) => {
      e.preventDefault();
      endDialog(dialog);
    });
    dialog.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' && !(e.target instanceof HTMLButtonElement)) {
        const button = dialog.querySelector('button.default');
        if (button) {
          e.preventDefault();
          button.click();
        }
      }
      e.stopPropagation();
    });
    return {dialog: dialog, body: body};
  }

  function showDialog(dialog) {
    releaseKeys();
    document.body.appendChild(dialog);
    state.dialogs.push(dialog);
    dialog.showModal();
    const button = dialog.querySelector('button.default') || dialog.querySelector('.body button');
    if (button) button.focus();
  }

  function endDialog(dialog) {
    const at = state.dialogs.indexOf(dialog);
    if (at < 0) return;
    state.dialogs.splice(at, 1);
    dialog.close();
    dialog.remove();
    if (state.dialogs.length === 0 && state.running) $('canvas').focus();
    wake();
  }

  function pictureElement(width, height, rgba) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    context.putImageData(new ImageData(rgba, width, height), 0, 0);
    return canvas;
  }

  // A dialog wider than the screen (a phone's) is drawn in a smaller font, its units with it.
  function beginDialog(caption, cx, cy, pointSize, face) {
    let font = pointSize + 'pt ' + fontFamily(face);
    let units = dialogUnits(font);
    const room = document.documentElement.clientWidth - 16;
    if (units.x(cx) > room) {
      const scale = room / units.x(cx);
      units = dialogUnits(font, scale);
      font = pointSize * scale + 'pt ' + fontFamily(face);
    }
    const made = newDialog(caption, 'template');
    made.body.style.font = font;
    made.body.style.width = units.x(cx) + 'px';
    made.body.style.height = units.y(cy) + 'px';
    building = {dialog: made.dialog, body: made.body, units: units};
  }

  function placeControl(element, x, y, cx, cy) {
    const u = building.units;
    element.style.left = u.x(x) + 'px';
    element.style.top = u.y(y) + 'px';
    if (cx !== undefined) {
      element.style.width = u.x(cx) + 'px';
      element.style.height = u.y(cy) + 'px';
    }
    building.body.appendChild(element);
  }

  function dialogIcon(x, y, width, height, rgba) {
    const picture = pictureElement(width, height, rgba);
    picture.className = 'icon';
    placeControl(picture, x, y);
  }

  function dialogText(x, y, cx, cy, text, noPrefix) {
    const element = document.createElement('div');
    element.className = 'text';
    if (noPrefix) element.textContent = text;
    else mnemonicText(element, text);
    placeControl(element, x, y, cx, cy);
  }

  function dialogButton(x, y, cx, cy, text, isDefault) {
    const button = document.createElement('button');
    button.type = 'button';
    if (isDefault) button.className = 'default';
    mnemonicText(button, text);
    const dialog = building.dialog;
    button.addEventListener('click', () => endDialog(dialog));
    placeControl(button, x, y, cx, cy);
  }

  function messageBox(text, caption, extra) {
    state.lastMessage = text;
    const made = newDialog(caption, 'message');
    const icon = document.createElement('div');
    icon.className = 'warning';
    icon.setAttribute('aria-hidden', 'true');
    const message = document.createElement('div');
    message.className = 'text';
    message.textContent = text;
    const row = document.createElement('div');
    row.className = 'row';
    row.append(icon, message);
    made.body.appendChild(row);
    if (extra) made.body.appendChild(extra);
    const buttons = document.createElement('div');
    buttons.className = 'buttons';
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.className = 'default';
    ok.textContent = 'OK';
    ok.addEventListener('click', () => endDialog(made.dialog));
    buttons.appendChild(ok);
    made.body.appendChild(buttons);
    showDialog(made.dialog);
  }

  // ---- Downloads, the clipboard, full screen ------------------------------------------------

  function download(name, blob) {
    const url = URL.createObjectURL(blob);
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  // The GL picture, rows bottom up, as a PNG: opaque, as the context's drawing buffer is.
  function savePicture(name, width, height, rgba) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    const image = context.createImageData(width, height);
    const row = width * 4;
    for (let y = 0; y < height; y++) {
      image.data.set(rgba.subarray((height - 1 - y) * row, (height - y) * row), y * row);
    }
    context.putImageData(image, 0, 0);
    canvas.toBlob((blob) => {
      if (blob) download(name, blob);
    }, 'image/png');
  }

  function linkBase() {
    let path = location.pathname;
    if (path.endsWith('/')) path += 'index.html';
    return location.origin + path;
  }

  async function deflate(bytes) {
    const stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate-raw'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  function notice(text) {
    const element = $('notice');
    element.textContent = text;
    element.hidden = false;
    clearTimeout(notice.timer);
    notice.timer = setTimeout(() => {
      element.hidden = true;
    }, 4000);
  }

  async function copyLink(text, copied, notCopied) {
    const link = linkBase() + '#s=' + toBase64Url(await deflate(text));
    try {
      await navigator.clipboard.writeText(link);
      notice(copied);
    } catch (e) {
      const field = document.createElement('textarea');
      field.className = 'link';
      field.readOnly = true;
      field.value = link;
      messageBox(notCopied, document.title, field);
      field.select();
    }
  }

  // ---- The end ----------------------------------------------------------------------------

  function stopEverything() {
    state.running = false;
    if (state.animationFrame) cancelAnimationFrame(state.animationFrame);
    state.animationFrame = 0;
    if (state.menu !== null) closeMenus();
    for (const dialog of state.dialogs.splice(0)) {
      dialog.close();
      dialog.remove();
    }
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    $('menubar').hidden = true;
    $('view').hidden = true;
  }

  // The page once the program has ended: what says so, and the button that starts it
  // again; a failure with the warning sign and no button.
  function showEnd(text, again) {
    const panel = $('ended');
    panel.replaceChildren();
    if (!again) {
      const sign = document.createElement('div');
      sign.className = 'warning';
      panel.appendChild(sign);
    }
    const message = document.createElement('p');
    message.textContent = text;
    panel.appendChild(message);
    if (again) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = again;
      button.addEventListener('click', () => location.reload());
      panel.appendChild(button);
      setTimeout(() => button.focus(), 0);
    }
    panel.hidden = false;
  }

  // The program has ended: the page that says so. A failure (a status other than 0, exit()
  // with one, or anything else thrown) shows what the last message box said.
  function ended(status, text, again) {
    if (api.ended) return;
    stopEverything();
    api.ended = true;
    api.failed = status !== 0;
    if (api.failed) showEnd(state.lastMessage || 'Aquabox', null);
    else showEnd(text, again);
  }

  // ---- window.aquabox.dumpState -----------------------------------------------------------

  async function dumpState() {
    if (!api.failed) {
      const error = _aquabox_dump_state();
      if (error) throw new Error(UTF8ToString(error));
    }
    const files = {};
    for (const name of FS.readdir(STATE_FOLDER)) {
      if (name.endsWith('.bin')) files[name] = FS.readFile(STATE_FOLDER + '/' + name);
    }
    return files;
  }

  // ---- Start-up ---------------------------------------------------------------------------

  function preferredLanguageIsJapanese() {
    const languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    for (const language of languages) {
      const primary = String(language).toLowerCase().split('-')[0];
      if (primary === 'ja') return true;
      if (primary === 'en') return false;
    }
    return false;
  }

  function start() {
    state.running = true;
    const canvas = $('canvas');
    window.addEventListener('keydown', onKeyDown);
    window.addEventListener('keyup', onKeyUp);
    window.addEventListener('blur', releaseKeys);
    window.addEventListener('focus', () => call(_aquabox_focus));
    document.addEventListener('visibilitychange', () => {
      if (document.hidden) releaseKeys();
      else wake();
    });
    document.addEventListener('fullscreenchange', () => placeCanvas());
    // A link opened in this tab changes the address's fragment alone: the page starts
    // again to play it.
    window.addEventListener('hashchange', () => {
      if (location.hash.startsWith('#s=')) location.reload();
    });
    canvas.addEventListener('pointerdown', onPointerDown);
    canvas.addEventListener('pointermove', onPointerMove);
    canvas.addEventListener('pointerup', onPointerUp);
    canvas.addEventListener('pointercancel', onPointerUp);
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    document.addEventListener('mousedown', (e) => {
      if (state.menu !== null && !$('menubar').contains(e.target)) closeMenus();
    });
    const chooser = $('chooser');
    chooser.addEventListener('change', () => {
      const file = chooser.files && chooser.files[0];
      chooser.value = '';
      if (file) playFile(file);
    });
    document.addEventListener('dragover', (e) => {
      if (e.dataTransfer && Array.from(e.dataTransfer.types).includes('Files')) e.preventDefault();
    });
    document.addEventListener('drop', (e) => {
      if (!e.dataTransfer || e.dataTransfer.files.length === 0) return;
      e.preventDefault();
      if (state.running && !busy()) playFile(e.dataTransfer.files[0]);
    });
    // Kept for visits without a network (sw.js), where the browser offers it.
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register(self.crossOriginIsolated ? 'sw.js?build=threads' : 'sw.js').catch(() => {});
    }
    area = sceneArea(measureView());
    watchSize();
    watchTouches();
    if (state.pending) {
      const text = state.pending;
      state.pending = null;
      play(text);
    }
    canvas.focus();
  }

  Module.preRun = Module.preRun || [];
  // Before main, with the module's memory in place: the scripts' limit is the program's.
  Module.preRun.push(() => {
    state.maxScriptBytes = HEAPU32[_aquabox_max_script_bytes >> 2];
    const reading = openedWith();
    if (reading === null) return;
    addRunDependency('aquabox-play');
    reading.then((text) => {
      state.pending = text;
      removeRunDependency('aquabox-play');
    });
  });

  return {
    preferredLanguageIsJapanese: preferredLanguageIsJapanese,
    start: start,
    title: (text) => {
      document.title = text;
    },
    icon: (width, height, rgba) => {
      const link = document.querySelector('link[rel="icon"]');
      if (link) link.href = pictureElement(width, height, rgba).toDataURL('image/png');
    },
    addPopup: addPopup,
    addItem: addItem,
    urlParameter: urlParameter,
    addGroup: addGroup,
    radioItem: radioItem,
    checkItem: checkItem,
    enableItem: enableItem,
    clientArea: () => {
      area = sceneArea(measureView());
      return area;
    },
    canvas: (width, height) => {
      const canvas = $('canvas');
      if (canvas.width === width && canvas.height === height) return;
      canvas.width = width;
      canvas.height = height;
      placeCanvas();
    },
    focus: () => $('canvas').focus(),
    beginDialog: beginDialog,
    dialogIcon: dialogIcon,
    dialogText: dialogText,
    dialogButton: dialogButton,
    showDialog: () => {
      const dialog = building.dialog;
      building = null;
      showDialog(dialog);
    },
    messageBox: (text, caption) => messageBox(text, caption, null),
    fullScreen: (on) => {
      if (on && !document.fullscreenElement) document.documentElement.requestFullscreen().catch(() => {});
      else if (!on && document.fullscreenElement) document.exitFullscreen().catch(() => {});
    },
    isFullScreen: () => document.fullscreenElement != null,
    savePicture: savePicture,
    download: (name, bytes) => download(name, new Blob([bytes], {type: 'text/plain'})),
    chooseFile: () => $('chooser').click(),
    copyLink: (bytes, copied, notCopied) => {
      copyLink(bytes, copied, notCopied);
    },
    presented: (frames) => {
      api.frame = frames;
    },
    ended: ended,
    wake: wake,
  };
})();
