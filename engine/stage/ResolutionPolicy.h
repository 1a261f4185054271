// How the design resolution is fitted to the frame: stretched on both axes, scaled to cover the
// frame (cropping the overflow), or scaled to fit inside it (bordered).
#pragma once

namespace engine {

enum class ResolutionPolicy { ExactFit = 0, NoBorder = 1, ShowAll = 2 };

}  // namespace engine
