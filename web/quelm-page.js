// The page around the game: draws its screen, hands it keys, gives it the player's game files
// and keeps its saved games in the browser's storage (IndexedDB). Nothing is sent anywhere.
'use strict';

(function () {
  const COLUMNS = 80, ROWS = 25;
  const EXTENDED = 256;
  const GAME_EXTENSIONS = ['DA1', 'DA2', 'DA3', 'DA4', 'DA5', 'D$$', 'TTL', 'INS'];
  const SHARED_FILES = ['ORDERFRM.ZOV'];
  const SAVE_EXTENSION = '.$AV';
  // The game in progress, which the game keeps after every turn beside its saves (kept_game.h).
  const KEPT_GAME = 'KEPT.$KG';
  const ANNOUNCED_KEPT = 30;

  // Keys that type a command, by the key's name: their PC scan codes.
  const SCAN_CODES = {
    F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
    Home: 71, ArrowUp: 72, PageUp: 73, ArrowLeft: 75, ArrowRight: 77,
    End: 79, ArrowDown: 80, PageDown: 81, Insert: 82, Delete: 83,
    Undo: 22,  // the player's undo (Alt+U, the Undo button): the game takes it as /UNDO
  };
  const PLAIN_KEYS = { Enter: 13, Backspace: 8, Escape: 27 };  // Tab stays the browser's, to move between controls

  const $ = (id) => document.getElementById(id);
  const screenElement = $('screen');
  const announcer = $('announcer');
  const message = $('message');

  // ---- The key queue: typed keys wait here until the game reads them. ----
  const keys = { queue: [], waiter: null, timer: null, idle: [] };

  function pushKey(code) {
    keys.queue.push(code);
    if (keys.waiter) {
      const wake = keys.waiter;
      keys.waiter = null;
      wake();
    }
  }

  // The key code of a key event, or null for a key the game does not take.
  function keyCodeOf(event) {
    if (event.altKey && !event.ctrlKey && !event.metaKey && event.code === 'KeyU') return EXTENDED + SCAN_CODES.Undo;
    if (event.ctrlKey || event.metaKey || event.altKey) return null;
    if (event.key in SCAN_CODES) return EXTENDED + SCAN_CODES[event.key];
    if (event.key in PLAIN_KEYS) return PLAIN_KEYS[event.key];
    if (event.key.length === 1) {
      const code = event.key.charCodeAt(0);
      return code >= 32 && code < 127 ? code : null;
    }
    return null;
  }

  function takesKeysHere(target) {
    return target === document.body || target === screenElement || target === document.documentElement;
  }

  document.addEventListener('keydown', (event) => {
    if (!takesKeysHere(event.target)) return;
    const code = keyCodeOf(event);
    if (code === null) return;
    event.preventDefault();  // F1, F5, Backspace and the arrows are the game's here
    pushKey(code);
  });

  // ---- The screen: 25 rows of 80 characters, one element per row. ----
  let glyphs = [];
  const rowElements = [];
  for (let row = 0; row < ROWS; ++row) {
    const element = document.createElement('div');
    element.className = 'row';
    element.textContent = ' '.repeat(COLUMNS);
    screenElement.appendChild(element);
    rowElements.push(element);
  }
  const lastCursor = { row: -1, column: 0, shape: 0 };

  function classesOf(attribute) {
    let classes = 'f' + (attribute & 15) + ' b' + ((attribute >> 4) & 7);
    if (attribute & 0x80) classes += ' blink';
    return classes;
  }

  // Draws one row from the cells as runs of one colour; the cursor is a run of its own.
  function drawRow(cells, row, cursor) {
    const element = rowElements[row];
    element.textContent = '';
    let start = 0;
    while (start < COLUMNS) {
      const attribute = cells[row * COLUMNS + start] >> 8;
      const isCursor = cursor.row === row && cursor.shape !== 0 && start === cursor.column;
      let end = start + 1;
      if (!isCursor) {
        while (end < COLUMNS && cells[row * COLUMNS + end] >> 8 === attribute &&
               !(cursor.row === row && cursor.shape !== 0 && end === cursor.column)) ++end;
      }
      let text = '';
      for (let column = start; column < end; ++column) text += glyphs[cells[row * COLUMNS + column] & 0xFF];
      const span = document.createElement('span');
      span.className = classesOf(attribute) +
          (isCursor ? (cursor.shape === 1 ? ' cursor-block' : ' cursor-underline') : '');
      span.textContent = text;
      element.appendChild(span);
      start = end;
    }
  }

  function latin1(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 4096) text += String.fromCharCode(...bytes.subarray(i, i + 4096));
    return text;
  }

  function announce(text) {
    const readable = Array.from(text, (c) => {
      const code = c.charCodeAt(0);
      if (c === '\n') return '\n';
      return code < 32 ? '' : glyphs[code];
    }).join('').trim();
    if (!readable) return;
    const entry = document.createElement('p');
    entry.textContent = readable;
    announcer.appendChild(entry);
    while (announcer.childElementCount > ANNOUNCED_KEPT) announcer.firstElementChild.remove();
  }

  // ---- The files of a game, and its saved games and kept game in IndexedDB. ----
  const storage = {
    db: null,
    open() {
      if (this.db) return Promise.resolve(this.db);
      return new Promise((resolve, reject) => {
        const request = indexedDB.open('quelm', 1);
        request.onupgradeneeded = () => request.result.createObjectStore('saves', { keyPath: 'key' });
        request.onsuccess = () => resolve(this.db = request.result);
        request.onerror = () => reject(request.error);
      });
    },
    async transaction(mode, work) {
      const db = await this.open();
      return new Promise((resolve, reject) => {
        const tx = db.transaction('saves', mode);
        const result = work(tx.objectStore('saves'));
        tx.oncomplete = () => resolve(result.result !== undefined ? result.result : undefined);
        tx.onabort = tx.onerror = () => reject(tx.error || new Error('storage failed'));
      });
    },
    put(game, name, bytes) {
      return this.transaction('readwrite', (store) =>
        store.put({ key: game + '/' + name, game, name, bytes, saved: Date.now() }));
    },
    async list(game) {
      const all = await this.transaction('readonly', (store) => store.getAll());
      return all.filter((save) => save.game === game).sort((a, b) => (a.name < b.name ? -1 : 1));
    },
    remove(game, name) {
      return this.transaction('readwrite', (store) => store.delete(game + '/' + name));
    },
  };

  // The game in progress, kept after every line without the game waiting for it. One copy is
  // written at a time; lines typed meanwhile leave only their latest copy to write next, so a
  // quick typist costs the storage one write at a time and the newest game is always kept.
  const keeper = {
    writing: false,
    next: null,
    keep(game, bytes) {
      if (this.writing) {
        this.next = { game, bytes };
        return;
      }
      this.writing = true;
      storage.put(game, KEPT_GAME, bytes)
        .catch(() => showMessage('The browser\'s storage did not take the game in progress: closing the page would lose it.', true))
        .finally(() => {
          this.writing = false;
          const next = this.next;
          this.next = null;
          if (next) this.keep(next.game, next.bytes);
        });
    },
    // The kept game is being removed: a copy still to write must not bring it back. (One being
    // written now was begun first, and the storage finishes it before the removal.)
    forget() { this.next = null; },
  };

  // The wasm is compiled once, while the page loads, and instantiated afresh for every game.
  let compiledWasm = null;
  function compileWasm() {
    compiledWasm = compiledWasm || WebAssembly.compileStreaming(fetch('quelm.wasm'))
      .catch(async () => WebAssembly.compile(await (await fetch('quelm.wasm')).arrayBuffer()));
    return compiledWasm;
  }
  compileWasm();

  function instantiateWasm(imports, receiveInstance) {
    compileWasm()
      .then(async (module) => receiveInstance(await WebAssembly.instantiate(module, imports), module))
      .catch((error) => showMessage('QUELM could not start in this browser: ' + error, true));
    return {};
  }

  // ?seed=N seeds every game started on the page, as --seed does.
  const parameters = new URLSearchParams(location.search);
  const pageSeed = parameters.has('seed') ? Number(parameters.get('seed')) >>> 0 : undefined;

  // ---- One game at a time, each on a fresh instance of the compiled player. ----
  // `start` is what the game was started with, to start it afresh.
  const current = { module: null, game: null, start: null, printer: null, ended: false, generation: 0 };
  const timing = { started: 0, firstPrompt: 0, waited: 0, keyWaits: 0 };

  function baseName(fileName) {
    return fileName.replace(/^.*[\\/]/, '');
  }

  function showMessage(text, isError) {
    message.textContent = text;
    message.classList.toggle('error', !!isError);
  }

  // The page's side of the calls the game makes (page_bridge.h); each checks that its game is
  // still the current one, so a game left for another never draws again.
  function pageFor(generation) {
    const live = () => generation === current.generation;
    const module = () => current.module;
    return {
      render(cellsPointer, changedRows, cursorRow, cursorColumn, cursorShape, textPointer, textSize) {
        if (!live()) return;
        const heap = module().HEAPU8;
        const cells = new Uint16Array(heap.buffer, cellsPointer, COLUMNS * ROWS);
        const cursor = { row: cursorRow, column: cursorColumn, shape: cursorShape };
        if (lastCursor.row >= 0) changedRows |= 1 << lastCursor.row;
        changedRows |= 1 << cursorRow;
        for (let row = 0; row < ROWS; ++row) if (changedRows & (1 << row)) drawRow(cells, row, cursor);
        Object.assign(lastCursor, cursor);
        if (textSize > 0) announce(latin1(heap.subarray(textPointer, textPointer + textSize)));
      },
      takeKey() {
        return live() && keys.queue.length ? keys.queue.shift() : -1;
      },
      waitForKey() {
        if (!timing.firstPrompt) timing.firstPrompt = performance.now();
        ++timing.keyWaits;
        return new Promise((resolve) => {
          const next = () => {
            if (!live()) return;  // a game left behind waits for ever
            if (keys.queue.length) return resolve(keys.queue.shift());
            keys.waiter = next;
            for (const idle of keys.idle.splice(0)) idle();
          };
          next();
        });
      },
      wait(milliseconds) {
        const started = performance.now();
        return new Promise((resolve) => {
          const done = () => {
            clearTimeout(keys.timer);
            keys.timer = null;
            keys.waiter = null;
            timing.waited += performance.now() - started;
            resolve();
          };
          if (keys.queue.length) return done();
          keys.timer = setTimeout(done, milliseconds);
          keys.waiter = done;
        });
      },
      tone(hertz, milliseconds) {
        try {
          const audio = new (window.AudioContext || window.webkitAudioContext)();
          const oscillator = audio.createOscillator();
          oscillator.frequency.value = Math.max(20, Math.min(hertz, 20000));
          oscillator.connect(audio.destination);
          oscillator.start();
          oscillator.stop(audio.currentTime + Math.max(milliseconds, 100) / 1000);
          oscillator.onended = () => audio.close();
        } catch (error) { /* no sound here */ }
        return this.wait(milliseconds);
      },
      async storeFile(path, bytes) {
        if (!live()) return 2;  // a game left behind keeps nothing
        const name = baseName(path).toUpperCase();
        if (name === KEPT_GAME) {
          keeper.keep(current.game, bytes);
          return 0;
        }
        try {
          await storage.put(current.game, name, bytes);
          refreshSaves();
          return 0;
        } catch (error) {
          return error && error.name === 'QuotaExceededError' ? 1 : 2;
        }
      },
      async removeFile(path) {
        if (!live()) return;
        if (baseName(path).toUpperCase() === KEPT_GAME) keeper.forget();
        await storage.remove(current.game, baseName(path).toUpperCase()).catch(() => {});
      },
      appended(path, bytes) {
        if (!live()) return;
        const old = current.printer ? current.printer.bytes : new Uint8Array(0);
        const joined = new Uint8Array(old.length + bytes.length);
        joined.set(old);
        joined.set(bytes, old.length);
        current.printer = { name: baseName(path), bytes: joined };
        $('download-printer').disabled = false;
      },
      finished(exitCode, error) {
        if (!live()) return;
        current.ended = true;
        if (error) showMessage(error.trim(), true);
        else showMessage('The game has ended. Choose another game, or play this one again.');
        document.body.dataset.state = 'ended';
      },
    };
  }

  // The game in play is left for good: it waits for ever, and keeps and draws nothing more.
  function leaveGame() {
    ++current.generation;
    keys.queue.length = 0;
    keys.waiter = null;
    clearTimeout(keys.timer);
    keys.timer = null;
  }

  // Starts the game whose files are given (a map from file name to bytes); `name` is the file
  // name of its .DA1 without the extension.
  async function startGame(name, files, seed) {
    leaveGame();
    const generation = current.generation;
    Object.assign(timing, { started: performance.now(), firstPrompt: 0, waited: 0, keyWaits: 0 });
    document.body.dataset.state = 'starting';
    current.game = name.toUpperCase();
    current.start = { name, files: new Map(files), seed };
    current.printer = null;
    current.ended = false;
    $('download-printer').disabled = true;
    const module = await createQuelm({ page: pageFor(generation), instantiateWasm,
                                      print: console.log, printErr: console.error });
    if (generation !== current.generation) return;
    current.module = module;
    glyphs = Array.from(module.UTF8ToString(module._quelm_glyphs()));
    for (const save of await storage.list(current.game).catch(() => [])) files.set(save.name, save.bytes);
    for (const [fileName, bytes] of files) putFile(module, fileName, bytes);
    const game = { name, seed: seed === undefined ? Math.floor(Math.random() * 4294967296) : seed };
    showMessage('Playing ' + current.game + '. Type on the screen; F1 to F10 and the arrow keys type commands. ' +
                'The game is kept in this browser after every turn; "Start afresh" begins it anew.');
    $('start-afresh').disabled = false;
    document.body.dataset.state = 'playing';
    refreshSaves();
    screenElement.focus();
    try {
      module.callMain(['--seed', String(game.seed), name]);
    } catch (error) {
      showMessage('The game stopped: ' + error, true);
    }
  }

  function putFile(module, fileName, bytes) {
    const pathPointer = module._malloc(fileName.length * 4 + 1);
    const encoded = new TextEncoder().encode(fileName + '\0');
    module.HEAPU8.set(encoded, pathPointer);
    const dataPointer = module._malloc(Math.max(bytes.length, 1));
    module.HEAPU8.set(bytes, dataPointer);
    module._quelm_put_file(pathPointer, dataPointer, bytes.length);
    module._free(dataPointer);
    module._free(pathPointer);
  }

  // The game among the files: the base name of its .DA1, found in any case.
  function gameNameAmong(names) {
    const first = names.find((fileName) => /\.da1$/i.test(fileName));
    return first ? first.slice(0, -4) : null;
  }

  async function startFromFiles(fileList) {
    const files = new Map();
    for (const file of fileList) files.set(baseName(file.name), new Uint8Array(await file.arrayBuffer()));
    const name = gameNameAmong([...files.keys()]);
    if (!name) {
      showMessage('Those files hold no game: choose all of its files, GAME.DA1 among them.', true);
      return;
    }
    startGame(name, files, pageSeed);
  }

  // Fetches a game published beside the page (PATH/NAME): each of its files that is there, in
  // upper or lower case.
  async function startFromAddress(address, seed) {
    const slash = address.lastIndexOf('/');
    const directory = slash < 0 ? '' : address.slice(0, slash + 1);
    const name = address.slice(slash + 1);
    const wanted = GAME_EXTENSIONS.map((extension) => name + '.' + extension).concat(SHARED_FILES);
    // Only a game beside the page: an address on another site is not followed.
    const base = new URL(directory, location.href);
    if (base.origin !== location.origin) {
      showMessage('A game is played from beside this page only, not from ' + base.origin + '.', true);
      return;
    }
    const files = new Map();
    await Promise.all(wanted.map(async (fileName) => {
      for (const candidate of [fileName.toUpperCase(), fileName.toLowerCase(), fileName]) {
        try {
          const response = await fetch(new URL(encodeURIComponent(candidate), base));
          if (!response.ok) continue;
          files.set(fileName, new Uint8Array(await response.arrayBuffer()));
          return;
        } catch (error) { /* not there */ }
      }
    }));
    if (!files.size) {
      showMessage('No game was found at ' + address + '.', true);
      return;
    }
    startGame(name, files, seed);
  }

  // ---- Downloads, uploads and the saves panel. ----
  function download(fileName, bytes) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = fileName;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  async function refreshSaves() {
    const list = $('saves-list');
    list.textContent = '';
    if (!current.game) {
      $('saves-note').textContent = 'Start a game to see its saved games.';
      return;
    }
    const stored = await storage.list(current.game).catch(() => []);
    const saves = stored.filter((file) => file.name.endsWith(SAVE_EXTENSION));  // the kept game is none
    $('saves-note').textContent = saves.length ? 'The saved games of ' + current.game + ':'
                                               : current.game + ' has no saved games yet.';
    for (const save of saves) {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = 'Download ' + save.name;
      button.addEventListener('click', () => download(save.name, save.bytes));
      item.append(save.name + ' (' + new Date(save.saved).toLocaleString() + ') ', button);
      list.appendChild(item);
    }
  }

  async function uploadSave(file) {
    if (!current.game) {
      showMessage('Start the game first, then upload its saved game.', true);
      return;
    }
    const name = baseName(file.name).toUpperCase();
    if (!name.endsWith(SAVE_EXTENSION)) {
      showMessage('A saved game is a file named NAME' + SAVE_EXTENSION + '.', true);
      return;
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    await storage.put(current.game, name, bytes);
    if (current.module) putFile(current.module, name, bytes);
    showMessage(name + ' is ready to RESTORE.');
    refreshSaves();
  }

  // ---- Controls. ----
  $('play-demo').addEventListener('click', () => startFromAddress('demo/LANTERN', pageSeed));
  $('open-files').addEventListener('change', (event) => startFromFiles(event.target.files));
  $('open-folder').addEventListener('change', (event) => startFromFiles(event.target.files));
  $('upload-save').addEventListener('change', (event) => {
    if (event.target.files[0]) uploadSave(event.target.files[0]);
    event.target.value = '';
  });
  $('show-saves').addEventListener('click', (event) => {
    const panel = $('saves');
    panel.hidden = !panel.hidden;
    event.target.setAttribute('aria-expanded', String(!panel.hidden));
    if (!panel.hidden) refreshSaves();
  });
  // The kept game is forgotten, and the game started again with its own files and the saves.
  $('start-afresh').addEventListener('click', async () => {
    if (!current.start) return;
    const { name, files, seed } = current.start;
    leaveGame();
    keeper.forget();
    await storage.remove(name.toUpperCase(), KEPT_GAME).catch(() => {});
    startGame(name, new Map(files), seed);
  });
  $('download-printer').addEventListener('click', () => {
    if (current.printer) download(current.printer.name, current.printer.bytes);
  });
  for (const label of document.querySelectorAll('label.button')) {
    label.tabIndex = 0;
    label.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        $(label.htmlFor).click();
      }
    });
  }
  for (const button of document.querySelectorAll('#keys button')) {
    button.addEventListener('click', () => {
      const key = button.dataset.key;
      pushKey(key in SCAN_CODES ? EXTENDED + SCAN_CODES[key] : key.charCodeAt(0));
      screenElement.focus();
    });
  }
  $('typing-form').addEventListener('submit', (event) => {
    event.preventDefault();
    const field = $('typing');
    for (const c of field.value) {
      const code = c.charCodeAt(0);
      if (code >= 32 && code < 127) pushKey(code);
    }
    pushKey(13);
    field.value = '';
  });
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    screenElement.classList.add('dropping');
  });
  document.addEventListener('dragleave', () => screenElement.classList.remove('dropping'));
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    screenElement.classList.remove('dropping');
    if (event.dataTransfer.files.length) startFromFiles(event.dataTransfer.files);
  });

  // For tests and measurements: the game's state seen from outside.
  window.quelm = {
    timing,
    // True while the game waits for a key and none is typed.
    waitingForKey: () => !!keys.waiter && !keys.timer && keys.queue.length === 0 && !current.ended,
    waiting: () => (!!keys.waiter && keys.queue.length === 0) || current.ended,
    ended: () => current.ended,
    // True while a copy of the game in progress is still to reach the storage.
    keeping: () => keeper.writing || keeper.next !== null,
    screenText: () => rowElements.map((element) => element.textContent),
    // Types a line and resolves once the game waits for the next key (for measurements).
    typeLine(text) {
      return new Promise((resolve) => {
        keys.idle.push(resolve);
        for (const c of text) pushKey(c.charCodeAt(0));
        pushKey(13);
      });
    },
    wasmBytes: () => (current.module ? current.module.HEAPU8.length : 0),
  };

  if (parameters.has('game')) startFromAddress(parameters.get('game'), pageSeed);
})();
