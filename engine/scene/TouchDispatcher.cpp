/*
 * Chooses which layers hear a touch and remembers that choice until the touch is over. touchBegan
 * gathers candidates from the tree, offers them the touch and stores those that accept as a claim
 * keyed by the touch's address. The later phases never look at the tree again: they go through
 * deliver, which works from the claim, so callers must pass the same Touch object throughout.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/NeverDestroyed.h"

namespace engine {

namespace {

// Touch layers in drawing order: the children below z-order 0, the node, the rest.
void collectInDrawingOrder(SceneNode* node, std::vector<TouchLayer*>& out) {
    // A hidden node cuts off its whole subtree, visible children included.
    if (!node->isVisible() || node->getTouchLayerCount() == 0) {
        return;
    }
    const auto& children = node->getChildren();
    // The children are sorted by z-order, so the first one at 0 or above splits those drawn under
    // the node from those drawn over it.
    auto firstAbove = std::find_if(children.begin(), children.end(),
                                   [](const SceneNode* child) { return child->getZOrder() >= 0; });
    for (auto child = children.begin(); child != firstAbove; ++child) {
        collectInDrawingOrder(*child, out);
    }
    TouchLayer* layer = as<TouchLayer>(node);
    if (layer && layer->isTouchEnabled() && layer->isRunning()) {
        out.push_back(layer);
    }
    for (auto child = firstAbove; child != children.end(); ++child) {
        collectInDrawingOrder(*child, out);
    }
}

bool stillListening(const TouchLayer* layer) {
    return layer->isTouchEnabled() && layer->isRunning();
}

}  // namespace

TouchDispatcher& TouchDispatcher::shared() {
    static NeverDestroyed<TouchDispatcher> dispatcher;
    return *dispatcher;
}

std::vector<TouchLayer*> TouchDispatcher::findTargets(SceneNode* root) {
    std::vector<TouchLayer*> targets;
    if (root) {
        collectInDrawingOrder(root, targets);
    }
    // Drawing order lists the bottom layer first, so it is turned round, and the sort must be
    // stable to keep that order among equals. Layers drawn A, B, C with priorities 0, 0, 5 become
    // C, B, A and then B, A, C.
    std::reverse(targets.begin(), targets.end());
    std::stable_sort(targets.begin(), targets.end(), [](const TouchLayer* a, const TouchLayer* b) {
        return a->getTouchPriority() < b->getTouchPriority();
    });
    return targets;
}

void TouchDispatcher::touchBegan(SceneNode* root, Touch* touch) {
    if (!touch) {
        return;
    }
    Claim claim;
    // The claim holds the touch as well as its layers, so the address used as key cannot pass to
    // another Touch while the entry exists.
    claim.touch.reset(touch);
    // Retained first: a callback may change the scene under the walk.
    std::vector<RefPtr<TouchLayer>> targets;
    for (TouchLayer* layer : findTargets(root)) {
        targets.emplace_back(layer);
    }
    for (const RefPtr<TouchLayer>& layer : targets) {
        // Asked again just before each offer, because an earlier layer's callback may have
        // disabled this one or taken it off the stage.
        if (!stillListening(layer.get()) || !layer->touchBegan(touch, nullptr)) {
            continue;
        }
        claim.layers.push_back(layer);
        // If A claims without swallowing and B claims and swallows, both are kept and a layer C
        // after them is never offered the touch.
        if (layer->isSwallowsTouches()) {
            break;
        }
    }
    // A touch nobody took leaves no entry, so its later phases return at once in deliver.
    if (!claim.layers.empty()) {
        claims_[touch] = std::move(claim);
    }
}

void TouchDispatcher::touchMoved(Touch* touch) {
    deliver(touch, Phase::Moved);
}

void TouchDispatcher::touchEnded(Touch* touch) {
    deliver(touch, Phase::Ended);
}

void TouchDispatcher::touchCancelled(Touch* touch) {
    deliver(touch, Phase::Cancelled);
}

void TouchDispatcher::deliver(Touch* touch, Phase phase) {
    auto found = claims_.find(touch);
    if (found == claims_.end()) {
        return;
    }
    // Copied: the last phases drop the claim, and callbacks may start or end other touches.
    const Claim claim = found->second;
    if (phase != Phase::Moved) {
        // Erased before the callbacks run, so ending the same touch again from inside one finds
        // nothing and delivers nothing twice.
        claims_.erase(found);
    }
    for (const RefPtr<TouchLayer>& layer : claim.layers) {
        // A layer disabled or stopped in mid-touch misses even the end or cancellation. Visibility
        // is not checked here, so a layer hidden after claiming still hears the rest.
        if (!stillListening(layer.get())) {
            continue;
        }
        switch (phase) {
            case Phase::Moved:
                layer->touchMoved(touch, nullptr);
                break;
            case Phase::Ended:
                layer->touchEnded(touch, nullptr);
                break;
            case Phase::Cancelled:
                layer->touchCancelled(touch, nullptr);
                break;
        }
    }
}

size_t TouchDispatcher::getClaimCount(const Touch* touch) const {
    auto found = claims_.find(touch);
    return found == claims_.end() ? 0 : found->second.layers.size();
}

}  // namespace engine
