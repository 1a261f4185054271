// The product on the page, as a device host drives it: the canvas's surface, the web host, the
// bundled volume installed in the writable folder, the renderer started on the puzzle the page
// names; touches, mouse and wheel from the canvas; a frame on each animation frame of the page
// that needs one; the progress saved a moment after each change and when the page is hidden,
// then synced to IndexedDB. The page's toolbar, state() and ready go through here.
#pragma once

#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/stage/WebSurface.h"
#include "host/shared/MouseFingers.h"
#include "host/shared/PuzzleVolume.h"
#include "host/web/WebStorage.h"

class WebHostServices;

class WebPlayer {
public:
    static constexpr const char* kCanvas = "#board";
    static constexpr const char* kPuzzlesFolder = "/puzzles";

    static WebPlayer& shared();

    // The puzzle of the volume at the index (the first when out of range); false (logged) when
    // the page cannot show it.
    bool start(int puzzleIndex);
    // One animation frame of the page.
    void tick();

    // The toolbar: undo, redo, check, restart, prev, next, and "colour K" for palette colour K.
    void command(std::string_view name);
    // The state object of `tessera run`'s state line, as JSON text.
    std::string state() const;
    // The centre of a cell on the page, in CSS pixels from the canvas's top left, as JSON ([x, y],
    // or null without a board).
    std::string cellCentre(int row, int col) const;
    // The palette of the puzzle on show, 0xRRGGBB by colour id (0 the background), as JSON.
    std::string palette() const;
    // A setting set and applied, as the host's settings screen does ("Settings-ShowErrors").
    void setSetting(std::string_view key, bool value);
    void pageHidden();
    void pageShown();
    // Writes the progress now and syncs it; isSaved tells when it is safe. The page does so a
    // moment after each change.
    void save();
    bool isSaved() const { return storage_.isSynced(); }
    void syncFinished(bool succeeded) { storage_.finished(succeeded); }

private:
    WebPlayer() = default;
    void listenToInput();
    void onHostEvent(const std::string& event, int code);
    void performHostActions();
    void switchPuzzle(int index);
    void followPage();
    void autosave();
    void announceWhenSettled();
    engine::Point windowPoint(long cssX, long cssY) const;

    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* player);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* player);
    static EM_BOOL onWheel(int type, const EmscriptenWheelEvent* event, void* player);
    static EM_BOOL onContextLost(int type, const void* reserved, void* player);
    static EM_BOOL onContextRestored(int type, const void* reserved, void* player);

    std::unique_ptr<engine::WebSurface> surface_;
    WebHostServices* host_ = nullptr;
    PuzzleVolume volume_;
    WebStorage storage_;
    MouseFingers fingers_;
    int puzzleIndex_ = 0;
    std::vector<std::string> pendingActions_;
    bool loaded_ = false;
    bool announced_ = false;
    // The browser took the WebGL context away; nothing is drawn until it gives it back.
    bool contextLost_ = false;
    double lastSave_ = 0;
};
