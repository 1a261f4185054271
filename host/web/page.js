// The page around the program: it reads the writable folder from IndexedDB and loads the fonts
// before the program starts, opens the puzzle of ?puzzle=N (0-based), runs the toolbar and the
// toasts, saves when the page is hidden, and offers tools and tests window.tessera:
//   ready    a Promise resolved after the first settled frame
//   state()  the object of `tessera run`'s state line
//   saved()  a Promise resolved once the progress so far is in IndexedDB
//   cellCentre(row, col), command(name), setting(key, value)
(function () {
    'use strict';

    var PROGRAM = 'tessera_core.js';
    var FONTS = [['fonts/Arial Narrow.ttf', 'normal'], ['fonts/Arial Narrow Bold.ttf', 'bold']];
    var FAMILY = 'Tessera Narrow';
    var DATA_FOLDER = '/data';
    // Set while a sync to IndexedDB runs: still set when the next page starts, the last one left
    // before its moves were safe.
    var SYNC_MARK = 'tessera-sync-running';
    var TOAST_SECONDS = 3;
    var SAVED_POLL_MILLIS = 50;
    var PALETTE_POLL_MILLIS = 500;

    var canvas = document.getElementById('board');
    var toolbar = document.getElementById('toolbar');
    var toasts = document.getElementById('toasts');
    var swatches = document.getElementById('swatches');
    var shownPalette = '';
    var lastSyncUnfinished = localStorage.getItem(SYNC_MARK) !== null;
    var syncsRunning = 0;
    var resolveReady;
    var ready = new Promise(function (resolve) { resolveReady = resolve; });

    function puzzleIndex() {
        var index = parseInt(new URLSearchParams(location.search).get('puzzle') || '0', 10);
        return index >= 0 ? index : 0;
    }

    function toast(text) {
        var element = document.createElement('div');
        element.className = 'toast';
        element.textContent = text;
        toasts.appendChild(element);
        setTimeout(function () { element.remove(); }, TOAST_SECONDS * 1000);
    }

    // The text in the program's memory for the length of the call.
    function withText(text, call) {
        var length = text.length * 4 + 1;
        var memory = Module._malloc(length);
        Module.stringToUTF8(text, memory, length);
        try {
            call(memory);
        } finally {
            Module._free(memory);
        }
    }

    function saved() {
        Module._tessera_web_save();
        return new Promise(function (resolve) {
            (function poll() {
                if (Module._tessera_web_is_saved()) {
                    resolve();
                } else {
                    setTimeout(poll, SAVED_POLL_MILLIS);
                }
            })();
        });
    }

    window.tessera = {
        ready: ready,
        state: function () { return JSON.parse(Module.UTF8ToString(Module._tessera_web_state())); },
        // A cell's centre on the page, in CSS pixels ([x, y]; negative row or column: a clue).
        cellCentre: function (row, col) {
            return JSON.parse(Module.UTF8ToString(Module._tessera_web_cell_centre(row, col)));
        },
        saved: saved,
        command: function (name) {
            withText(name, function (text) { Module._tessera_web_command(text); });
        },
        // The palette of the puzzle on show: 0xRRGGBB by colour id, 0 the background.
        palette: function () {
            return JSON.parse(Module.UTF8ToString(Module._tessera_web_palette()));
        },
        // A setting set and applied ("Settings-PrecisionCursor", false).
        setting: function (key, value) {
            withText(key, function (text) { Module._tessera_web_set_setting(text, value ? 1 : 0); });
        },
    };

    window.Module = {
        canvas: canvas,
        arguments: [String(puzzleIndex())],
        print: function (text) { console.log(text); },
        printErr: function (text) { console.error(text); },
        preRun: [function () {
            FS.mkdir(DATA_FOLDER);
            FS.mount(IDBFS, {}, DATA_FOLDER);
            addRunDependency('tessera-data');
            FS.syncfs(true, function (error) {
                if (error) {
                    console.error('tessera: the saved progress could not be read', error);
                }
                removeRunDependency('tessera-data');
            });
        }],
        postRun: [function () {
            setInterval(showSwatches, PALETTE_POLL_MILLIS);
        }],
        tesseraPage: {
            toast: toast,
            ready: function () { resolveReady(); },
            lastSyncUnfinished: function () { return lastSyncUnfinished; },
            syncStarted: function () {
                syncsRunning += 1;
                localStorage.setItem(SYNC_MARK, '1');
            },
            syncFinished: function (succeeded) {
                syncsRunning -= 1;
                if (succeeded && syncsRunning === 0) {
                    localStorage.removeItem(SYNC_MARK);
                }
            },
        },
    };

    // A colour button per painting colour, for puzzles with two or more.
    function showSwatches() {
        var palette = window.tessera.palette();
        var key = JSON.stringify(palette);
        if (key === shownPalette) {
            return;
        }
        shownPalette = key;
        swatches.textContent = '';
        for (var id = 1; palette.length > 2 && id < palette.length; ++id) {
            var button = document.createElement('button');
            button.className = 'swatch' + (id === 1 ? ' chosen' : '');
            button.dataset.command = 'colour ' + id;
            button.title = 'Colour ' + id;
            button.style.background = '#' + ('00000' + palette[id].toString(16)).slice(-6);
            swatches.appendChild(button);
        }
    }

    function choose(swatch) {
        Array.prototype.forEach.call(swatches.children, function (other) {
            other.classList.toggle('chosen', other === swatch);
        });
    }

    toolbar.addEventListener('click', function (event) {
        var button = event.target.closest('button');
        if (!button || !window.Module._tessera_web_command) {
            return;
        }
        var name = button.dataset.command;
        if (name === 'restart' && !window.confirm('Clear the board and start again?')) {
            return;
        }
        if (button.classList.contains('swatch')) {
            choose(button);
        }
        window.tessera.command(name);
    });
    canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
    document.addEventListener('visibilitychange', function () {
        if (!Module._tessera_web_page_hidden) {
            return;
        }
        if (document.visibilityState === 'hidden') {
            Module._tessera_web_page_hidden();
        } else {
            Module._tessera_web_page_shown();
        }
    });
    window.addEventListener('pagehide', function () {
        if (Module._tessera_web_page_hidden) {
            Module._tessera_web_page_hidden();
        }
    });

    // The host's pictures draw with these fonts: they are in before the first frame.
    Promise.all(FONTS.map(function (font) {
        var face = new FontFace(FAMILY, 'url("' + encodeURI(font[0]) + '")', {weight: font[1]});
        document.fonts.add(face);
        return face.load();
    })).catch(function (error) {
        console.error('tessera: a font did not load', error);
    }).then(function () {
        var script = document.createElement('script');
        script.src = PROGRAM;
        document.body.appendChild(script);
    });
})();
