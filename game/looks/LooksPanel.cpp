/*
 * Builds one card for each kept look and carries out what a tap on it asks: wearing the look, or
 * deleting it after a question. Open calls Build; from then on Update gives decoded pictures to
 * their cards, then asks for those near the view. A card's `coming` texture joins these two
 * halves: it marks a request as under way and tells which card an arriving picture belongs to. The
 * button handlers carry a look's id, not a pointer, so the look is found afresh at each tap.
 */
#include "game/looks/LooksPanel.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/CoreCount.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/DecodeQueue.hpp"
#include "engine/storage/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/SceneTable.hpp"
#include "game/looks/LookThumbnail.hpp"
#include "game/model/GameModel.hpp"
#include "game/photo/PhotoNotice.hpp"

namespace game {
namespace {

// With the error_code form a path that cannot be examined counts as no picture instead of
// throwing.
bool PictureThere(const std::string& file) {
  std::error_code ec;
  return !file.empty() && std::filesystem::is_regular_file(LookThumbnail::PathOf(file), ec);
}

// Puts `look` on and returns the line that says what was left out, "" when nothing was.
std::string PutOn(eng::Component& from, const Look& look) {
  GameModel& model = Model(from);
  const Looks::Worn worn = Looks::Wear(look, model.session.outfit, model.catalogue, model.unlocks,
                                       from.engine().time().frameCount);
  eng::Log::Info("Look worn: " + std::to_string(look.id) + ", " + std::to_string(worn.leftOut.size()) +
                 " left out");
  if (worn.leftOut.empty()) return "";
  // An id still in the catalogue was left out because it is locked; one not found there is gone. A
  // single locked item decides the line: with one locked and one gone the player reads kLocked.
  const auto& names = model.catalogue.itemNames;
  const bool locked = std::any_of(worn.leftOut.begin(), worn.leftOut.end(), [&](const std::string& id) {
    return std::find(names.begin(), names.end(), id) != names.end();
  });
  return locked ? LooksPanel::kLocked : LooksPanel::kGone;
}

}  // namespace

// Both are defined here because the header only forward-declares DecodeQueue, and the unique_ptr
// needs the whole type to destroy it.
LooksPanel::LooksPanel() = default;
LooksPanel::~LooksPanel() = default;

void LooksPanel::Describe(eng::TypeBuilder<LooksPanel>& t) {
  t.Field("cardTemplate", &LooksPanel::cardTemplate);
  t.Field("content", &LooksPanel::content);
  t.Field("emptyHint", &LooksPanel::emptyHint);
  t.Field("confirm", &LooksPanel::confirm);
  t.Field("notice", &LooksPanel::notice);
  t.Field("fromMenu", &LooksPanel::fromMenu);
  t.Field("hideWhileOpen", &LooksPanel::hideWhileOpen);
  t.Operation("Open", &LooksPanel::Open);
  t.Operation("Close", &LooksPanel::Close);
  t.Operation("ConfirmDelete", &LooksPanel::ConfirmDelete);
  t.Operation("CancelDelete", &LooksPanel::CancelDelete);
}

void LooksPanel::Open() {
  if (notice) notice->gameObject().SetActive(false);
  gameObject().SetActive(true);
  // OnDisable does not put the question away, so it may still be up from a panel that was hidden
  // without Close.
  if (confirm) confirm->SetActive(false);
  for (auto& g : hideWhileOpen)
    if (g) g->SetActive(false);
  Build();
}

// However the panel goes (its close control, the back key), what it put away comes back.
void LooksPanel::OnDisable() {
  for (auto& g : hideWhileOpen)
    if (g) g->SetActive(true);
}

void LooksPanel::Close() {
  if (confirm) confirm->SetActive(false);
  ClearCards();
  gameObject().SetActive(false);
}

void LooksPanel::ClearCards() {
  // Requests and waiting arrivals go before the cards they were meant for. A picture that still
  // comes in afterwards matches no card in TakeArrivals and is turned away.
  if (decoder_) decoder_->CancelLater();
  arrivals_.Clear();
  for (Card& c : cards_)
    if (c.card) engine().Destroy(c.card.get());
  cards_.clear();
}

void LooksPanel::Build() {
  ClearCards();
  builtInFrame_ = engine().time().frameCount;
  Looks& looks = Model(*this).looks;
  looks.LoadOnce(eng::Prefs::Store());
  if (emptyHint) emptyHint->SetActive(looks.all().empty());
  if (!cardTemplate || !content) {
    eng::Log::Warning("LooksPanel: no card template or content");
    return;
  }
  for (size_t i = 0; i < looks.all().size(); ++i) {
    const Look& look = looks.all()[i];
    eng::GameObject* card = engine().Instantiate(*cardTemplate, content.get());
    card->SetName("Look" + std::to_string(i));
    // The file is looked for once, here. A card left with "" is skipped by RequestPictures and
    // stays plain.
    Card c{eng::Ref<eng::GameObject>(card), {}, look.id, PictureThere(look.thumbnail) ? look.thumbnail : ""};
    if (eng::GameObject* p = card->Find("Picture"))
      c.picture = eng::Ref<eng::Image>(p->GetComponent<eng::Image>());
    const long long id = look.id;
    if (auto* button = card->GetComponent<eng::Button>())
      button->onClick.AddListener([self = eng::Ref<LooksPanel>(this), id] {
        if (LooksPanel* p = self.get()) p->Wear(id);
      });
    if (eng::GameObject* d = card->Find("Delete"))
      if (auto* button = d->GetComponent<eng::Button>())
        button->onClick.AddListener([self = eng::Ref<LooksPanel>(this), id] {
          if (LooksPanel* p = self.get()) p->AskDelete(id);
        });
    card->SetActive(true);
    cards_.push_back(std::move(c));
  }
}

std::vector<eng::GameObject*> LooksPanel::cards() const {
  std::vector<eng::GameObject*> out;
  for (const Card& c : cards_)
    if (c.card) out.push_back(c.card.get());
  return out;
}

bool LooksPanel::ShowsPicture(const eng::GameObject& card) const {
  for (const Card& c : cards_)
    if (c.card.get() == &card) return c.picture && c.picture->sprite;
  return false;
}

void LooksPanel::Wear(long long id) {
  Looks& looks = Model(*this).looks;
  const Look* look = looks.Find(id);
  if (!look) return;
  if (fromMenu) {
    // The choice is left with the model, which the next scene reads through WearChosenLook;
    // nothing is put on here.
    looks.ChooseToWear(*look, Model(*this).session);
    LoadScene(engine(), "game");
    return;
  }
  const std::string leftOut = PutOn(*this, *look);
  Close();
  if (notice && !leftOut.empty()) notice->Show(leftOut);
}

void LooksPanel::AskDelete(long long id) {
  // Held until one of the two answers; 0 means no question is open.
  askedToDelete_ = id;
  if (confirm) confirm->SetActive(true);
}

void LooksPanel::CancelDelete() {
  askedToDelete_ = 0;
  if (confirm) confirm->SetActive(false);
}

void LooksPanel::ConfirmDelete() {
  if (confirm) confirm->SetActive(false);
  Looks& looks = Model(*this).looks;
  const Look* look = looks.Find(askedToDelete_);
  // Cleared before the look is tested, so a second yes cannot act on the same id.
  askedToDelete_ = 0;
  if (!look) return;
  // Copied first, because `look` points into the list that Delete changes.
  const std::string file = look->thumbnail;
  looks.Delete(eng::Prefs::Store(), look->id);
  StartCoroutine(RemovePictureLater(file));
  Build();
}

// The row goes in this frame's commit, the picture after it: a kill in between leaves a picture
// no look names, never a look whose picture is gone.
eng::Routine LooksPanel::RemovePictureLater(std::string file) {
  co_await eng::NextFrame{};
  LookThumbnail::Remove(file);
}

void LooksPanel::Update() {
  TakeArrivals();
  // The cards of a new list are placed by the layout at the end of the frame that made them;
  // until then every one would seem to be in view.
  if (engine().time().frameCount != builtInFrame_) RequestPictures();
}

void LooksPanel::RequestPictures() {
  // The view the cards scroll through: the content's parent (the list's viewport).
  eng::GameObject* view = content ? content->parent() : nullptr;
  float viewBottom = 0, viewTop = 0;
  if (view) {
    const eng::Rect r = view->transform().worldRect();
    viewBottom = r.y, viewTop = r.max().y;
  }
  // Stays 0 when there is no view; every card then counts as near and none as far, so all the
  // pictures are asked for and kept.
  const float height = viewTop - viewBottom;
  for (Card& c : cards_) {
    if (!c.card || !c.picture || c.file.empty()) continue;
    const eng::Rect r = c.card->transform().worldRect();
    // Asked for within half a view of the view, let go beyond one and a half.
    const bool near = height <= 0 || (r.max().y >= viewBottom - height / 2 && r.y <= viewTop + height / 2);
    // With a view from 0 to 600, a card is near if its top is at least -300 and its bottom at most
    // 900, and far if its top is below -900 or its bottom above 1500. Between the two nothing
    // changes, so a card moving about the edge is not loaded and dropped over and over.
    const bool far = height > 0 && (r.max().y < viewBottom - 1.5f * height || r.y > viewTop + 1.5f * height);
    if (near && !c.picture->sprite && !c.coming) {
      // Setting `coming` keeps the next frames from asking again. The queue is made at the first
      // request, with half the cores held to one or two threads: 1 core gives 0, raised to 1; 8
      // cores give 4, cut to 2.
      c.coming = LookThumbnail::Open(c.file);
      // Below the frames' priority, as the doll gallery's: the frames' own drawing keeps its threads.
      if (!decoder_)
        decoder_ = std::make_unique<eng::DecodeQueue>(std::clamp(eng::UsableCores() / 2, 1, 2),
                                                      eng::DecodeQueue::Priority::Background);
      decoder_->DecodeLater(c.coming);
    } else if (far) {
      c.picture->sprite = nullptr;
      // Forgetting the request here is what makes TakeArrivals turn the picture away if it comes
      // in later.
      c.coming = nullptr;
    }
  }
}

void LooksPanel::TakeArrivals() {
  if (!decoder_) return;
  // Cards are matched by the texture object, not the file name, so a picture dropped and asked for
  // again is taken only from the newer request.
  arrivals_.Take(*decoder_, [&](const std::shared_ptr<const eng::Texture>& t) {
    auto c = std::find_if(cards_.begin(), cards_.end(), [&](const Card& c) { return c.coming == t; });
    if (c == cards_.end()) return false;  // let go of meanwhile
    if (c->picture) c->picture->sprite = eng::Sprite::Create(c->coming, glm::vec2(0.5f, 0.5f));
    c->coming = nullptr;
    return true;
  });
}

std::string WearChosenLook(eng::Component& wardrobe) {
  Looks& looks = Model(wardrobe).looks;
  if (!looks.toWear) return "";
  const Look look = std::move(*looks.toWear);
  // Moving the look out leaves the optional set, so it is reset as well; otherwise the next
  // wardrobe to start would put on an emptied look.
  looks.toWear.reset();
  return PutOn(wardrobe, look);
}

}  // namespace game
