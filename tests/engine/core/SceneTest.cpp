/*
 * Drives scene loads one engine frame at a time and checks the hooks, events and log messages they
 * cause. MakeScene builds loaders whose objects write their hooks into the fixture's journal, and
 * most tests compare that whole journal with an expected list, clearing it between phases.
 * LoadScene only files a request, which a later Step carries out, so each check follows a Step.
 * The singleton counts its calls in static members, which the fixture zeroes before each test.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneSingleton.hpp"
#include "tests/engine/core/Recorder.hpp"
#include "tests/support/Harness.hpp"

using core_test::Journal;
using core_test::Recorder;

namespace {

// The usual singleton: the first instance survives scene loads, a later copy removes
// its own object at once.
class Singleton : public eng::Component, public eng::SceneSingleton<Singleton> {
 public:
  // Static, so the counts still include copies that have already been destroyed.
  static inline int awakes = 0, starts = 0;

 protected:
  void Awake() override {
    // Counted before the claim, so rejected copies are included.
    ++awakes;
    if (!ClaimFirst()) {
      eng::Destroy(&gameObject());
      // Without this return a rejected copy would go on to ask to be kept across loads.
      return;
    }
    engine().DontDestroyOnLoad(&gameObject());
  }
  void Start() override { ++starts; }
};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() { Singleton::awakes = Singleton::starts = 0; }
  testing_support::Harness h;
  Journal j;

  // A scene with a singleton and a recorded object named after the scene.
  eng::Engine::SceneLoader MakeScene(const std::string& name) {
    // The name is captured by value because the loader runs in a later Step, when MakeScene's
    // argument may be gone.
    return [this, name](eng::Engine& e, std::string&) {
      auto root = e.CreateDetached(name);
      auto* r = root->AddComponent<Recorder>();
      // Early enough to record Awake: the object is still detached, and its hooks run only after
      // the loader has returned it.
      r->journal = &j;
      auto single = e.CreateDetached("Single");
      single->AddComponent<Singleton>();
      return std::vector<std::shared_ptr<eng::GameObject>>{root, single};
    };
  }
};

TEST_F(SceneTest, LoadHappensAtEndOfFrameAndLoadedEventComesBeforeStart) {
  h.engine().RegisterScene(0, MakeScene("Menu"));
  h.engine().RegisterScene(1, MakeScene("Game"));
  h.engine().sceneLoaded.Add([&](int n) { j.push_back("loaded " + std::to_string(n)); });
  h.engine().LoadScene(0);
  EXPECT_TRUE(j.empty());
  h.Step();
  EXPECT_EQ(j, (Journal{"Menu.Awake", "Menu.OnEnable", "loaded 0"}));
  // The load came at the end of the previous frame, so Start and the first Update fall in this
  // one.
  h.Step();
  EXPECT_EQ(j, (Journal{"Menu.Awake", "Menu.OnEnable", "loaded 0", "Menu.Start", "Menu.Update"}));
  j.clear();

  h.engine().LoadScene(1);
  h.Step();
  // The old scene still gets its Update in the frame of the load, and is torn down completely
  // before the new one awakes.
  EXPECT_EQ(j, (Journal{"Menu.Update", "Menu.OnDisable", "Menu.OnDestroy", "Game.Awake", "Game.OnEnable",
                        "loaded 1"}));
  EXPECT_EQ(h.engine().activeScene(), 1);
}

TEST_F(SceneTest, SingletonSurvivesLoadsAndLaterCopyRemovesItselfAtOnce) {
  h.engine().RegisterScene(0, MakeScene("Menu"));
  h.engine().RegisterScene(1, MakeScene("Game"));
  h.engine().LoadScene(0);
  // The first step ends with the load, the second runs Start.
  h.Step(2);
  Singleton* first = Singleton::Of(h.engine());
  ASSERT_NE(first, nullptr);

  for (int scene : {1, 0, 1}) {
    h.engine().LoadScene(scene);
    h.Step(2);
  }
  EXPECT_EQ(Singleton::Of(h.engine()), first);
  // One for the survivor and one for the copy in each of the three later loads.
  EXPECT_EQ(Singleton::awakes, 4);
  EXPECT_EQ(Singleton::starts, 1) << "the copies never start";
  EXPECT_EQ(h.engine().FindObjectsOfType<Singleton>(true).size(), 1u);
  EXPECT_TRUE(first->gameObject().dontDestroyOnLoad());
}

TEST_F(SceneTest, FailedLoadLeavesTheRunningSceneUntouched) {
  h.engine().RegisterScene(0, MakeScene("Menu"));
  h.engine().RegisterScene(1, [](eng::Engine& e, std::string& error) {
    auto root = e.CreateDetached("Broken");
    // The error text makes the load fail even though an object is returned as well.
    error = "broken.json: Canvas/Button: field \"x\": bad";
    return std::vector<std::shared_ptr<eng::GameObject>>{root};
  });
  h.engine().LoadScene(0);
  h.Step(2);
  j.clear();
  h.engine().LoadScene(1);
  h.Step();
  EXPECT_EQ(h.engine().activeScene(), 0);
  // No OnDisable or OnDestroy here: the running scene is not torn down for a load that fails.
  EXPECT_EQ(j, (Journal{"Menu.Update"}));
  EXPECT_TRUE(h.log().Contains("Scene 1 failed to load: broken.json: Canvas/Button: field \"x\": bad"));
  h.engine().LoadScene(7);
  h.Step();
  EXPECT_TRUE(h.log().Contains("Scene 7 is not registered; staying in the current scene"));
}

TEST_F(SceneTest, LoadWaitsUntilTheSceneIsReadyAndTheRunningSceneGoesOn) {
  h.engine().RegisterScene(0, MakeScene("Menu"));
  h.engine().RegisterScene(1, MakeScene("Game"));
  bool gameReady = false;
  // Scene 0 is ready at once; scene 1 only when the flag, captured by reference, is set.
  h.engine().SetSceneReadiness([&](int n) { return n != 1 || gameReady; });
  h.engine().LoadScene(0);
  h.Step(2);
  j.clear();

  h.engine().LoadScene(1);
  h.Step(3);
  EXPECT_EQ(h.engine().activeScene(), 0);
  EXPECT_EQ(h.engine().pendingScene(), 1);
  EXPECT_EQ(j, (Journal{"Menu.Update", "Menu.Update", "Menu.Update"}));
  j.clear();

  gameReady = true;
  // The request was kept, so one step after the flag changes completes the load without another
  // LoadScene call.
  h.Step();
  EXPECT_EQ(h.engine().activeScene(), 1);
  EXPECT_EQ(h.engine().pendingScene(), -1);
  EXPECT_EQ(j, (Journal{"Menu.Update", "Menu.OnDisable", "Menu.OnDestroy", "Game.Awake", "Game.OnEnable"}));
}

}  // namespace
