// A running stage on the shared headless context, with a virtual clock: tests build a scene
// under screen(), draw frames and read their pixels back.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/core/Clock.h"
#include "engine/scene/Screen.h"
#include "engine/stage/Stage.h"
#include "tests/support/stage/HeadlessContext.h"

namespace testing_support {

class StageFixture : public ::testing::Test {
protected:
    explicit StageFixture(engine::Size frame = engine::Size(64, 64)) : frameSize_(frame) {}

    void SetUp() override {
        ASSERT_NE(HeadlessContext::surface(), nullptr);
        engine::Clock::install(&clock_);
        HeadlessContext::surface()->setFrameSize(frameSize_);
        stage().setSurface(HeadlessContext::surface());
        stage().setDesignResolutionSize(frameSize_, engine::ResolutionPolicy::ExactFit);
        stage().setContentScaleFactor(1);
        screen_.reset(engine::Screen::create());
        stage().runWithScreen(screen_.get());
    }

    void TearDown() override {
        stage().end();
        stage().setSurface(nullptr);
        engine::Clock::install(nullptr);
    }

    static engine::Stage& stage() { return engine::Stage::getInstance(); }
    engine::Screen* screen() const { return screen_.get(); }

    // Draws one frame after the clock moved on by seconds, and reads it back.
    engine::RefPtr<engine::Image> drawFrame(double seconds = 0) {
        clock_.advance(seconds);
        stage().drawFrame();
        return HeadlessContext::readFrame();
    }
    engine::Pixel pixel(const engine::Image& frame, int x, int y) const {
        return pixelAt(frame, x, y);
    }

    engine::VirtualClock clock_{1000};

private:
    engine::Size frameSize_;
    engine::RefPtr<engine::Screen> screen_;
};

}  // namespace testing_support
