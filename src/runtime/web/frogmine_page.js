// The page around the game: the canvas it draws on, the finger, the sound, the clock, the saves, the
// screen and the install. The game calls Module.fm (web_backends.cpp); the page calls the game's exports
// (web_main.cpp).
'use strict';
(() => {
  const VIEW_W = 960, VIEW_H = 540, FRAME_MS = 1000 / 30, MAX_FRAMES_AT_ONCE = 2;
  const FONT_FILES = ['NanumSquareRoundEB', 'NanumSquareRoundB', 'NanumPen'];
  const RASTER_BYTES = 192 << 20;
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('game');
  const ctx = canvas.getContext('2d', {alpha: false});
  let view = {scale: 1, ox: 0, oy: 0, dpr: 1};  // where room (0, 0) lands on the canvas, and at what scale
  let game = null;      // the module once loaded
  let playing = false;
  let line = '';        // one line along the top of the view (a save that failed)
  const errors = [];    // what the game said on stderr
  // The frames shown: how many, when the last of them were, and the time spent drawing them (benchmarks).
  const shown = {count: 0, at: new Float64Array(1024), paintMs: 0};
  let paintStart = 0;

  // ---- the view

  // The canvas covers the viewport in device pixels (up to a ratio of 3); the game fits the view in it as the
  // desktop fits a window, and tells where (fm.setView).
  function resize() {
    const dpr = Math.min(window.devicePixelRatio || 1, 3);
    const w = Math.max(1, Math.round(innerWidth * dpr)), h = Math.max(1, Math.round(innerHeight * dpr));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    view.dpr = w / Math.max(innerWidth, 1);
    if (!game) return;
    game._frogmine_output(w, h);
    if (playing) game._frogmine_frames(0);
  }

  // ---- pictures, texts, rectangles

  const sprites = [];
  const rasters = new Map();  // pictures at the size they are drawn, the least recently drawn first
  let rasterBytes = 0;
  const fonts = {};
  const metrics = new Map();
  const rgb = (c) => `rgb(${c >> 16 & 255},${c >> 8 & 255},${c & 255})`;

  function picture(s, f) {
    let img = s.images[f];
    if (!img) {
      img = s.images[f] = new Image();
      img.decoding = 'async';
      img.src = 'assets/' + s.frames[f];
    }
    return img.complete && img.naturalWidth > 0 ? img : null;
  }

  const surface = (w, h, opaque) => {
    const c = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(w, h) : document.createElement('canvas');
    c.width = w;
    c.height = h;
    return [c, c.getContext('2d', {alpha: !opaque, willReadFrequently: true})];
  };

  // The box of a picture's pixels that are not clear, and whether none lets anything through.
  function coverage(g, w, h) {
    const px = new Uint32Array(g.getImageData(0, 0, w, h).data.buffer);
    let top = 0, bottom = h, left = w, right = 0, opaque = true;
    while (top < bottom && !px.subarray(top * w, top * w + w).some((p) => p)) ++top;
    while (bottom > top && !px.subarray((bottom - 1) * w, bottom * w).some((p) => p)) --bottom;
    for (let y = top; y < bottom; ++y) {
      const row = y * w;
      let x = 0;
      while (x < left && !px[row + x]) ++x;
      left = Math.min(left, x);
      let e = w;
      while (e > right && !px[row + e - 1]) --e;
      right = Math.max(right, e);
      if (opaque) for (let i = row; i < row + w; ++i) if (px[i] >>> 24 !== 255) { opaque = false; break; }
    }
    return {left, top, w: Math.max(right - left, 0), h: bottom - top, opaque: opaque && top === 0 && bottom === h};
  }

  // Keeps what draw(g) paints on a w × h surface, cut to the box where it is not clear, as a bitmap (drawn
  // without a copy each time) marked opaque where it is: the canvas then blends fewer pixels, or copies them.
  // (dx, dy) is where the kept box starts on the surface; the least recently drawn go past the budget.
  function keep(key, w, h, draw) {
    const [c, g] = surface(w, h, false);
    draw(g);
    const box = coverage(g, w, h);
    const r = {image: null, dx: box.left, dy: box.top, bytes: box.w * box.h * 4};
    if (box.w > 0 && box.h > 0) {
      const [kept, k] = surface(box.w, box.h, box.opaque);
      k.drawImage(c, box.left, box.top, box.w, box.h, 0, 0, box.w, box.h);
      r.image = kept.transferToImageBitmap ? kept.transferToImageBitmap() : kept;
    }
    r.key = key;
    rasters.set(key, r);
    rasterBytes += r.bytes;
    for (const old of rasters.values()) {
      if (rasterBytes <= RASTER_BYTES) break;
      drop(old);
    }
    return r;
  }

  // A kept bitmap's memory goes at once, not when the collector comes by.
  function drop(r) {
    rasterBytes -= r.bytes;
    if (r.image && r.image.close) r.image.close();
    rasters.delete(r.key);
  }

  function kept(key) {
    const r = rasters.get(key);
    if (r) {
      rasters.delete(key);
      rasters.set(key, r);
    }
    return r;
  }

  // The browser rasterises the SVG at exactly the drawn size, so it stays crisp at any pixel ratio.
  function raster(id, f, w, h, tint) {
    const key = `${id}:${f}:${w}x${h}:${tint}`;
    const r = kept(key);
    if (r) return r;
    const img = picture(sprites[id], f);
    if (!img) return null;
    return keep(key, w, h, (g) => {
      g.drawImage(img, 0, 0, w, h);
      if (tint !== 0xffffff) {
        g.globalCompositeOperation = 'multiply';
        g.fillStyle = rgb(tint);
        g.fillRect(0, 0, w, h);
        g.globalCompositeOperation = 'destination-in';
        g.drawImage(img, 0, 0, w, h);
      }
    });
  }

  // An upright raster u turned clockwise by `angle` degrees (in half-degree steps) about (ux, uy) and
  // mirrored as asked, kept once: a canvas without a GPU turns a picture many times slower than it copies
  // one, as the desktop's CPU painter found. (dx, dy) is then from the pivot to the kept box.
  function turned(key, u, ux, uy, sx, sy, angle) {
    const tkey = `${key}:${sx}${sy}:${angle}`;
    const r = kept(tkey);
    if (r) return r;
    const a = angle * Math.PI / 180, c = Math.cos(a), n = Math.sin(a);
    const m = [c * sx, n * sx, -n * sy, c * sy];
    const xs = [], ys = [];
    for (const [x, y] of [[0, 0], [1, 0], [0, 1], [1, 1]]) {
      const px = u.dx - ux + x * u.image.width, py = u.dy - uy + y * u.image.height;
      xs.push(m[0] * px + m[2] * py);
      ys.push(m[1] * px + m[3] * py);
    }
    const left = Math.floor(Math.min(...xs)), top = Math.floor(Math.min(...ys));
    const t = keep(tkey, Math.ceil(Math.max(...xs)) - left, Math.ceil(Math.max(...ys)) - top, (g) => {
      g.setTransform(...m, -left, -top);
      g.drawImage(u.image, u.dx - ux, u.dy - uy);
    });
    t.dx += left;
    t.dy += top;
    return t;
  }

  const [, measurer] = surface(1, 1, false);  // metrics are measured here, so the canvas keeps its font
  function fontMetrics(family, size) {
    const key = family + size;
    let m = metrics.get(key);
    if (!m) {
      measurer.font = `${size}px ${family}`;
      const t = measurer.measureText('가Ag');
      m = {ascent: t.fontBoundingBoxAscent, height: t.fontBoundingBoxAscent + t.fontBoundingBoxDescent};
      metrics.set(key, m);
    }
    return m;
  }

  // The line along the top of the view.
  function showLine() {
    const k = view.scale;
    ctx.globalAlpha = 0.85;
    ctx.fillStyle = '#2b2118';
    ctx.fillRect(Math.round(view.ox), Math.round(view.oy), Math.round(VIEW_W * k), Math.round(26 * k));
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#fff6e0';
    ctx.font = `${Math.round(18 * k)}px NanumSquareRoundB`;
    ctx.textBaseline = 'middle';
    ctx.fillText(line, Math.round(view.ox + 8 * k), Math.round(view.oy + 13 * k));
    ctx.textBaseline = 'alphabetic';
  }

  const fm = {
    addSprite(id, frames) {
      sprites[id] = {frames: frames ? frames.split('\n') : [], images: []};
    },
    addFont(name, files, size, outline) {
      const stems = files.split('\n').map((f) => f.replace(/\.ttf$/i, ''));
      fonts[name] = {family: stems.find((s) => FONT_FILES.includes(s)) || 'NanumSquareRoundB', size, outline};
    },
    begin() {
      paintStart = performance.now();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.globalCompositeOperation = 'source-over';
      ctx.fillStyle = '#000';
      ctx.fillRect(0, 0, canvas.width, canvas.height);
    },
    end() {
      if (line) showLine();
      const now = performance.now();
      shown.paintMs += now - paintStart;
      shown.at[shown.count++ % shown.at.length] = now;
    },
    setView(scale, ox, oy) {
      if (Math.abs(scale - view.scale) > 1e-9) for (const r of rasters.values()) drop(r);
      view = {...view, scale, ox, oy};
    },
    // What is played is cut at the view's edges; the surround is not.
    clip(on, x, y, w, h) {
      if (on) {
        ctx.save();
        ctx.beginPath();
        ctx.rect(x, y, w, h);
        ctx.clip();
      } else {
        ctx.restore();
      }
    },
    // A picture w × h device pixels with its top-left at (left, top); a turned one turns `clockwise` degrees
    // (half-degree steps) about its origin, (px, py) in the box as drawn, (ux, uy) in the unmirrored picture.
    sprite(id, frame, left, top, w, h, px, py, ux, uy, flipX, flipY, clockwise, alpha, tint, additive) {
      const s = sprites[id];
      if (!s || !s.frames.length) return;
      const f = Math.min(Math.max(frame, 0), s.frames.length - 1);
      const r = raster(id, f, w, h, tint);
      if (!r || !r.image) return;
      ctx.globalAlpha = Math.min(alpha, 1);
      ctx.globalCompositeOperation = additive ? 'lighter' : 'source-over';
      if (clockwise === 0 && !flipX && !flipY) {
        ctx.drawImage(r.image, left + r.dx, top + r.dy);
        return;
      }
      if (clockwise === 0) {
        ctx.setTransform(flipX ? -1 : 1, 0, 0, flipY ? -1 : 1, flipX ? left + w : left, flipY ? top + h : top);
        ctx.drawImage(r.image, r.dx, r.dy);
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        return;
      }
      const t = turned(r.key, r, ux, uy, flipX ? -1 : 1, flipY ? -1 : 1, clockwise);
      if (t.image) ctx.drawImage(t.image, Math.round(left + px) + t.dx, Math.round(top + py) + t.dy);
    },
    // A text's top-left at (x, y); one wider than its limit is set in the largest size that fits, lowered to
    // keep the middle line of the full size; a light text in an outlined face gets a warm dark outline.
    text(str, font, x, y, color, alpha, scale, maxWidth) {
      if (!str || alpha <= 0) return;
      const info = fonts[font] || {family: 'NanumSquareRoundB', size: 20, outline: 0};
      const k = view.scale;
      const size = Math.max(4, Math.round(info.size * scale * k));
      const limit = maxWidth > 0 ? Math.floor(maxWidth * k) : 0;
      let fitted = size;
      ctx.font = `${size}px ${info.family}`;
      let w = limit > 0 ? ctx.measureText(str).width : 0;
      while (limit > 0 && w > limit && fitted > 4) {
        fitted = Math.max(4, Math.min(fitted - 1, Math.floor(fitted * limit / Math.max(w, 1))));
        ctx.font = `${fitted}px ${info.family}`;
        w = ctx.measureText(str).width;
      }
      const full = fontMetrics(info.family, size), m = fontMetrics(info.family, fitted);
      const X = Math.round(view.ox + x * k);
      const Y = Math.round(view.oy + y * k) + Math.trunc((full.height - m.height) / 2) + m.ascent;
      ctx.globalAlpha = Math.min(alpha, 1);
      ctx.globalCompositeOperation = 'source-over';
      const light = (color >> 16 & 255) + (color >> 8 & 255) + (color & 255) > 3 * 96;
      if (info.outline && light) {
        ctx.lineWidth = 2 * Math.max(1, Math.round(size / 11));
        ctx.lineJoin = 'round';
        ctx.strokeStyle = 'rgb(43,33,24)';
        ctx.strokeText(str, X, Y);
      }
      ctx.fillStyle = rgb(color);
      ctx.fillText(str, X, Y);
    },
    rect(x, y, w, h, color, alpha, filled) {
      ctx.globalAlpha = Math.min(Math.max(alpha, 0), 1);
      ctx.globalCompositeOperation = 'source-over';
      ctx.fillStyle = rgb(color);
      if (filled) {
        ctx.fillRect(x, y, w, h);
      } else {
        ctx.fillRect(x, y, w, 1);
        ctx.fillRect(x, y + h - 1, w, 1);
        ctx.fillRect(x, y + 1, 1, h - 2);
        ctx.fillRect(x + w - 1, y + 1, 1, h - 2);
      }
    },
    keepPicture(path) {
      (window.frogmine.screenshots ||= {})[path] = canvas.toDataURL('image/png');
    },
    keepScreenOn() { wantAwake = true; stayAwake(); },
    showLine(text) { line = text; },
    addSound(name, file) { soundFiles[name] = file; },
    sound,
    saveRead(name) { return saves.get(name); },
    saveStage(name, bytes, first) { staged.push([name, bytes, !!first]); },
    saveCommit() { commit(); },
  };

  // ---- sound: silent until the first touch unlocks it, as browsers require

  const soundFiles = {}, buffers = {};
  let audio = null, pausedAll = false;
  const copies = [];

  function unlockSound() {
    if (audio) {
      if (audio.state === 'suspended' && !pausedAll && !document.hidden) audio.resume().catch(() => {});
      return;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context || !game) return;
    audio = new Context();
    // The module holds only each WAV file's head; its samples are the site's FLAC file of the same name.
    // A sound that cannot be read stays silent.
    for (const [name, file] of Object.entries(soundFiles)) {
      fetch(file.replace(/^\//, '').replace(/\.wav$/i, '.flac'))
        .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(r.status)))
        .then((bytes) => audio.decodeAudioData(bytes))
        .then((b) => { buffers[name] = b; }, () => {});
    }
  }

  function start(c, offset) {
    c.src = audio.createBufferSource();
    c.src.buffer = buffers[c.name];
    c.src.loop = c.loop;
    c.src.connect(audio.destination);
    c.src.onended = () => { if (!c.paused) copies.splice(copies.indexOf(c), 1); };
    c.offset = offset;
    c.started = audio.currentTime;
    c.src.start(0, offset);
  }

  function sound(op, name, loop) {
    if (!audio) return;
    if (op === 3 || op === 4) {
      pausedAll = op === 3;
      if (pausedAll) audio.suspend().catch(() => {});
      else if (!document.hidden) audio.resume().catch(() => {});
      return;
    }
    if (op === 0) {
      if (!buffers[name]) return;
      const c = {name, loop: !!loop, paused: false};
      copies.push(c);
      start(c, 0);
      return;
    }
    for (const c of copies.filter((c) => c.name === name)) {
      if (op === 1 && !c.paused) {
        c.paused = true;
        c.offset = (c.offset + audio.currentTime - c.started) % c.src.buffer.duration;
        c.src.stop();
      } else if (op === 2 && c.paused) {
        c.paused = false;
        start(c, c.offset);
      }
    }
  }

  // ---- saves in the page's database: read whole before the game starts, each frame's files in one
  // transaction; where room runs out the progress file goes alone and the rest waits

  const saves = new Map();
  const pending = new Map();
  let staged = [], db = null, writing = false, onlyFirst = false, retry = 0;
  const NO_ROOM = '저장 공간이 부족해서 진행 상황의 일부만 저장되고 있어요';
  const NO_SAVES = '이 브라우저에서는 진행 상황이 저장되지 않아요';

  function openSaves() {
    return new Promise((ok) => {
      let req;
      try { req = indexedDB.open('frogmine', 1); } catch (e) { ok(false); return; }
      req.onupgradeneeded = () => req.result.createObjectStore('files');
      req.onerror = (e) => { e.preventDefault(); ok(false); };
      req.onsuccess = () => {
        db = req.result;
        const cursor = db.transaction('files').objectStore('files').openCursor();
        cursor.onsuccess = () => {
          const c = cursor.result;
          if (!c) { ok(true); return; }
          saves.set(c.key, c.value);
          c.continue();
        };
        cursor.onerror = (e) => { e.preventDefault(); ok(true); };
      };
    }).then((opened) => {
      if (!opened) line = NO_SAVES;
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    });
  }

  function commit() {
    for (const [name, bytes, first] of staged) {
      saves.set(name, bytes);
      pending.delete(name);
      pending.set(name, {bytes, first});
    }
    staged = [];
    write();
  }

  function write() {
    if (writing || !db || !pending.size) return;
    const batch = [...pending].filter(([, f]) => !onlyFirst || f.first);
    if (!batch.length) return;
    batch.sort((a, b) => b[1].first - a[1].first);
    for (const [name] of batch) pending.delete(name);
    writing = true;
    let tx;
    try {
      tx = db.transaction('files', 'readwrite', {durability: 'strict'});
      const store = tx.objectStore('files');
      for (const [name, f] of batch) store.put(f.bytes, name);
    } catch (e) {
      failed(batch, e);
      return;
    }
    tx.oncomplete = () => {
      writing = false;
      if (!onlyFirst && line === NO_ROOM) line = '';
      // After a full disk, everything is tried again now and then.
      if (onlyFirst && ++retry % 30 === 0) onlyFirst = false;
      write();
    };
    tx.onerror = (e) => e.preventDefault();
    tx.onabort = () => failed(batch, tx.error);
  }

  function failed(batch, error) {
    writing = false;
    for (const [name, f] of batch) if (!pending.has(name)) pending.set(name, f);
    if (error && error.name === 'QuotaExceededError') {
      onlyFirst = true;
      line = NO_ROOM;
    }
    setTimeout(write, 1000);
  }

  // ---- the screen: kept on while shown, full screen and landscape on the first tap where allowed

  let wantAwake = false, awake = null;
  function stayAwake() {
    if (!wantAwake || awake || document.hidden || !navigator.wakeLock) return;
    navigator.wakeLock.request('screen').then((l) => {
      awake = l;
      l.addEventListener('release', () => { awake = null; });
    }, () => {});
  }

  let firstTap = true;
  function onFirstTap() {
    if (!firstTap) return;
    firstTap = false;
    const phone = matchMedia('(pointer: coarse)').matches;
    const root = document.documentElement;
    if (phone && root.requestFullscreen && !document.fullscreenElement) {
      root.requestFullscreen({navigationUI: 'hide'})
        .then(() => screen.orientation && screen.orientation.lock ? screen.orientation.lock('landscape') : null)
        .catch(() => {});
    }
  }

  // ---- the finger: the first one down is the game's touch until it lifts; mouse and pen the same

  let finger = null;
  function pointer(type, e) {
    e.preventDefault();
    if (playing) game._frogmine_pointer(type, e.clientX * view.dpr, e.clientY * view.dpr);
  }
  canvas.addEventListener('pointerdown', (e) => {
    onFirstTap();
    unlockSound();
    if (finger !== null) { e.preventDefault(); return; }
    finger = e.pointerId;
    try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* the pointer is already gone */ }
    pointer(0, e);
  });
  canvas.addEventListener('pointermove', (e) => { if (e.pointerId === finger) pointer(1, e); });
  const lift = (e) => {
    if (e.pointerId !== finger) return;
    finger = null;
    pointer(2, e);
  };
  canvas.addEventListener('pointerup', lift);
  canvas.addEventListener('pointercancel', lift);
  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart']) {
    document.addEventListener(type, (e) => e.preventDefault());
  }
  document.addEventListener('touchmove', (e) => e.preventDefault(), {passive: false});
  document.addEventListener('keydown', (e) => { if (e.key === 'Escape' && playing) game._frogmine_back(); });

  // ---- the clock: 30 game frames a second on the display's refresh; a hidden page stops, and comes back
  // without a burst of frames it owes

  let last = null, owed = 0;
  const upright = matchMedia('(orientation: portrait)');
  function tick(t) {
    requestAnimationFrame(tick);
    if (!playing || document.hidden || upright.matches) { last = null; return; }
    if (last === null) {
      last = t;
      owed = 1;
    } else {
      owed += (t - last) / FRAME_MS;
      last = t;
    }
    let n = Math.floor(owed);
    if (n > MAX_FRAMES_AT_ONCE) { n = 1; owed = 1; }
    owed -= n;
    if (n > 0) game._frogmine_frames(n);
  }

  document.addEventListener('visibilitychange', () => {
    if (!playing) return;
    if (document.hidden) {
      game._frogmine_save_now();
      if (audio) audio.suspend().catch(() => {});
    } else {
      last = null;
      if (audio && !pausedAll) audio.resume().catch(() => {});
      stayAwake();
    }
  });
  addEventListener('pagehide', () => { if (playing) game._frogmine_save_now(); });
  addEventListener('resize', resize);

  // ---- start

  function withText(text, call) {
    const n = game.lengthBytesUTF8(text) + 1;
    const p = game._malloc(n);
    game.stringToUTF8(text, p, n);
    try { return call(p); } finally { game._free(p); }
  }

  window.frogmine = {
    // The JSON text `dump WHAT` prints, from the game being played.
    dump(what) { return this.run('dump ' + what); },
    // Any one line of the driver between frames (tests: goto, set, press …); its dumps or "error: …".
    run(line) { return withText(line, (p) => game.UTF8ToString(game._frogmine_command(p))); },
    view: () => ({...view}),  // where the play area lies on the canvas (tests)
    // The frames shown so far, the times (performance.now) of the last 1024 and the time spent drawing them.
    shown: () => {
      const n = Math.min(shown.count, shown.at.length), at = [];
      for (let i = shown.count - n; i < shown.count; ++i) at.push(shown.at[i % shown.at.length]);
      return {count: shown.count, paintMs: shown.paintMs, at};
    },
    module: null,  // the game's module, for benchmarks linked into it
    ready: false,
  };

  const loadFonts = () => Promise.all(FONT_FILES.map((f) => new FontFace(f, `url(fonts/${f}.woff2) format('woff2')`).load()
    .then((face) => document.fonts.add(face), () => {})));

  async function runDriver() {
    document.body.classList.add('driver');
    resize();
    const out = document.getElementById('driver-out');
    try {
      const response = await fetch(params.get('script'));
      if (!response.ok) throw new Error(`cannot read script ${params.get('script')}: ${response.status}`);
      const script = await response.text();
      const seed = params.get('seed') || '1';
      const status = withText(seed, (s) => withText(script, (p) => game._frogmine_run_script(s, p)));
      const dumps = game.UTF8ToString(game._frogmine_dumps());
      // As the native run: status 2 refuses the script before it runs; 1 ran it with a command that failed,
      // said on stderr, which goes to #driver-err.
      if (status >= 2) throw new Error(errors.join('\n') || `the script ended with status ${status}`);
      out.textContent = dumps;
      document.getElementById('driver-err').textContent = errors.map((e) => e + '\n').join('');
      document.body.dataset.status = String(status);
      document.body.dataset.driver = 'done';
    } catch (e) {
      out.textContent = String(e.message || e);
      document.body.dataset.driver = 'error';
    }
  }

  async function play() {
    resize();
    await Promise.all([loadFonts(), openSaves()]);
    const seed = params.get('seed') || String(Date.now() % 4294967296);
    withText(seed, (s) => game._frogmine_play(s));
    playing = true;
    window.frogmine.ready = true;
    requestAnimationFrame(tick);
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    }
  }

  FrogmineModule({
    fm,
    print: (text) => console.log(text),
    printErr: (text) => { errors.push(text); },
  }).then((module) => {
    game = module;
    window.frogmine.module = module;
    return params.has('script') ? runDriver() : play();
  });
})();
