/*
 * Pins the order in which the engine calls component hooks as objects are created, shown, hidden
 * and destroyed. Objects come mainly from MakeRecorded, whose Recorder appends "name.Hook" to the
 * shared journal j; a test then steps frames and compares the journal with the expected sequence.
 * Clearing j after the set-up leaves just the hooks of the step under test. The last two tests
 * leave the hooks aside and check component lookup and the order of siblings.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.hpp"
#include "tests/support/Harness.hpp"

using core_test::Journal;
using core_test::MakeRecorded;
using core_test::Recorder;

class LifecycleTest : public ::testing::Test {
 protected:
  testing_support::Harness h;
  Journal j;
};

TEST_F(LifecycleTest, CreationRunsAwakeAndEnableAtOnceAndStartBeforeFirstUpdate) {
  MakeRecorded(h.engine(), j, "A");
  EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable"}));
  h.Step();
  EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update"}));
  h.Step();
  EXPECT_EQ(j.back(), "A.Update");
  // Two frames have passed, but Start belongs to the first one alone.
  EXPECT_EQ(std::count(j.begin(), j.end(), "A.Start"), 1);
}

TEST_F(LifecycleTest, ShowingGoesParentFirstAndHidingChildrenFirst) {
  Recorder* parent = MakeRecorded(h.engine(), j, "P", nullptr, false);
  // The children are switched on themselves, yet stay unshown because P is hidden; showing P is
  // what wakes them.
  MakeRecorded(h.engine(), j, "C1", &parent->gameObject());
  MakeRecorded(h.engine(), j, "C2", &parent->gameObject());
  EXPECT_TRUE(j.empty()) << "children of a hidden parent do not wake";

  parent->gameObject().SetActive(true);
  EXPECT_EQ(j, (Journal{"P.Awake", "P.OnEnable", "C1.Awake", "C1.OnEnable", "C2.Awake", "C2.OnEnable"}));
  j.clear();

  parent->gameObject().SetActive(false);
  EXPECT_EQ(j, (Journal{"C1.OnDisable", "C2.OnDisable", "P.OnDisable"}));
  j.clear();

  parent->gameObject().SetActive(true);
  EXPECT_EQ(j, (Journal{"P.OnEnable", "C1.OnEnable", "C2.OnEnable"})) << "Awake runs once";
}

TEST_F(LifecycleTest, ObjectCreatedHiddenWakesWhenFirstShownAndStartsThen) {
  Recorder* r = MakeRecorded(h.engine(), j, "Hidden", nullptr, false);
  h.Step(3);
  EXPECT_TRUE(j.empty());
  r->gameObject().SetActive(true);
  h.Step();
  EXPECT_EQ(j, (Journal{"Hidden.Awake", "Hidden.OnEnable", "Hidden.Start", "Hidden.Update"}));
}

TEST_F(LifecycleTest, DestroyHappensAtEndOfFrameChildrenFirst) {
  Recorder* p = MakeRecorded(h.engine(), j, "P");
  MakeRecorded(h.engine(), j, "C", &p->gameObject());
  h.Step();
  j.clear();
  eng::Ref<eng::GameObject> handle(&p->gameObject());
  eng::Ref<Recorder> compHandle(p);

  // Destroy only marks the object here, so its child still gets C.Update in this frame. At the end
  // of the frame both OnDisable calls come before the first OnDestroy.
  p->onUpdate = [&](Recorder& self) {
    eng::Destroy(&self.gameObject());
    EXPECT_TRUE(handle) << "still readable until the end of the frame";
  };
  h.Step();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(compHandle);
  EXPECT_EQ(j, (Journal{"P.Update", "C.Update", "C.OnDisable", "P.OnDisable", "C.OnDestroy", "P.OnDestroy"}));
  EXPECT_TRUE(h.engine().Roots().empty());
}

TEST_F(LifecycleTest, DestroyingTwiceIsHarmless) {
  Recorder* r = MakeRecorded(h.engine(), j, "A");
  eng::Destroy(&r->gameObject());
  eng::Destroy(&r->gameObject());
  h.Step();
  EXPECT_EQ(std::count(j.begin(), j.end(), "A.OnDestroy"), 1);
}

TEST_F(LifecycleTest, HiddenObjectNeverWokenGetsNoDestroyHook) {
  Recorder* r = MakeRecorded(h.engine(), j, "A", nullptr, false);
  // OnDestroy is the counterpart of Awake: an object that never woke gets neither.
  eng::Destroy(&r->gameObject());
  h.Step();
  EXPECT_TRUE(j.empty());
}

TEST_F(LifecycleTest, ComponentsCreatedOrDestroyedDuringUpdateAreNeitherLostNorVisitedTwice) {
  Recorder* a = MakeRecorded(h.engine(), j, "A");
  Recorder* b = MakeRecorded(h.engine(), j, "B");
  Recorder* c = MakeRecorded(h.engine(), j, "C");
  h.Step();
  j.clear();
  // A updates first, so B is destroyed before its turn and New is added while the update pass is
  // under way.
  a->onUpdate = [&](Recorder&) {
    eng::Destroy(&b->gameObject());
    MakeRecorded(h.engine(), j, "New");
    a->onUpdate = nullptr;
  };
  h.Step();
  // B takes no further part once destroyed (it goes at the end of the frame); New wakes
  // at once and starts next frame.
  EXPECT_EQ(j, (Journal{"A.Update", "New.Awake", "New.OnEnable", "C.Update", "B.OnDisable", "B.OnDestroy"}));
  j.clear();
  h.Step();
  // Starts run ahead of the frame's updates, so New.Start precedes even A.Update; New then updates
  // after the older components.
  EXPECT_EQ(j, (Journal{"New.Start", "A.Update", "C.Update", "New.Update"}));
  (void)c;
}

TEST_F(LifecycleTest, HidingAnotherObjectDuringUpdateStopsItsUpdateThisFrame) {
  Recorder* a = MakeRecorded(h.engine(), j, "A");
  Recorder* b = MakeRecorded(h.engine(), j, "B");
  h.Step();
  j.clear();
  // B would update after A; hiding it from A's update calls its OnDisable at once and drops its
  // turn.
  a->onUpdate = [&](Recorder&) { b->gameObject().SetActive(false); };
  h.Step();
  EXPECT_EQ(j, (Journal{"A.Update", "B.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsAwakeButNoEnableOrStart) {
  eng::GameObject* g = h.Create("G");
  g->SetActive(false);
  // Added while the object is hidden, so that the journal can be set and the component disabled
  // before Awake. Awake needs a shown object; OnEnable and Start also need an enabled component.
  auto* r = g->AddComponent<Recorder>();
  r->journal = &j;
  r->SetEnabled(false);
  g->SetActive(true);
  h.Step();
  EXPECT_EQ(j, (Journal{"G.Awake"}));
  r->SetEnabled(true);
  h.Step();
  EXPECT_EQ(j, (Journal{"G.Awake", "G.OnEnable", "G.Start", "G.Update"}));
}

TEST_F(LifecycleTest, FindComponentsAmongShownOrAllObjects) {
  Recorder* shown = MakeRecorded(h.engine(), j, "Shown");
  Recorder* hidden = MakeRecorded(h.engine(), j, "Hidden", nullptr, false);
  EXPECT_EQ(h.engine().FindObjectOfType<Recorder>(), shown);
  EXPECT_EQ(h.engine().FindObjectsOfType<Recorder>().size(), 1u);
  // Passing true includes hidden objects; the default search skips them.
  EXPECT_EQ(h.engine().FindObjectsOfType<Recorder>(true).size(), 2u);
  (void)hidden;
}

TEST_F(LifecycleTest, SiblingIndexAndParenting) {
  eng::GameObject* p = h.Create("P");
  eng::GameObject* a = h.Create("a", p);
  eng::GameObject* b = h.Create("b", p);
  eng::GameObject* c = h.Create("c", p);
  // The order becomes c, a, b, which puts a at index 1.
  c->SetAsFirstSibling();
  EXPECT_EQ(p->child(0), c);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  a->SetAsLastSibling();
  EXPECT_EQ(p->child(2), a);
  // 99 is past the end and is clamped to the last index: c, b, a becomes c, a, b.
  b->SetSiblingIndex(99);
  EXPECT_EQ(b->GetSiblingIndex(), 2);
  EXPECT_EQ(h.engine().Find("P/b"), b);
  EXPECT_EQ(b->Path(), "P/b");
  p->SetParent(b);  // refused: b is inside p
  EXPECT_EQ(p->parent(), nullptr);
}
