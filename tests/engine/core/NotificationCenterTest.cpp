/*
 * Checks how the shared notification center delivers posts: by name, in registration order, and
 * while a callback changes the observer list in the middle of a post. Each listener appends
 * "name:text" to the test's journal, and comparing the whole journal covers both the order and the
 * number of deliveries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/StringObject.h"
#include "engine/core/NotificationCenter.h"

using namespace engine;

namespace {

// Records what it receives; can be told to change the observers while a post runs.
class Listener : public RefObject {
public:
    explicit Listener(std::vector<std::string>* journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    // The center outlives the test, so a registration left behind would carry the address of a
    // dead listener into later posts.
    ~Listener() override { NotificationCenter::shared().removeAllObservers(this); }

    void onEvent(RefObject* object) {
        // A post without an object is journaled as "null".
        auto* text = as<StringObject>(object);
        journal_->push_back(name_ + ":" + (text ? text->getString() : "null"));
        // Runs after the entry is written, so a listener that removes itself here still leaves a
        // trace of this delivery.
        if (onReceive) {
            onReceive();
        }
    }

    // Empty unless a test sets it; onEvent then only writes to the journal.
    std::function<void()> onReceive;

private:
    std::vector<std::string>* journal_;
    std::string name_;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    NotificationCenter& center = NotificationCenter::shared();
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(NotificationCenterTest, PostsReachObserversOfTheNameInRegistrationOrder) {
    Listener a(&journal, "a"), b(&journal, "b");
    center.addObserver(&a, &Listener::onEvent, "ping");
    center.addObserver(&b, &Listener::onEvent, "ping");
    center.addObserver(&a, &Listener::onEvent, "ping");  // a second registration is ignored
    center.addObserver(&b, &Listener::onEvent, "other");
    center.postNotification("ping", StringObject::create("x"));
    center.postNotification("nobody");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:x", "b:x"}));
}

TEST_F(NotificationCenterTest, RemovalOfOneNameOrOfEverythingOfATarget) {
    Listener a(&journal, "a");
    center.addObserver(&a, &Listener::onEvent, "one");
    center.addObserver(&a, &Listener::onEvent, "two");
    center.removeObserver(&a, "one");
    center.postNotification("one");
    center.postNotification("two");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:null"}));
    // Only "two" is still registered, as "one" went above, so the returned count is 1.
    EXPECT_EQ(center.removeAllObservers(&a), 1u);
    EXPECT_EQ(center.getObserverCount("two"), 0u);
}

TEST_F(NotificationCenterTest, ObserverRemovedDuringAPostIsNotCalledAfterwards) {
    Listener a(&journal, "a"), b(&journal, "b"), c(&journal, "c");
    center.addObserver(&a, &Listener::onEvent, "ping");
    center.addObserver(&b, &Listener::onEvent, "ping");
    center.addObserver(&c, &Listener::onEvent, "ping");
    // a is registered first, so b is gone before its turn comes, while c, further down the changed
    // list, must still be reached.
    a.onReceive = [&] { center.removeAllObservers(&b); };
    center.postNotification("ping");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:null", "c:null"}));
}

TEST_F(NotificationCenterTest, ObserverRemovingItselfAndAddingAnotherDuringAPost) {
    Listener a(&journal, "a"), b(&journal, "b");
    center.addObserver(&a, &Listener::onEvent, "ping");
    a.onReceive = [&] {
        center.removeObserver(&a, "ping");
        // b joins while "ping" is being delivered and must wait for the next post.
        center.addObserver(&b, &Listener::onEvent, "ping");
    };
    center.postNotification("ping");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:null"}));
    center.postNotification("ping");
    // The second post finds b alone. As a is no longer called, its callback does not add b again.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:null", "b:null"}));
}

TEST_F(NotificationCenterTest, ObserverDestroyedDuringAPostIsSkipped) {
    Listener a(&journal, "a");
    // Lives on the heap because it has to die in the middle of the post, before its own turn.
    auto* b = new Listener(&journal, "b");
    center.addObserver(&a, &Listener::onEvent, "ping");
    center.addObserver(b, &Listener::onEvent, "ping");
    a.onReceive = [&] {
        b->release();  // its destructor removes its observers
        b = nullptr;
    };
    center.postNotification("ping");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:null"}));
}
