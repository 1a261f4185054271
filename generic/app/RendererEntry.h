// The renderer's entry points, called by the engine's renderer on its thread: `rendererInit`
// whenever its GL surface is created (the first start, and again after a lost context) and
// `rendererRotate` when the surface changes size.
#pragma once

#include <functional>
#include <memory>

#include "engine/stage/Application.h"

void rendererInit(int width, int height);
void rendererRotate(int width, int height);

// Makes the product's application object. The product installs its maker before the renderer
// first starts, so that this level needs nothing of the product's.
using ApplicationFactory = std::function<std::unique_ptr<engine::Application>()>;
void setApplicationFactory(ApplicationFactory factory);
// The product's application object, made by the installed maker; null without one.
std::unique_ptr<engine::Application> createApplication();
// Ends the application: every screen leaves, the puzzle is released (the host is going away).
void destroyApplication();
