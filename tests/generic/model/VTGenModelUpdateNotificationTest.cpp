/*
 * Checks what a model update notification carries and how long it keeps it. create() is used for
 * the short form without cell data, and newObject() for the full form, whose reference counts are
 * followed from construction to release.
 */
#include <gtest/gtest.h>

#include "engine/base/IntegerObject.h"
#include "engine/base/RefPtr.h"
#include "generic/model/VTGenModelUpdateNotification.h"

using engine::IntegerObject;
using engine::RefObject;
using engine::RefPtr;

TEST(VTGenModelUpdateNotification, WithoutACellTheIndexIsMinusOneAndValuesNull) {
    RefPtr<RefObject> sender(engine::createObject<RefObject>());
    VTGenModelUpdateNotification* notification =
        VTGenModelUpdateNotification::create("modelboard_cleared", sender.get());
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->getName()->getString(), "modelboard_cleared");
    EXPECT_EQ(notification->getSender(), sender.get());
    EXPECT_EQ(notification->getCellIndex(), -1);
    EXPECT_EQ(notification->getOldValue(), nullptr);
    EXPECT_EQ(notification->getNewValue(), nullptr);
}

TEST(VTGenModelUpdateNotification, HoldsTheCellChangeUntilReleased) {
    RefPtr<RefObject> sender(engine::createObject<RefObject>());
    RefPtr<IntegerObject> oldValue(IntegerObject::create(-1));
    RefPtr<IntegerObject> newValue(IntegerObject::create(1));
    // The counts taken here are baselines: only the difference matters, so references already held
    // by other owners do not disturb the checks.
    const unsigned senderReferences = sender->getReferenceCount();
    const unsigned valueReferences = newValue->getReferenceCount();

    // Adopting leaves this pointer as the only owner, so reset() below ends the notification's
    // life at once.
    auto notification =
        RefPtr<VTGenModelUpdateNotification>::adopt(engine::newObject<VTGenModelUpdateNotification>(
            "modelboard_cellChanged", sender.get(), 12, oldValue.get(), newValue.get()));
    EXPECT_EQ(notification->getCellIndex(), 12);
    EXPECT_EQ(notification->getOldValue(), oldValue.get());
    EXPECT_EQ(notification->getNewValue(), newValue.get());
    EXPECT_EQ(sender->getReferenceCount(), senderReferences + 1);
    EXPECT_EQ(newValue->getReferenceCount(), valueReferences + 1);

    notification.reset();
    EXPECT_EQ(sender->getReferenceCount(), senderReferences);
    // The baseline came from newValue, but it fits oldValue too because both were created and held
    // in the same way.
    EXPECT_EQ(oldValue->getReferenceCount(), valueReferences);
    EXPECT_EQ(newValue->getReferenceCount(), valueReferences);
}
