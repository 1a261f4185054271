// The renderer's entry points, called by the engine's renderer on its thread: `rendererInit`
// whenever its GL surface is created (the first start, and again after a lost context) and
// `rendererRotate` when the surface changes size.
#pragma once

#include <memory>

#include "engine/stage/Application.h"

void rendererInit(int width, int height);
void rendererRotate(int width, int height);

// The product's application object; the product defines it.
std::unique_ptr<engine::Application> createApplication();
// Ends the application: every screen leaves, the puzzle is released (the host is going away).
void destroyApplication();
