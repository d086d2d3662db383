/*
 * Builds and drives a canvas holding a full-screen ad card and a banner strip. The first show call
 * creates the whole tree hidden; after that its parts are only filled in and switched on or off.
 * Taps go out through the handlers given at construction, and neither timing nor closing happens
 * here: the caller reports progress and hides the ad.
 */
#include "platform/ads/AdOverlay.hpp"

#include <algorithm>
#include <cmath>

#include "BuildSettings.hpp"
#include "engine/assets/Resources.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace platform {

namespace {

constexpr eng::Color kInk{0x5a / 255.0f, 0x3d / 255.0f, 0x5c / 255.0f, 1};
constexpr eng::Color kAccent{0xd7 / 255.0f, 0x7f / 255.0f, 0xb0 / 255.0f, 1};
constexpr eng::Color kPale{0xf3 / 255.0f, 0xd9 / 255.0f, 0xe8 / 255.0f, 1};

// Placement within the parent. Where the anchors differ along an axis, `size` is added to the span
// between them: anchors 0 to 1 with size -120 on the 900 wide card give 780.
struct Box {
  glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
  glm::vec2 position{0.0f}, size{100.0f};
};

eng::GameObject* MakeRect(eng::Engine& e, eng::GameObject* parent, const char* name, const Box& b) {
  eng::GameObject* g = e.CreateObject(name, parent);
  eng::Transform& t = g->transform();
  t.MakeRect();
  t.SetAnchors(b.anchorMin, b.anchorMax);
  t.SetPivot(b.pivot);
  t.SetAnchoredPosition(b.position);
  t.SetSizeDelta(b.size);
  return g;
}

eng::Image* MakeImage(eng::Engine& e, eng::GameObject* parent, const char* name, const Box& b,
                      eng::Color color, const char* sprite = nullptr, bool takesTaps = false) {
  auto* img = MakeRect(e, parent, name, b)->AddComponent<eng::Image>();
  img->color = color;
  if (sprite) img->sprite = eng::Resources::LoadSprite(sprite);
  // Pictures keep their proportions; plain coloured rectangles have no sprite and fill their box.
  img->preserveAspect = sprite != nullptr;
  // Off unless asked for, so decoration does not catch taps meant for the button beneath it.
  img->raycastTarget = takesTaps;
  return img;
}

eng::Text* MakeText(eng::Engine& e, eng::GameObject* parent, const char* name, const Box& b, int fontSize,
                    eng::Color color) {
  auto* t = MakeRect(e, parent, name, b)->AddComponent<eng::Text>();
  t->fontSize = fontSize;
  t->color = color;
  t->fontStyle = eng::Text::FontStyle::Bold;
  t->alignment = eng::TextAnchor::MiddleCenter;
  t->raycastTarget = false;
  return t;
}

void OnClick(eng::GameObject* g, const std::function<void()>& handler) {
  auto* button = g->AddComponent<eng::Button>();
  button->transition = eng::Button::Transition::ColorTint;
  button->onClick.AddListener([handler] {
    if (handler) handler();
  });
}

constexpr Box Stretch() {
  return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

// One point serves as both anchors and as pivot, which sets the strip flush against its edge or
// corner: TopRight gives (1, 1), BottomCenter (0.5, 0).
Box BannerBox(BannerPosition p) {
  const float x = p == BannerPosition::TopLeft || p == BannerPosition::BottomLeft     ? 0.0f
                  : p == BannerPosition::TopRight || p == BannerPosition::BottomRight ? 1.0f
                                                                                      : 0.5f;
  const float y =
      p == BannerPosition::Center ? 0.5f
      : p == BannerPosition::TopLeft || p == BannerPosition::TopCenter || p == BannerPosition::TopRight
          ? 1.0f
          : 0.0f;
  return {{x, y}, {x, y}, {x, y}, {0, 0}, {AdOverlay::kBannerWidth, AdOverlay::kBannerHeight}};
}

}  // namespace

AdOverlay::AdOverlay(eng::Engine& engine, Handlers handlers)
    : engine_(engine), handlers_(std::move(handlers)) {}

AdOverlay::~AdOverlay() {
  // The root is kept across scene loads and its buttons' listeners capture `this`, so it must not
  // outlive the overlay.
  if (eng::GameObject* g = root_.get()) eng::Destroy(g);
}

void AdOverlay::Build() {
  // Both show methods call Build first; with the tree in place it returns here.
  if (root_) return;
  eng::Engine& e = engine_;
  eng::GameObject* root = e.CreateObject("AdOverlay");
  root->transform().MakeRect();
  auto* scaler = root->AddComponent<eng::CanvasScaler>();
  // Positions and sizes below are in units of this portrait reference.
  scaler->referenceResolution = {1080.0f, 1920.0f};
  scaler->matchWidthOrHeight = 0.5f;
  auto* canvas = root->AddComponent<eng::Canvas>();
  canvas->order = kSortingOrder;
  // On a phone the ad network's views lie over the game's frame, not in it: photos of the
  // game leave them out.
  canvas->inCaptures = false;
  e.DontDestroyOnLoad(root);
  root_ = root;

  // Full screen: the dimmed screen takes every tap, so nothing of the game is reachable.
  eng::Image* dim = MakeImage(e, root, "FullScreen", Stretch(), {0.16f, 0.1f, 0.2f, 0.82f}, nullptr, true);
  fullScreen_ = &dim->gameObject();
  // The card has its own button, so a tap on it reports a click, while a tap on the dimmed area
  // around it is swallowed without effect.
  eng::Image* card = MakeImage(e, &dim->gameObject(), "Card",
                               {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {900, 1100}},
                               eng::Color::White(), "ui/panel", true);
  eng::GameObject* c = &card->gameObject();
  OnClick(c, [this] {
    if (handlers_.click) handlers_.click();
  });
  MakeText(e, c, "Sponsor", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -70}, {-120, 60}}, 38, kAccent)->text =
      "HOUSE AD";
  title_ = MakeText(e, c, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -150}, {-120, 130}}, 76, kInk);
  MakeImage(e, c, "Picture", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 110}, {360, 360}},
            eng::Color::White(), "ui/title");
  body_ = MakeText(e, c, "Body", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 290}, {-140, 200}}, 44, kInk);
  countdown_ = MakeText(e, c, "Countdown", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 170}, {-140, 80}}, 48, kAccent);
  eng::Image* bar = MakeImage(e, c, "Progress", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 110}, {-200, 36}}, kPale);
  progressBar_ = &bar->gameObject();
  // Both anchors start at the left edge with no extra width, so the bar is empty until SetProgress
  // moves the right anchor.
  progressFill_ =
      MakeImage(e, &bar->gameObject(), "Fill", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, kAccent);
  // Centred 40 units in from the card's top right corner; at 150 across it reaches 35 units past
  // the card's edges.
  eng::Image* close = MakeImage(e, c, "Close", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {150, 150}},
                                eng::Color::White(), "ui/close", true);
  OnClick(&close->gameObject(), [this] {
    if (handlers_.close) handlers_.close();
  });
  fullScreen_->SetActive(false);

  // The banner: a house banner strip.
  eng::Image* banner =
      MakeImage(e, root, "Banner", BannerBox(BannerPosition::BottomCenter), kPale, nullptr, true);
  banner_ = &banner->gameObject();
  OnClick(banner_.get(), [this] {
    if (handlers_.bannerClick) handlers_.bannerClick();
  });
  MakeImage(e, banner_.get(), "Edge", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 6}}, kAccent);
  MakeText(e, banner_.get(), "Label", Stretch(), 40, kInk)->text =
      std::string(build_settings::kProductName) + "  -  new outfits every week!";
  banner_->SetActive(false);
}

void AdOverlay::ShowFullScreen(AdKind kind, const std::string& /*placementId*/) {
  Build();
  // Must be stored before SetProgress runs, which chooses the countdown wording by it.
  kind_ = kind;
  const bool rewarded = kind == AdKind::Rewarded;
  if (title_) title_->text = build_settings::kProductName;
  if (body_)
    body_->text = rewarded ? "Watch to the end for your reward" : "Dress up, take a photo, share your look!";
  if (progressBar_) progressBar_->SetActive(rewarded);
  // Clears what an earlier ad left behind; the countdown reads 0 s until the caller reports real
  // progress.
  SetProgress(0, 0);
  fullScreen_->SetActive(true);
  // The banner was created after this object, so without the move it would stay ahead in sibling
  // order and lie over the ad.
  fullScreen_->SetAsLastSibling();
}

void AdOverlay::SetProgress(float secondsLeft, float played) {
  // Rounds up, so 0 appears only when no time is left: 4.2 reads 5, 0.3 reads 1, and a negative
  // value reads 0.
  const int whole = static_cast<int>(std::ceil(std::max(0.0f, secondsLeft)));
  if (countdown_) {
    countdown_->text = kind_ == AdKind::Rewarded ? "Reward in " + std::to_string(whole) + " s"
                                                 : "Ad ends in " + std::to_string(whole) + " s";
  }
  // `played` is a fraction of the whole ad: 0.25 puts the fill's right edge a quarter of the way
  // along the bar, and values outside 0 to 1 are clamped.
  if (eng::Image* fill = progressFill_.get())
    fill->transform().SetAnchorMax({std::clamp(played, 0.0f, 1.0f), 1.0f});
}

void AdOverlay::HideFullScreen() {
  if (eng::GameObject* g = fullScreen_.get()) g->SetActive(false);
}

bool AdOverlay::fullScreenShown() const {
  // Also false before the first show call, when the reference is still empty.
  return fullScreen_ && fullScreen_->activeSelf();
}

void AdOverlay::ShowBanner(BannerPosition position) {
  Build();
  // The size is not applied again, since BannerBox gives the same one for every position.
  const Box b = BannerBox(position);
  eng::Transform& t = banner_->transform();
  t.SetAnchors(b.anchorMin, b.anchorMax);
  t.SetPivot(b.pivot);
  t.SetAnchoredPosition(b.position);
  banner_->SetActive(true);
}

void AdOverlay::HideBanner() {
  // Does nothing when no banner was ever built, so hiding needs no earlier show.
  if (eng::GameObject* g = banner_.get()) g->SetActive(false);
}

bool AdOverlay::bannerShown() const {
  return banner_ && banner_->activeSelf();
}

}  // namespace platform
