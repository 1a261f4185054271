// The region board on screen for the view-state target: a headless GL surface of a phone window,
// set up once per process, and per input a screen holding a new VTRgnGuiBoard of the main
// puzzle, drawn until it is laid out (which reads "gui.xml") and taken down as the application
// takes it down.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Screen.h"
#include "product/gui/VTRgnGuiBoard.h"

namespace fuzzing {

class FuzzBoardScreen {
public:
    FuzzBoardScreen();
    ~FuzzBoardScreen();
    FuzzBoardScreen(const FuzzBoardScreen&) = delete;
    FuzzBoardScreen& operator=(const FuzzBoardScreen&) = delete;

    VTRgnGuiBoard* board() const { return board_.get(); }
    // Frames, each one animation interval after the last.
    void frames(int count) const;

private:
    engine::RefPtr<engine::Screen> screen_;
    engine::RefPtr<VTRgnGuiBoard> board_;
};

}  // namespace fuzzing
