// The service registry: the device services of the process (eng::Devices()) and the per-engine
// services (engine.Service<T>()) are the same kind of table. A scoped installation puts back what
// it found, in nesting order; a shared service lives exactly as long as it is installed; clearing
// frees the services newest first, while the older ones can still be reached.
#include "engine/core/ServiceRegistry.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "tests/support/ScopedService.hpp"

namespace {

struct Clock {
  int now = 0;
};

TEST(ServiceRegistryTest, SetGetResetAndExchangeByType) {
  eng::ServiceRegistry registry;
  Clock a{1}, b{2};
  EXPECT_EQ(registry.Get<Clock>(), nullptr) << "nothing set yet";
  registry.SetUnowned(&a);
  EXPECT_EQ(registry.Get<Clock>(), &a);
  EXPECT_EQ(registry.Get<int>(), nullptr) << "each type has its own entry";
  const std::shared_ptr<Clock> previous =
      registry.Exchange<Clock>(std::shared_ptr<Clock>(std::shared_ptr<Clock>{}, &b));
  EXPECT_EQ(previous.get(), &a) << "the one replaced is handed back";
  EXPECT_EQ(registry.Get<Clock>(), &b);
  registry.Reset<Clock>();
  EXPECT_EQ(registry.Get<Clock>(), nullptr);
  EXPECT_TRUE(registry.empty());
  registry.SetUnowned<Clock>(nullptr);
  EXPECT_TRUE(registry.empty()) << "setting none is a reset";
}

TEST(ServiceRegistryTest, ScopesPutBackWhatTheyFoundInNestingOrder) {
  Clock outer{1}, inner{2};
  testing_support::ScopedService<Clock> first{&outer};
  {
    testing_support::ScopedService<Clock> a{&inner};
    EXPECT_EQ(eng::Devices().Get<Clock>(), &inner);
    {
      testing_support::ScopedService<Clock> b{std::shared_ptr<Clock>()};
      EXPECT_EQ(eng::Devices().Get<Clock>(), nullptr) << "a scope may install no service";
    }
    EXPECT_EQ(eng::Devices().Get<Clock>(), &inner);
  }
  EXPECT_EQ(eng::Devices().Get<Clock>(), &outer);
}

TEST(ServiceRegistryTest, ASharedServiceLivesWhileItIsInstalled) {
  std::weak_ptr<Clock> watch;
  {
    auto clock = std::make_shared<Clock>();
    watch = clock;
    testing_support::ScopedService<Clock> installed{std::move(clock)};
    EXPECT_FALSE(watch.expired()) << "the registry shares it";
    EXPECT_EQ(eng::Devices().Get<Clock>(), watch.lock().get());
  }
  EXPECT_TRUE(watch.expired()) << "freed when the scope ends";
  EXPECT_EQ(eng::Devices().Get<Clock>(), nullptr);
}

// Notes its name when freed, and whether the service it was installed after was still there.
template <int N>
struct Noted {
  Noted(std::vector<std::string>& log, const eng::ServiceRegistry& registry) : log(log), registry(registry) {}
  ~Noted() {
    log.push_back(std::to_string(N) + (registry.Get<Noted<N - 1>>() ? " (older still there)" : ""));
  }
  std::vector<std::string>& log;
  const eng::ServiceRegistry& registry;
};

TEST(ServiceRegistryTest, ClearFreesNewestFirstAndAReplacedOneMovesToTheEnd) {
  std::vector<std::string> log;
  {
    eng::ServiceRegistry registry;
    registry.Set(std::make_shared<Noted<1>>(log, registry));
    registry.Set(std::make_shared<Noted<2>>(log, registry));
    registry.Set(std::make_shared<Noted<3>>(log, registry));
    registry.Set(std::make_shared<Noted<2>>(log, registry));  // the first 2 goes now
    ASSERT_EQ(log, std::vector<std::string>{"2 (older still there)"});
  }
  EXPECT_EQ(log, (std::vector<std::string>{"2 (older still there)", "2 (older still there)", "3", "1"}))
      << "the second 2 came last, so it goes first while 1 is still there; then 3, then 1";
}

// A per-engine service: made on first use with its engine, one per engine.
struct Counter {
  explicit Counter(eng::Engine& e) : engine(&e) { ++made; }
  ~Counter() { ++freed; }
  eng::Engine* engine;
  static inline int made = 0, freed = 0;
};

TEST(ServiceRegistryTest, AnEngineMakesItsServiceOnFirstUseAndFreesItWithItself) {
  Counter::made = Counter::freed = 0;
  {
    eng::Engine one;
    EXPECT_EQ(one.FindService<Counter>(), nullptr) << "not made before it is asked for";
    Counter& c = one.Service<Counter>();
    EXPECT_EQ(&one.Service<Counter>(), &c);
    EXPECT_EQ(c.engine, &one);
    eng::Engine two;
    EXPECT_NE(&two.Service<Counter>(), &c) << "each engine has its own";
    EXPECT_EQ(Counter::made, 2);
  }
  EXPECT_EQ(Counter::freed, 2);
}

}  // namespace
