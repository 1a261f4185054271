// The object a board model hands to observers with each of its notifications: the name, the
// posting board, and for cell changes the cell and its values before and after.
#pragma once

#include <string_view>

#include "engine/base/RefObject.h"
#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"

class VTGenModelUpdateNotification : public engine::RefObject {
public:
    // No cell: the index is -1 and both values are null.
    static VTGenModelUpdateNotification* create(std::string_view name, engine::RefObject* sender);
    static VTGenModelUpdateNotification* create(std::string_view name, engine::RefObject* sender,
                                                int cellIndex, engine::RefObject* oldValue,
                                                engine::RefObject* newValue);

    bool init(std::string_view name, engine::RefObject* sender);
    bool init(std::string_view name, engine::RefObject* sender, int cellIndex,
              engine::RefObject* oldValue, engine::RefObject* newValue);

    virtual engine::StringObject* getName() const { return name_.get(); }
    virtual engine::RefObject* getSender() const { return sender_.get(); }
    virtual int getCellIndex() const { return cellIndex_; }
    virtual engine::RefObject* getOldValue() const { return oldValue_.get(); }
    virtual engine::RefObject* getNewValue() const { return newValue_.get(); }

private:
    engine::RefPtr<engine::StringObject> name_;
    engine::RefPtr<engine::RefObject> sender_;
    int cellIndex_ = -1;
    engine::RefPtr<engine::RefObject> oldValue_;
    engine::RefPtr<engine::RefObject> newValue_;
};
