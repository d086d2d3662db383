// The desktop's simulated ad network: timing of its callbacks, the full-screen house ad and its
// completion states, the banner strip, and the --ads off / unsupported modes.
#include "platform/ads/SimulatedAdNetwork.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"
#include "tests/support/UiHarness.hpp"

namespace {

using platform::AdError;
using platform::AdsMode;
using platform::ShowCompletionState;

// A listener that writes down what it hears, one line per callback.
class Ear : public platform::AdListener {
 public:
  // The lines stand in the order of the callbacks. Tests that compare the whole vector therefore
  // check order and count too, and clear it first to leave out earlier steps.
  std::vector<std::string> heard;
  void OnInitializationComplete() override { heard.push_back("init"); }
  // The message is dropped here and in the other failure callbacks, so the tests depend on the
  // error code and not on its wording.
  void OnInitializationFailed(AdError e, const std::string&) override {
    heard.push_back(std::string("init failed ") + ToString(e));
  }
  void OnAdLoaded(const std::string& id) override { heard.push_back("loaded " + id); }
  void OnAdFailedToLoad(const std::string& id, AdError e, const std::string&) override {
    heard.push_back("load failed " + id + " " + ToString(e));
  }
  void OnShowFailure(const std::string& id, AdError e, const std::string&) override {
    heard.push_back("show failed " + id + " " + ToString(e));
  }
  void OnShowStart(const std::string& id) override { heard.push_back("start " + id); }
  void OnShowClick(const std::string& id) override { heard.push_back("click " + id); }
  void OnShowComplete(const std::string& id, ShowCompletionState s) override {
    heard.push_back("complete " + id + " " + ToString(s));
  }
  // For tests that care that a line was heard, whatever else was heard around it.
  bool Heard(const std::string& line) const {
    return std::find(heard.begin(), heard.end(), line) != heard.end();
  }
};

std::vector<platform::AdPlacement> Placements() {
  using platform::AdKind;
  // One placement of each kind. The tests use these ids literally, so a renamed one must change
  // there too.
  return {{"video", AdKind::Interstitial}, {"rewardedVideo", AdKind::Rewarded}, {"banner", AdKind::Banner}};
}

class SimulatedAdNetworkTest : public ::testing::Test {
 protected:
  // Builds the network with short times. The frame and second counts in the tests are chosen to
  // fall before or after them, so change both together. A second call builds the new network
  // before the old one is destroyed.
  void Make(AdsMode mode) {
    net = std::make_unique<platform::SimulatedAdNetwork>(
        h.engine(), mode, Placements(), platform::SimulatedAdNetwork::Timing{0.5f, 0.25f, 2, 3});
  }
  // Initialises and loads `id`, ready to show.
  void Ready(const std::string& id) {
    // The load is asked for before initialisation has ended and waits for it. One second is enough
    // for both.
    net->Initialize("123", false, ear);
    net->Load(id, ear);
    h.StepSeconds(1);
    ASSERT_TRUE(ear->Heard("loaded " + id));
    // Cleared so that a test which then shows the ad can compare exactly what the show reports.
    ear->heard.clear();
  }
  // Members are destroyed in reverse order, so the network goes before the engine it was built on.
  // Keep `h` declared first.
  testing_support::UiHarness h{540, 960};
  std::shared_ptr<Ear> ear = std::make_shared<Ear>();
  std::unique_ptr<platform::SimulatedAdNetwork> net;
};

TEST_F(SimulatedAdNetworkTest, CallbacksComeFromTheFrameLoopNeverInsideTheCall) {
  Make(AdsMode::On);
  // The refusal is delivered by the next frame, so a caller is not called back while still inside
  // Show.
  net->Show("video", ear);  // not initialised: refused, but not here
  EXPECT_TRUE(ear->heard.empty());
  h.Step();
  EXPECT_EQ(ear->heard, std::vector<std::string>{"show failed video NOT_INITIALIZED"});

  // Initialisation takes its time; loads asked for meanwhile wait for it.
  ear->heard.clear();
  net->Initialize("123", false, ear);
  net->Load("rewardedVideo", ear);
  // 0.4 s is too short for initialisation. The next 0.5 s bring the total to about 0.9 s, which
  // covers initialisation and then the waiting load, in that order.
  h.StepSeconds(0.4f);
  EXPECT_FALSE(net->IsInitialized());
  EXPECT_TRUE(ear->heard.empty());
  h.StepSeconds(0.5f);
  EXPECT_TRUE(net->IsInitialized());
  EXPECT_EQ(ear->heard, (std::vector<std::string>{"init", "loaded rewardedVideo"}));
}

TEST_F(SimulatedAdNetworkTest, ARewardedVideoCompletesWhenWatchedToTheEndAndIsSkippedWhenClosedEarly) {
  Make(AdsMode::On);
  Ready("rewardedVideo");
  // Set explicitly so that the 0 under the ad and the 1 after it are both real changes made by the
  // network.
  h.engine().SetTimeScale(1);
  net->Show("rewardedVideo", ear);
  EXPECT_TRUE(net->overlay().fullScreenShown());
  EXPECT_EQ(h.engine().time().timeScale, 0) << "the game is paused under the ad";
  // What the player reads never names the network's placement.
  for (eng::Text* t : h.engine().FindObjectsOfType<eng::Text>(false))
    EXPECT_EQ(t->text.find("rewardedVideo"), std::string::npos) << t->text;
  // The overlay is up as soon as Show returns, but the start callback waits for this frame.
  h.Step();
  EXPECT_EQ(ear->heard, std::vector<std::string>{"start rewardedVideo"});
  // 60 * 3 + 2 is 182 frames, just over three seconds. The ad runs to its end although the time
  // scale is 0, so its countdown cannot depend on scaled game time.
  h.Step(60 * 3 + 2);
  EXPECT_FALSE(net->overlay().fullScreenShown());
  EXPECT_EQ(h.engine().time().timeScale, 1);
  EXPECT_TRUE(ear->Heard("complete rewardedVideo COMPLETED"));

  // Shown once, it must be loaded again.
  ear->heard.clear();
  // Showing used up the load, so a second Show is refused until Load has been called again.
  net->Show("rewardedVideo", ear);
  h.Step();
  EXPECT_EQ(ear->heard, std::vector<std::string>{"show failed rewardedVideo NOT_READY"});

  // Closed with the close control before the end: skipped.
  net->Load("rewardedVideo", ear);
  h.StepSeconds(0.5f);
  ear->heard.clear();
  net->Show("rewardedVideo", ear);
  // 30 frames are half a second, well before the ad's end, so the close control is what ends it.
  h.Step(30);
  ASSERT_TRUE(h.Tap("AdOverlay/FullScreen/Card/Close"));
  h.Step();
  EXPECT_FALSE(net->overlay().fullScreenShown());
  EXPECT_TRUE(ear->Heard("complete rewardedVideo SKIPPED"));
}

TEST_F(SimulatedAdNetworkTest, TheBackKeyClosesTheAdAndDoesNotReachTheGame) {
  Make(AdsMode::On);
  Ready("video");
  net->Show("video", ear);
  h.Step(5);
  bool gameSawBack = false;
  // Looks at the key late in each frame, where game code could still see it, and |= keeps a
  // sighting from any frame. The overlay has to use up the key before this phase.
  h.engine().AddSystem(eng::FramePhase::Late, [&] { gameSawBack |= h.engine().input().backKeyUp(); });
  h.PressBack();
  h.ReleaseBack();
  h.Step();
  EXPECT_FALSE(gameSawBack);
  EXPECT_FALSE(net->showing());
  EXPECT_TRUE(ear->Heard("complete video SKIPPED"));
  // The overlay's root outlives the closed ad. The next check passes when the root is inactive or
  // no full-screen ad is shown on it.
  ASSERT_TRUE(net->overlay().root());
  EXPECT_FALSE(net->overlay().root()->activeInHierarchy() && net->overlay().fullScreenShown());
}

TEST_F(SimulatedAdNetworkTest, TheBannerAppearsAtTheBottomCentreOnceLoadedAndHidesWithoutUnloading) {
  Make(AdsMode::On);
  net->Initialize("123", false, ear);
  h.StepSeconds(1);
  int shown = 0, hidden = 0;
  std::string error;
  net->SetBannerPosition(platform::BannerPosition::BottomCenter);
  net->LoadBanner("banner", {[] {}, [&](const std::string& m) { error = m; }});
  // Asked for while the banner is still loading: the request is kept, and the banner appears by
  // itself once the load is done.
  net->ShowBanner("banner", {[] {}, [&] { ++shown; }, [&] { ++hidden; }});
  EXPECT_FALSE(net->overlay().bannerShown()) << "not loaded yet";
  h.StepSeconds(0.5f);
  EXPECT_TRUE(net->overlay().bannerShown());
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(error, "");
  eng::Rect r = h.engine().Find("AdOverlay/Banner")->transform().worldRect();
  // 270 is the middle of the 540 wide screen, and a y of 0 is its bottom edge.
  EXPECT_NEAR(r.center().x, 270, 1);
  EXPECT_NEAR(r.y, 0, 1);
  EXPECT_NEAR(r.height, platform::AdOverlay::kBannerHeight / 2, 1) << "scaled like the game's canvas";

  // The hidden callback is counted after a frame, like the other callbacks.
  net->HideBanner();
  h.Step();
  EXPECT_FALSE(net->overlay().bannerShown());
  EXPECT_EQ(hidden, 1);
  net->ShowBanner("banner", {[] {}, [&] { ++shown; }, [&] { ++hidden; }});
  // Seen right after the call with no new LoadBanner, which proves that hiding kept the banner
  // loaded.
  EXPECT_TRUE(net->overlay().bannerShown()) << "still loaded";
}

// Off still counts as supported and initialises, so the game runs its usual path and meets NO_FILL
// on load and NOT_READY on show. Unsupported fails at initialisation already, and its loads fail
// with the same NOT_SUPPORTED.
TEST_F(SimulatedAdNetworkTest, OffModeFailsEveryLoadAndShowAndUnsupportedRefusesEverything) {
  Make(AdsMode::Off);
  EXPECT_TRUE(net->IsSupported());
  net->Initialize("123", false, ear);
  net->Load("video", ear);
  h.StepSeconds(1);
  net->Show("video", ear);
  std::string bannerError;
  net->LoadBanner("banner", {[] {}, [&](const std::string& m) { bannerError = m; }});
  h.StepSeconds(0.5f);
  EXPECT_EQ(ear->heard,
            (std::vector<std::string>{"init", "load failed video NO_FILL", "show failed video NOT_READY"}));
  // Checks that a reason is given, without fixing its wording.
  EXPECT_NE(bannerError, "");
  EXPECT_FALSE(net->overlay().fullScreenShown());

  ear->heard.clear();
  Make(AdsMode::Unsupported);
  EXPECT_FALSE(net->IsSupported());
  net->Initialize("123", false, ear);
  net->Load("video", ear);
  h.StepSeconds(1);
  EXPECT_FALSE(net->IsInitialized());
  EXPECT_EQ(ear->heard,
            (std::vector<std::string>{"init failed NOT_SUPPORTED", "load failed video NOT_SUPPORTED"}));
}

TEST_F(SimulatedAdNetworkTest, AListenerThatIsGoneHearsNothingAndNothingBreaks) {
  Make(AdsMode::On);
  Ready("video");
  net->Show("video", ear);
  // Once the fixture drops its pointer, the weak one expires only if the network holds no owning
  // pointer to the listener, even in the middle of a show.
  std::weak_ptr<Ear> weak = ear;
  ear.reset();
  ASSERT_TRUE(weak.expired());
  // Three seconds of frames let the ad run out with nobody listening; it must still close itself.
  h.Step(3 * 60);
  EXPECT_FALSE(net->showing());
  net.reset();  // the overlay goes with the network
  h.Step();
  EXPECT_EQ(h.engine().Find("AdOverlay"), nullptr);
}

}  // namespace
