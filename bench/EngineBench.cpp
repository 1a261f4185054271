// Frames of a board-sized batch of sprites on the headless context: building the batch's
// vertices, the one draw call and waiting for the GPU to finish.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ImageBatch.h"
#include "engine/scene/ImageNode.h"
#include "engine/scene/Screen.h"
#include "engine/stage/HeadlessSurface.h"
#include "engine/stage/Stage.h"

namespace {

using engine::Point;
using engine::Size;

const Size kFrame(720, 1280);

engine::HeadlessSurface* surface() {
    static std::unique_ptr<engine::HeadlessSurface> shared =
        engine::HeadlessSurface::create(kFrame);
    return shared.get();
}

// An opaque white texture, as the board's cell symbol is.
engine::Texture* whiteTexture() {
    const std::vector<uint8_t> pixels(4 * 4 * 4, 255);
    return engine::Texture::createWithImage(
        engine::Image::createWithRawData(pixels.data(), 4, 4, true));
}

// A square board of cells: each a tinted 1 × 1 cut of the white texture, as board cells are.
engine::Screen* boardScreen(int cells) {
    engine::Screen* screen = engine::Screen::create();
    engine::ImageBatch* batch = engine::ImageBatch::create(whiteTexture(), cells);
    const int side = static_cast<int>(std::ceil(std::sqrt(cells)));
    const float pitch = kFrame.width / side;
    for (int i = 0; i < cells; ++i) {
        engine::ImageNode* cell =
            engine::ImageNode::create(batch->getTexture(), engine::Rect(1, 1, 1, 1));
        cell->setAnchorPoint(Point());
        cell->setScale(pitch - 1);
        cell->setPosition(Point((i % side) * pitch, (i / side) * pitch));
        cell->setColor(i % 3 ? engine::Color3B(175, 86, 137) : engine::Color3B(255, 255, 255));
        batch->addChild(cell);
    }
    screen->addChild(batch);
    return screen;
}

void BM_BatchedSpritesFrame(benchmark::State& state) {
    if (!surface()) {
        state.SkipWithError("no headless EGL context");
        return;
    }
    engine::AutoreleasePool pool;
    engine::Stage& stage = engine::Stage::getInstance();
    stage.setSurface(surface());
    stage.setDesignResolutionSize(kFrame, engine::ResolutionPolicy::ShowAll);
    engine::RefPtr<engine::Screen> screen(boardScreen(static_cast<int>(state.range(0))));
    stage.runWithScreen(screen.get());
    stage.drawFrame();
    for (auto _ : state) {
        stage.drawFrame();
    }
    state.counters["drawCalls"] = stage.getDrawCallCount();
    state.counters["sprites"] = static_cast<double>(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    stage.end();
    stage.setSurface(nullptr);
}

BENCHMARK(BM_BatchedSpritesFrame)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
