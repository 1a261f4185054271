// A node that caches its drawing must show, frame by frame, exactly what it would show without
// the cache, while drawing its content only when something in it changed.
#include "engine/render/DrawingCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/DrawPrimitives.h"
#include "engine/scene/ImageBatch.h"
#include "engine/scene/ImageNode.h"
#include "engine/scene/SolidColorLayer.h"
#include "tests/support/stage/StageFixture.h"

namespace {

using engine::Color3B;
using engine::ImageBatch;
using engine::ImageNode;
using engine::Point;
using engine::Rect;
using engine::SceneNode;

// Counts its draws; what it draws, a square of its content size, follows its shade.
class CountingNode : public SceneNode {
public:
    static CountingNode* create() { return engine::createObject<CountingNode>(); }
    void draw() override {
        ++draws;
        const float s = static_cast<float>(shade) / 255;
        const Point corners[] = {Point(0, 0), Point(getContentSize().width, 0),
                                 Point(getContentSize().width, getContentSize().height),
                                 Point(0, getContentSize().height)};
        engine::drawSolidPoly(corners, 4, engine::Color4F(s, s, s, 1));
    }
    int draws = 0;
    int shade = 255;
};

// Two copies of one scene, 26 points wide at most, side by side in the 64 × 64 frame, the left
// drawn through a cache; every change is made to both, so each frame's halves must match.
class DrawingCacheTest : public testing_support::StageFixture {
protected:
    struct Scene {
        SceneNode* root = nullptr;
        ImageBatch* batch = nullptr;
        ImageNode* cells[4] = {};
        CountingNode* counter = nullptr;
        CountingNode* above = nullptr;
    };

    void SetUp() override {
        StageFixture::SetUp();
        for (int side = 0; side < 2; ++side) {
            scenes_[side] = build(side == 0, Point(side * 32.0f, 0));
        }
    }

    Scene build(bool cached, const Point& origin) {
        Scene scene;
        scene.root = SceneNode::create();
        scene.root->setPosition(origin);
        scene.root->setCachesDrawing(cached);
        screen()->addChild(scene.root);
        // A translucent layer under the cells, so blending into the cache is checked as well.
        scene.root->addChild(
            engine::SolidColorLayer::create(Color3B(0, 0, 255), 128, engine::Size(24, 8)), -3);
        scene.batch = ImageBatch::create("sym32.png", 4);
        scene.root->addChild(scene.batch, -2);
        for (int i = 0; i < 4; ++i) {
            ImageNode* cell = ImageNode::create(scene.batch->getTexture(), Rect(2, 2, 1, 1));
            cell->setAnchorPoint(Point());
            cell->setScale(6);
            cell->setPosition(Point(i * 6.0f, 8));
            cell->setColor(Color3B(static_cast<uint8_t>(60 * i), 200, 0));
            cell->setOpacity(i == 3 ? 100 : 255);
            scene.batch->addChild(cell);
            scene.cells[i] = cell;
        }
        scene.counter = CountingNode::create();
        scene.counter->setContentSize(engine::Size(8, 8));
        scene.counter->setPosition(Point(0, 20));
        scene.root->addChild(scene.counter, -1);
        scene.above = CountingNode::create();
        scene.above->setContentSize(engine::Size(4, 4));
        scene.above->setPosition(Point(20, 24));
        scene.root->addChild(scene.above, 1);
        return scene;
    }

    void change(const std::function<void(Scene&)>& apply) {
        apply(scenes_[0]);
        apply(scenes_[1]);
    }

    // The window's alpha is left out: a straight-alpha layer drawn directly leaves an alpha that
    // is not its "over" result (0.75 for half over opaque), the cache the right one (1).
    static bool sameColour(const engine::Pixel& a, const engine::Pixel& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    }

    // The frame's halves differ nowhere.
    void expectHalvesMatch(const std::string& after) {
        engine::RefPtr<engine::Image> frame = drawFrame();
        int differing = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 32; ++x) {
                differing += sameColour(pixel(*frame, x, y), pixel(*frame, x + 32, y)) ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0) << after;
    }

    Scene& cached() { return scenes_[0]; }

    Scene scenes_[2];
};

TEST_F(DrawingCacheTest, EveryKindOfChangeShowsAsWithoutTheCache) {
    expectHalvesMatch("first frame, the picture made");
    expectHalvesMatch("second frame, from the picture");
    expectHalvesMatch("third frame, still from the picture");
    const std::pair<const char*, std::function<void(Scene&)>> changes[] = {
        {"a colour", [](Scene& s) { s.cells[1]->setColor(Color3B(255, 0, 255)); }},
        {"an opacity", [](Scene& s) { s.cells[2]->setOpacity(30); }},
        {"hidden", [](Scene& s) { s.cells[0]->setVisible(false); }},
        {"moved", [](Scene& s) { s.cells[3]->setPosition(Point(4, 24)); }},
        {"scaled", [](Scene& s) { s.cells[2]->setScale(3); }},
        {"a texture cut", [](Scene& s) { s.cells[1]->setTextureRect(Rect(0, 0, 1, 1)); }},
        {"removed", [](Scene& s) { s.batch->removeChild(s.cells[1]); }},
        {"a child added",
         [](Scene& s) {
             ImageNode* extra = ImageNode::create(s.batch->getTexture(), Rect(2, 2, 1, 1));
             extra->setScale(6);
             extra->setPosition(Point(16, 30));
             s.batch->addChild(extra);
         }},
        {"the batch moved", [](Scene& s) { s.batch->setPosition(Point(2, 3)); }},
        {"an own drawing that says so",
         [](Scene& s) {
             s.counter->shade = 90;
             s.counter->setNeedsRedraw();
         }},
    };
    for (const auto& [what, apply] : changes) {
        change(apply);
        expectHalvesMatch(what);
        expectHalvesMatch(std::string(what) + ", a frame later");
    }
}

TEST_F(DrawingCacheTest, AStillViewRedrawsOnlyWhereSomethingChanged) {
    drawFrame();
    drawFrame();
    const int kept = cached().counter->draws;
    drawFrame();
    drawFrame();
    EXPECT_EQ(cached().counter->draws, kept) << "nothing changed, nothing drawn";

    change([](Scene& s) { s.above->setPosition(Point(22, 26)); });
    drawFrame();
    EXPECT_EQ(cached().counter->draws, kept) << "children from z-order 0 up are not cached";
    EXPECT_EQ(cached().above->draws, scenes_[1].above->draws);

    // The counter turns black without saying so: the picture keeps it white until something
    // next to it changes.
    cached().counter->shade = 0;
    change([](Scene& s) { s.cells[3]->setColor(Color3B(1, 2, 3)); });
    engine::RefPtr<engine::Image> frame = drawFrame();
    EXPECT_EQ(cached().counter->draws, kept + 1) << "the content, clipped to the cell";
    EXPECT_EQ(pixel(*frame, 4, 22), testing_support::kWhite);

    change([](Scene& s) { s.cells[0]->setPosition(Point(0, 18)); });
    frame = drawFrame();
    EXPECT_EQ(pixel(*frame, 4, 22), testing_support::kBlack) << "the cell moved under it";
    EXPECT_EQ(pixel(*frame, 4, 27), testing_support::kWhite) << "beyond the cell's margin";
}

// A node that says its drawing changed within a rectangle has only that part drawn again.
TEST_F(DrawingCacheTest, AChangeSaidToLieInARectangleRedrawsThatPart) {
    drawFrame();
    drawFrame();
    // The counter, at (0, 20) and 8 points wide, turns black; it says so for its left quarter.
    cached().counter->shade = 0;
    cached().counter->setNeedsRedrawInRect(Rect(0, 0, 2, 8));
    engine::RefPtr<engine::Image> frame = drawFrame();
    EXPECT_EQ(pixel(*frame, 1, 24), testing_support::kBlack) << "inside the rectangle";
    EXPECT_EQ(pixel(*frame, 6, 24), testing_support::kWhite) << "beyond the rectangle's margin";
    scenes_[1].counter->shade = 0;
    cached().counter->setNeedsRedrawInRect(Rect(0, 0, 8, 8));
    expectHalvesMatch("the whole square said to change");
}

TEST_F(DrawingCacheTest, AMovingViewIsDrawnDirectlyAndKeptOnceItStops) {
    drawFrame();
    drawFrame();
    for (int step = 1; step <= 3; ++step) {
        change([](Scene& s) { s.root->setPosition(s.root->getPosition() + Point(0, 1)); });
        const int before = cached().counter->draws;
        expectHalvesMatch("moving, step " + std::to_string(step));
        EXPECT_EQ(cached().counter->draws, before + 1);
    }
    expectHalvesMatch("still again: the picture is made");
    const int kept = cached().counter->draws;
    expectHalvesMatch("from the picture");
    EXPECT_EQ(cached().counter->draws, kept);
}

TEST_F(DrawingCacheTest, TurningTheCacheOffDrawsDirectlyAgain) {
    drawFrame();
    drawFrame();
    cached().root->setCachesDrawing(false);
    EXPECT_FALSE(cached().root->getCachesDrawing());
    const int before = cached().counter->draws;
    expectHalvesMatch("without the cache");
    EXPECT_EQ(cached().counter->draws, before + 1);
}

}  // namespace
