// Scene singletons: the claims live in the engine, so a fresh engine starts with none and no test
// clears them by hand; a claim ends with its component (from the Destroy call on); the first of a
// ClaimFirst type keeps it against later copies, the newest of a TakeOver type takes it.
#include "engine/core/SceneSingleton.hpp"

#include <gtest/gtest.h>

#include "tests/support/Harness.hpp"

namespace {

class First : public eng::Component, public eng::SceneSingleton<First> {
 public:
  bool claimed = false;

 protected:
  void Awake() override {
    claimed = ClaimFirst();
    if (!claimed) eng::Destroy(&gameObject());
  }
};

class Newest : public eng::Component, public eng::SceneSingleton<Newest> {
 protected:
  void Awake() override { TakeOver(); }
};

TEST(SceneSingletonTest, TheFirstKeepsItAndALaterCopyRemovesItself) {
  testing_support::Harness h;
  auto* first = h.Create("A")->AddComponent<First>();
  auto* copy = h.Create("B")->AddComponent<First>();
  EXPECT_TRUE(first->claimed);
  EXPECT_FALSE(copy->claimed);
  EXPECT_EQ(First::Of(h.engine()), first);
  h.Step();
  EXPECT_EQ(h.engine().FindObjectsOfType<First>(true).size(), 1u) << "the copy's object is gone";
  EXPECT_EQ(h.engine().Find("B"), nullptr);
}

TEST(SceneSingletonTest, TheClaimEndsWhenItsComponentIsDestroyedAndTheNextOneMayClaim) {
  testing_support::Harness h;
  auto* first = h.Create("A")->AddComponent<First>();
  eng::Destroy(&first->gameObject());
  EXPECT_EQ(First::Of(h.engine()), nullptr) << "from the Destroy call on, before the end of the frame";
  auto* next = h.Create("B")->AddComponent<First>();
  EXPECT_TRUE(next->claimed);
  h.Step();
  EXPECT_EQ(First::Of(h.engine()), next);
}

TEST(SceneSingletonTest, TheNewestTakesOverAndTheOldOnesEndDoesNotEndItsClaim) {
  testing_support::Harness h;
  auto* old = h.Create("Old")->AddComponent<Newest>();
  EXPECT_EQ(Newest::Of(h.engine()), old);
  auto* next = h.Create("Next")->AddComponent<Newest>();
  EXPECT_EQ(Newest::Of(h.engine()), next);
  eng::Destroy(&old->gameObject());
  h.Step();
  EXPECT_EQ(Newest::Of(h.engine()), next);
}

TEST(SceneSingletonTest, EachEngineHasItsOwnAndAFreshEngineStartsWithNone) {
  auto one = std::make_unique<testing_support::Harness>();
  auto* inOne = one->Create("A")->AddComponent<First>();
  {
    testing_support::Harness two;
    EXPECT_EQ(First::Of(two.engine()), nullptr) << "another engine's claim is not this one's";
    auto* inTwo = two.Create("A")->AddComponent<First>();
    EXPECT_TRUE(inTwo->claimed) << "a claim in one engine does not stop one in another";
    EXPECT_EQ(First::Of(one->engine()), inOne);
  }
  one.reset();
  testing_support::Harness fresh;
  EXPECT_EQ(First::Of(fresh.engine()), nullptr);
  EXPECT_EQ(Newest::Of(fresh.engine()), nullptr);
}

}  // namespace
