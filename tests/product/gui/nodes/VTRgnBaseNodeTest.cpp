// The base node's hit test against its content rectangle, with expansion, in a scaled tree.
#include "product/gui/VTRgnBaseNode.h"

#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"

namespace {

using engine::Point;

struct HitCase {
    float expansion;
    Point local;
    bool hit;
};

// A 20 × 10 node at (100, 50) inside a parent scaled by 2 at (5, 5): local (x, y) lies at world
// (5 + 2 × (100 + x), 5 + 2 × (50 + y)).
TEST(VTRgnBaseNodeTest, HitTestCoversTheContentRectangleGrownOrShrunkByTheExpansion) {
    const HitCase cases[] = {
        {0, {0, 0}, true},       {0, {20, 10}, true},       {0, {10, 5}, true},
        {0, {-0.25f, 5}, false}, {0, {10, 10.25f}, false},  {-10, {-10, -10}, true},
        {-10, {30, 20}, true},   {-10, {-10.5f, 5}, false}, {-10, {10, 20.5f}, false},
        {3, {3, 3}, true},       {3, {2.5f, 5}, false},     {3, {17, 7}, true},
        {3, {17.5f, 5}, false},
    };
    engine::RefPtr<engine::SceneNode> parent(engine::SceneNode::create());
    parent->setPosition(Point(5, 5));
    parent->setScale(2);
    VTRgnBaseNode* node = VTRgnBaseNode::create();
    node->setContentSize(engine::Size(20, 10));
    node->setPosition(Point(100, 50));
    parent->addChild(node);
    EXPECT_EQ(node->getHitAreaExpansion(), 0);

    for (const HitCase& c : cases) {
        node->setHitAreaExpansion(c.expansion);
        const Point world(5 + 2 * (100 + c.local.x), 5 + 2 * (50 + c.local.y));
        EXPECT_EQ(node->hitTestWithWorldPos(world), c.hit)
            << "expansion " << c.expansion << " at local (" << c.local.x << ", " << c.local.y
            << ")";
    }
}

}  // namespace
