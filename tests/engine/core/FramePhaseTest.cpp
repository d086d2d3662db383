// End-of-frame systems run last in a frame: after the draw, the destroys and a scene load, so they
// see everything the frame changed (the settings store commits there).
#include <gtest/gtest.h>

#include "tests/support/Harness.hpp"

namespace {

class Noter : public eng::Component {
 public:
  static inline std::vector<std::string>* order = nullptr;

 protected:
  void OnDestroy() override { order->push_back("destroyed"); }
};

TEST(FramePhase, EndOfFrameSystemsRunAfterDestroysAndTheSceneLoad) {
  testing_support::Harness h;
  std::vector<std::string> order;
  Noter::order = &order;
  h.engine().RegisterScene(3, [&](eng::Engine& e, std::string&) {
    order.push_back("scene built");
    return std::vector<std::shared_ptr<eng::GameObject>>{e.CreateDetached("Root")};
  });
  h.engine().AddSystem(eng::FramePhase::EndOfFrame, [&] { order.push_back("end of frame"); });
  h.engine().AddSystem(eng::FramePhase::Draw, [&] { order.push_back("draw"); });
  eng::GameObject* g = h.Create("Doomed");
  g->AddComponent<Noter>();
  h.Step();
  order.clear();
  h.engine().Destroy(g);
  h.engine().LoadScene(3);
  h.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"draw", "destroyed", "scene built", "end of frame"}));
  Noter::order = nullptr;
}

}  // namespace
