// The web page's program: the page calls main once IDBFS is read and the fonts are loaded, with
// the index of the puzzle to open; the frame loop then runs on the page's animation frames. The
// functions below are what the page's script calls.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "host/web/WebPlayer.h"

namespace {

void tick() {
    WebPlayer::shared().tick();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tessera_web_state() {
    static std::string state;
    state = WebPlayer::shared().state();
    return state.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tessera_web_cell_centre(int row, int col) {
    static std::string centre;
    centre = WebPlayer::shared().cellCentre(row, col);
    return centre.c_str();
}

EMSCRIPTEN_KEEPALIVE void tessera_web_set_setting(const char* key, int value) {
    WebPlayer::shared().setSetting(key ? key : "", value != 0);
}

EMSCRIPTEN_KEEPALIVE void tessera_web_command(const char* name) {
    WebPlayer::shared().command(name ? name : "");
}

EMSCRIPTEN_KEEPALIVE const char* tessera_web_palette() {
    static std::string palette;
    palette = WebPlayer::shared().palette();
    return palette.c_str();
}

EMSCRIPTEN_KEEPALIVE void tessera_web_page_hidden() {
    WebPlayer::shared().pageHidden();
}

EMSCRIPTEN_KEEPALIVE void tessera_web_page_shown() {
    WebPlayer::shared().pageShown();
}

EMSCRIPTEN_KEEPALIVE void tessera_web_save() {
    WebPlayer::shared().save();
}

EMSCRIPTEN_KEEPALIVE int tessera_web_is_saved() {
    return WebPlayer::shared().isSaved() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tessera_web_sync_finished(int succeeded) {
    WebPlayer::shared().syncFinished(succeeded != 0);
}

}  // extern "C"

int main(int argc, char** argv) {
    const int puzzle = argc > 1 ? std::atoi(argv[1]) : 0;
    if (!WebPlayer::shared().start(puzzle)) {
        engine::log(engine::LogPriority::Error, "tessera", "the page cannot show a puzzle");
        return 1;
    }
    // On the page's animation frames; main returns and the runtime stays.
    emscripten_set_main_loop(tick, 0, false);
    return 0;
}
