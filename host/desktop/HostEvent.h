// A callback of the system to its host, as the desktop host reports it: "puzzleChanged" with its
// code, "exit", "prev", "next", "cursorTip", "toast" with its text.
#pragma once

#include <optional>
#include <string>

struct HostEvent {
    std::string name;
    std::optional<int> code;
    std::optional<std::string> text;
};
