/*
 * Maintains a tree of nodes with their placement, running state, timers and actions, and draws it.
 * A parent holds a reference to each child, and the child holds a plain pointer back that is
 * cleared when the parent lets go. Entering, leaving and cleanup pass down the tree, while touch
 * layer counts and redraw reports pass up it. visit draws a node between its children below
 * z-order 0 and the others, and reportRedraw tells the drawing caches above which part of their
 * content is stale.
 */
#include "engine/scene/SceneNode.h"

#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/ActionManager.h"
#include "engine/render/DrawingCache.h"
#include "engine/render/RenderState.h"
#include "engine/scene/SceneChange.h"

namespace engine {

namespace {

// Numbers grow across all nodes, so siblings of equal z-order sort by when they were added or last
// reordered.
unsigned long nextArrival() {
    static unsigned long arrival = 0;
    return ++arrival;
}

}  // namespace

SceneNode* SceneNode::create() {
    return createObject<SceneNode>();
}

SceneNode::~SceneNode() {
    // Runs after the action manager let go of this node (it retains running targets), so only
    // timers can still name it.
    Scheduler::shared().unscheduleAllForTarget(this);
    for (SceneNode* child : children_) {
        // A child retained elsewhere outlives this node and must not keep a pointer to it.
        child->parent_ = nullptr;
        child->release();
    }
}

void SceneNode::addChild(SceneNode* child) {
    addChild(child, child ? child->zOrder_ : 0);
}

void SceneNode::addChild(SceneNode* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : kInvalidTag);
}

void SceneNode::addChild(SceneNode* child, int zOrder, int tag) {
    // A child that already has a parent is left where it is, not moved; it has to be removed from
    // there first.
    if (!child || child->parent_ || child == this) {
        return;
    }
    insertChild(child, zOrder);
    child->tag_ = tag;
    child->parent_ = this;
    // Needs the parent set, since the report climbs through it to the caches above.
    child->reportRedraw();
    // The child enters last, when it is fully linked. Under a parent that is not running it waits
    // for the parent's own onEnter.
    if (running_) {
        child->onEnter();
    }
}

void SceneNode::insertChild(SceneNode* child, int zOrder) {
    // Balanced by the release in detachChild or in the destructor.
    child->retain();
    child->zOrder_ = zOrder;
    child->arrival_ = nextArrival();
    // Arrivals only grow: a child whose z-order is not below the last one's keeps the order, so
    // a batch filled cell by cell is never sorted.
    if (!children_.empty() && zOrder < children_.back()->zOrder_) {
        childrenUnsorted_ = true;
    }
    children_.push_back(child);
    addTouchLayers(static_cast<int>(child->touchLayerCount_));
    childListChanged();
}

void SceneNode::removeChild(SceneNode* child, bool cleanup) {
    if (!child || child->parent_ != this) {
        return;
    }
    detachChild(child, cleanup);
}

void SceneNode::detachChild(SceneNode* child, bool cleanup) {
    // Reported while the child is still linked, because the area it leaves is worked out through
    // its parents.
    child->reportRedraw();
    if (running_) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    children_.erase(std::find(children_.begin(), children_.end(), child));
    addTouchLayers(-static_cast<int>(child->touchLayerCount_));
    child->parent_ = nullptr;
    // This may destroy the child, so everything that reads it comes before.
    child->release();
    childListChanged();
}

// Runs when children_ and the touch layer counts are already up to date, so the hook sees the new
// list. When a child is being added, its parent pointer is not set yet at this point.
void SceneNode::childListChanged() {
    SceneChange::report();
    onChildListChanged();
    if (parent_) {
        parent_->onChildChanged(*this);
    }
}

// Keeps the counts of this node and its ancestors in step with the subtree: a child that brings 2
// raises each of them by 2, and its removal lowers them by 2.
void SceneNode::addTouchLayers(int delta) {
    if (delta == 0) {
        return;
    }
    for (SceneNode* node = this; node; node = node->parent_) {
        node->touchLayerCount_ =
            static_cast<unsigned>(static_cast<int>(node->touchLayerCount_) + delta);
    }
}

void SceneNode::removeChildByTag(int tag, bool cleanup) {
    if (SceneNode* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void SceneNode::removeAllChildren(bool cleanup) {
    while (!children_.empty()) {
        // Taking the last child means that erasing it shifts no others.
        detachChild(children_.back(), cleanup);
    }
}

void SceneNode::removeFromParent(bool cleanup) {
    if (parent_) {
        parent_->removeChild(this, cleanup);
    }
}

void SceneNode::reorderChild(SceneNode* child, int zOrder) {
    if (!child || child->parent_ != this) {
        return;
    }
    // Reported before and after the change, because only children below z-order 0 are part of this
    // node's cache: going from -1 to 1 is noticed by the first report, going from 1 to -1 by the
    // second.
    child->reportRedraw();
    child->zOrder_ = zOrder;
    // A new arrival number puts the child after its siblings of the same z-order, even when its
    // own z-order does not change.
    child->arrival_ = nextArrival();
    childrenUnsorted_ = true;
    child->reportRedraw();
    onChildListChanged();
}

void SceneNode::setZOrder(int zOrder) {
    if (parent_) {
        parent_->reorderChild(this, zOrder);
    } else {
        // Without a parent there is nothing to sort; addChild uses the value later unless it is
        // given another.
        zOrder_ = zOrder;
    }
}

SceneNode* SceneNode::getChildByTag(int tag) const {
    // The invalid tag finds nothing, even if a child carries it. Where several children share a
    // valid tag, the first in drawing order is returned.
    if (tag == kInvalidTag) {
        return nullptr;
    }
    for (SceneNode* child : getChildren()) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

// Sorts on demand, so a run of changes costs one sort. The result refers to the live vector: a
// caller whose loop may add or remove children has to walk a copy, as onEnter does.
const std::vector<SceneNode*>& SceneNode::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

void SceneNode::sortChildrenIfNeeded() const {
    if (!childrenUnsorted_) {
        return;
    }
    // std::sort does not keep equal elements in order, so the arrival number decides between equal
    // z-orders.
    std::sort(children_.begin(), children_.end(), [](const SceneNode* a, const SceneNode* b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
    childrenUnsorted_ = false;
}

void SceneNode::fillWindow() {
    // With the anchor ignored, the position places the node's origin, so at position 0, 0 the node
    // covers the window.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(RenderState::shared().getWinSize());
}

void SceneNode::setPosition(const Point& position) {
    changePlacement(position_, position);
}

void SceneNode::setAnchorPoint(const Point& anchor) {
    changePlacement(anchorPoint_, anchor);
}

Point SceneNode::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void SceneNode::setContentSize(const Size& size) {
    changePlacement(contentSize_, size);
}

void SceneNode::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void SceneNode::setScaleX(float scale) {
    changePlacement(scaleX_, scale);
}

void SceneNode::setScaleY(float scale) {
    changePlacement(scaleY_, scale);
}

void SceneNode::setVisible(bool visible) {
    changeLook(visible_, visible);
}

void SceneNode::setIgnoreAnchorPointForPosition(bool ignore) {
    changePlacement(ignoreAnchorPointForPosition_, ignore);
}

void SceneNode::setColor(const Color3B& color) {
    changeLook(color_, color);
}

void SceneNode::setOpacity(uint8_t opacity) {
    changeLook(opacity_, opacity);
}

AffineTransform SceneNode::nodeToParentTransform() const {
    // Scale about the anchor point, then move the anchor (or the origin) to the position.
    const Point anchor = ignoreAnchorPointForPosition_ ? Point() : getAnchorPointInPoints();
    AffineTransform transform = AffineTransform::scaling(scaleX_, scaleY_);
    // With width 100, anchor 0.5, scale 2 and position 200 this gives 200 - 50 * 2 = 100, so the
    // node spans 100 to 300, centred on its position. With the anchor ignored it would start at
    // 200.
    transform.tx = position_.x - anchor.x * scaleX_;
    transform.ty = position_.y - anchor.y * scaleY_;
    return transform;
}

AffineTransform SceneNode::parentToNodeTransform() const {
    return nodeToParentTransform().inverted();
}

AffineTransform SceneNode::nodeToWorldTransform() const {
    AffineTransform transform = nodeToParentTransform();
    for (const SceneNode* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        // Transforms combine from the inside out: the node's own comes first, then its parent's,
        // up to the root.
        transform = transform.then(ancestor->nodeToParentTransform());
    }
    return transform;
}

AffineTransform SceneNode::worldToNodeTransform() const {
    return nodeToWorldTransform().inverted();
}

Point SceneNode::convertToNodeSpace(const Point& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Point SceneNode::convertToWorldSpace(const Point& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Rect SceneNode::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(Point(), contentSize_));
}

void SceneNode::onEnter() {
    // Set before the children enter, so that a child added or an action run on this node meanwhile
    // is treated as belonging to a running node.
    running_ = true;
    // Walks a copy, since an onEnter override may change the list. A child added during the loop
    // enters through addChild and, not being in the copy, does not enter twice.
    for (SceneNode* child : std::vector<SceneNode*>(getChildren())) {
        child->onEnter();
    }
    resumeSchedulerAndActions();
}

void SceneNode::onExit() {
    pauseSchedulerAndActions();
    running_ = false;
    for (SceneNode* child : std::vector<SceneNode*>(getChildren())) {
        child->onExit();
    }
}

// Drops the actions and timers of the whole subtree, where onExit only pauses them. A node removed
// without cleanup can therefore pick them up again when it is added back.
void SceneNode::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (SceneNode* child : std::vector<SceneNode*>(getChildren())) {
        child->cleanup();
    }
}

void SceneNode::pauseSchedulerAndActions() {
    Scheduler::shared().pauseTarget(this);
    ActionManager::shared().pauseTarget(this);
}

void SceneNode::resumeSchedulerAndActions() {
    Scheduler::shared().resumeTarget(this);
    ActionManager::shared().resumeTarget(this);
}

Action* SceneNode::runAction(Action* action) {
    // On a node that is not running the action is added paused, and onEnter resumes it.
    ActionManager::shared().addAction(action, this, !running_);
    return action;
}

void SceneNode::stopAllActions() {
    ActionManager::shared().removeAllActionsFromTarget(this);
}

void SceneNode::stopAction(Action* action) {
    ActionManager::shared().removeAction(action);
}

void SceneNode::stopActionByTag(int tag) {
    ActionManager::shared().removeActionByTag(tag, this);
}

Action* SceneNode::getActionByTag(int tag) const {
    return ActionManager::shared().getActionByTag(tag, this);
}

size_t SceneNode::getNumberOfRunningActions() const {
    return ActionManager::shared().getNumberOfRunningActionsInTarget(this);
}

void SceneNode::scheduleUpdate() {
    // The timer holds a plain pointer to this node, which is why the destructor unschedules it.
    Scheduler::shared().scheduleUpdate(
        this, [this](float dt) { update(dt); }, 0, !running_);
}

void SceneNode::unscheduleUpdate() {
    Scheduler::shared().unscheduleUpdate(this);
}

void SceneNode::unscheduleAllSelectors() {
    Scheduler::shared().unscheduleAllForTarget(this);
}

void SceneNode::visit() {
    if (!visible_) {
        return;
    }
    RenderState& state = RenderState::shared();
    state.pushMatrix();
    state.multiplyMatrix(nodeToParentTransform());
    const auto& children = getChildren();
    // The children are sorted, so this one position splits those drawn below the node from those
    // drawn above it. It points into the live vector, so drawing must not change this node's
    // children.
    auto firstAbove = std::find_if(children.begin(), children.end(),
                                   [](const SceneNode* child) { return child->zOrder_ >= 0; });
    const auto drawBelow = [&] {
        for (auto child = children.begin(); child != firstAbove; ++child) {
            (*child)->visit();
        }
        draw();
    };
    // The cache covers the children below and the node's own drawing; the children above are
    // visited directly on each pass.
    if (drawingCache_) {
        drawingCache_->draw(drawBelow);
    } else {
        drawBelow();
    }
    for (auto child = firstAbove; child != children.end(); ++child) {
        (*child)->visit();
    }
    state.popMatrix();
}

void SceneNode::setCachesDrawing(bool caches) {
    // Asking for the present state again keeps the existing cache and its content.
    if (caches == getCachesDrawing()) {
        return;
    }
    drawingCache_ = caches ? std::make_unique<DrawingCache>() : nullptr;
}

void SceneNode::setNeedsRedraw() {
    // reportRedraw begins with the parent, so the node's own cache is handled here.
    if (drawingCache_) {
        drawingCache_->invalidate();
    }
    reportRedraw();
}

void SceneNode::setNeedsRedrawInRect(const Rect& rect) {
    if (drawingCache_) {
        drawingCache_->invalidateRect(rect);
    }
    reportRedraw(rect);
}

void SceneNode::reportRedraw(const std::optional<Rect>& area) const {
    SceneChange::report();
    if (parent_) {
        parent_->onChildChanged(*this);
    }
    if (!DrawingCache::anyExists()) {
        return;
    }
    const SceneNode* from = this;
    for (SceneNode* above = parent_; above; from = above, above = above->parent_) {
        // Children from z-order 0 up are drawn after the cache, directly.
        DrawingCache* cache = above->drawingCache_.get();
        // Here from is the child of above that leads to this node, so its z-order tells whether
        // the change lies in that cache. The climb goes on after a cache that is not concerned,
        // since one further up may still contain the change.
        if (!cache || cache->isInvalid() || from->zOrder_ >= 0) {
            continue;
        }
        const std::optional<Rect> drawn = drawnAreaIn(*above, area);
        if (drawn) {
            cache->invalidateRect(*drawn);
        } else {
            // With no known area, the whole cache is redrawn.
            cache->invalidate();
        }
    }
}

std::optional<Rect> SceneNode::drawnAreaIn(const SceneNode& ancestor,
                                           const std::optional<Rect>& area) const {
    // A given area is used as it is, and a node without children falls back to its drawing bounds.
    // A node with children gives no area, as they may draw outside its bounds.
    const std::optional<Rect> bounds = area                ? area
                                       : children_.empty() ? getDrawingBounds()
                                                           : std::nullopt;
    if (!bounds) {
        return std::nullopt;
    }
    AffineTransform transform = nodeToParentTransform();
    // Stops short of the ancestor's own transform, so the result is in the ancestor's coordinates,
    // those its cache uses. The ancestor must really be above this node, or the walk would run
    // past the root.
    for (const SceneNode* node = parent_; node != &ancestor; node = node->parent_) {
        transform = transform.then(node->nodeToParentTransform());
    }
    return transform.applyToRect(*bounds);
}

}  // namespace engine
