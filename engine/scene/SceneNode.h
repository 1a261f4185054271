// A node of the scene graph: a tree of retained children ordered by z-order and then by when they
// were added, with a position, anchor point, content size and scale that place the node in its
// parent, and actions and timers that run while the node is part of a running scene.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color3B.h"
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/RefObject.h"
#include "engine/base/Size.h"
#include "engine/core/Scheduler.h"
#include "engine/render/DrawingCache.h"

namespace engine {

class Action;

class SceneNode : public RefObject {
public:
    static constexpr int kInvalidTag = -1;

    static SceneNode* create();
    SceneNode() = default;
    ~SceneNode() override;
    virtual bool init() { return true; }

    // Tree. Children are retained; removing with cleanup stops their actions and timers.
    virtual void addChild(SceneNode* child);
    virtual void addChild(SceneNode* child, int zOrder);
    virtual void addChild(SceneNode* child, int zOrder, int tag);
    virtual void removeChild(SceneNode* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(SceneNode* child, int zOrder);
    SceneNode* getChildByTag(int tag) const;
    // In drawing order: z-order, then the order of arrival.
    const std::vector<SceneNode*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    SceneNode* getParent() const { return parent_; }
    int getZOrder() const { return zOrder_; }
    void setZOrder(int zOrder);
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Touch layers in the node's subtree, the node itself included: the touch dispatcher leaves
    // out the branches without any (a board's thousands of sprites).
    unsigned getTouchLayerCount() const { return touchLayerCount_; }

    // Geometry, in the parent's space.
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return anchorPoint_; }
    Point getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    // The horizontal scale (the two are the same unless set apart).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    // When set, the position places the node's origin rather than its anchor point (layers).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // The content rectangle in the parent's space.
    Rect boundingBox() const;

    // Running: a node is running while its scene is on the stage. Timers and actions of a node
    // that is not running stay paused.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops the actions and timers of the node and its subtree.
    virtual void cleanup();

    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    template <class T>
    void schedule(void (T::*selector)(float), float interval = 0,
                  unsigned repeat = Scheduler::kRepeatForever, float delay = 0) {
        Scheduler::shared().schedule(static_cast<T*>(this), selector, interval, repeat, delay,
                                     !running_);
    }
    template <class T>
    void scheduleOnce(void (T::*selector)(float), float delay) {
        schedule(selector, 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*selector)(float)) {
        Scheduler::shared().unschedule(static_cast<T*>(this), selector);
    }
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    void unscheduleAllSelectors();
    virtual void update(float) {}

    // Colour and opacity (0 to 255) of what the node draws; kinds that draw apply them.
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }

    // Drawing: visit moves the modelview into the node's space, then draws the children below
    // z-order 0, the node itself and the rest. draw works in the node's own coordinates.
    virtual void draw() {}
    virtual void visit();

    // When set, the children below z-order 0 and the node itself are drawn through a cache that
    // keeps their picture while nothing in it changes (Drawing cache). Changes made through the
    // node setters are seen; a node that draws itself from state of its own says when that
    // drawing changed with setNeedsRedraw.
    void setCachesDrawing(bool caches);
    bool getCachesDrawing() const { return drawingCache_ != nullptr; }
    void setNeedsRedraw();
    // The same for a change of the node's own drawing within a rectangle of its coordinates:
    // caches redraw only that part.
    void setNeedsRedrawInRect(const Rect& rect);
    // Where draw draws, in the node's coordinates, when that is known: changes within it then
    // redraw only that part of a cache.
    virtual std::optional<Rect> getDrawingBounds() const { return std::nullopt; }

protected:
    // Screens and layers: the size of the window, placed by their origin (the anchor point,
    // the centre, only scales them).
    void fillWindow();
    // Touch layers count themselves when they are made, before they have a parent.
    void countAsTouchLayer() { touchLayerCount_ = 1; }
    // A child changed what it shows (its place, size, look or children), or the list of
    // children changed: for kinds that keep something built from their children.
    virtual void onChildChanged(const SceneNode&) {}
    virtual void onChildListChanged() {}
    // Sets a field that what the node shows depends on; a change is reported where it is. For
    // kinds that draw from state of their own as for the node's own look.
    template <class T>
    void changeLook(T& field, const T& value) {
        if (field == value) {
            return;
        }
        field = value;
        reportRedraw();
    }

private:
    void insertChild(SceneNode* child, int zOrder);
    void detachChild(SceneNode* child, bool cleanup);
    // Adds to the touch layer count of the node and of every ancestor.
    void addTouchLayers(int delta);
    void sortChildrenIfNeeded() const;
    // Tells the parent and the caches of the ancestors that what this node shows changed, where
    // it draws or within the area given.
    void reportRedraw(const std::optional<Rect>& area = std::nullopt) const;
    // A change of where the node lies is reported where it was and where it goes; a change of
    // its look where it is.
    template <class T>
    void changePlacement(T& field, const T& value) {
        if (field == value) {
            return;
        }
        reportRedraw();
        field = value;
        reportRedraw();
    }
    void childListChanged();
    // What this node shows, or the area of it given, in the ancestor's coordinates; empty when
    // not known (its children go wherever they are).
    std::optional<Rect> drawnAreaIn(const SceneNode& ancestor,
                                    const std::optional<Rect>& area) const;
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    SceneNode* parent_ = nullptr;
    mutable std::vector<SceneNode*> children_;
    mutable bool childrenUnsorted_ = false;
    unsigned touchLayerCount_ = 0;
    int zOrder_ = 0;
    unsigned long arrival_ = 0;
    int tag_ = kInvalidTag;
    Point position_;
    Point anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    bool visible_ = true;
    bool ignoreAnchorPointForPosition_ = false;
    bool running_ = false;
    Color3B color_ = Color3B::white();
    uint8_t opacity_ = 255;
    std::unique_ptr<DrawingCache> drawingCache_;
};

}  // namespace engine
