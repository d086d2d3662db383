// The process-wide service slot and the scoped installation tests use: a scope puts back what
// it found, in nesting order, and a shared service lives exactly as long as it is installed.
#include "engine/core/ServiceSlot.hpp"

#include <gtest/gtest.h>

#include "tests/support/ScopedService.hpp"

namespace {

struct Clock {
  int now = 0;
};

TEST(ServiceSlotTest, ScopesPutBackWhatTheyFoundInNestingOrder) {
  Clock outer{1}, inner{2};
  eng::ServiceSlot<Clock>::SetUnowned(&outer);
  {
    testing_support::ScopedService<Clock> a{&inner};
    EXPECT_EQ(eng::ServiceSlot<Clock>::Get(), &inner);
    {
      testing_support::ScopedService<Clock> b{std::shared_ptr<Clock>()};
      EXPECT_EQ(eng::ServiceSlot<Clock>::Get(), nullptr) << "a scope may install no service";
    }
    EXPECT_EQ(eng::ServiceSlot<Clock>::Get(), &inner);
  }
  EXPECT_EQ(eng::ServiceSlot<Clock>::Get(), &outer);
  eng::ServiceSlot<Clock>::Reset();
  EXPECT_EQ(eng::ServiceSlot<Clock>::Get(), nullptr);
}

TEST(ServiceSlotTest, ASharedServiceLivesWhileItIsInstalled) {
  std::weak_ptr<Clock> watch;
  {
    auto clock = std::make_shared<Clock>();
    watch = clock;
    testing_support::ScopedService<Clock> installed{std::move(clock)};
    EXPECT_FALSE(watch.expired()) << "the slot shares it";
    EXPECT_EQ(eng::ServiceSlot<Clock>::Get(), watch.lock().get());
  }
  EXPECT_TRUE(watch.expired()) << "freed when the scope ends";
  EXPECT_EQ(eng::ServiceSlot<Clock>::Get(), nullptr);
}

}  // namespace
