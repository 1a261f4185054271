// The main of every test program. Each test runs inside its own autorelease pool, and after the
// fixture is gone the count of live engine objects must be back where it started: a leak fails
// the test that caused it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefObject.h"

namespace {

class LiveObjectCheck : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        pool_ = std::make_unique<engine::AutoreleasePool>();
        baseline_ = engine::RefObject::getLiveObjectCount();
    }

    // Runs before the result printer's OnTestEnd (end events go to listeners in reverse order), so
    // a leak is reported against the test itself.
    void OnTestEnd(const ::testing::TestInfo&) override {
        pool_.reset();
        const long live = engine::RefObject::getLiveObjectCount();
        EXPECT_EQ(live, baseline_) << "engine objects leaked (or over-released) by this test";
    }

private:
    std::unique_ptr<engine::AutoreleasePool> pool_;
    long baseline_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new LiveObjectCheck());
    return RUN_ALL_TESTS();
}
