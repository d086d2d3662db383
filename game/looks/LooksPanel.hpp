// LooksPanel: "My looks", the kept outfits as cards, newest first. Each card shows the look's
// small picture (decoded in the background as the card comes near the list's view and handed to
// the cards a few a frame; a plain card until then, and for a look whose picture is missing). A
// tap on a card puts the look on again (one undo step) and closes the panel; when some of its
// clothes were left out (locked now, or gone from the wardrobe) the notice line says so. A card's
// delete control asks once; yes forgets the look and its picture.
//
// In the menu (`fromMenu`) a tap chooses the look's girl and opens the game with the look on:
// the wardrobe puts it on as soon as it starts (WearChosenLook).
//
//   Open / Close            show or hide the panel (Open builds the cards afresh)
//   ConfirmDelete / CancelDelete   the confirmation's two answers
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "game/looks/LookThumbnail.hpp"
#include "game/photo/ThumbnailArrivals.hpp"

namespace eng {
class DecodeQueue;
class Image;
class Texture;
}  // namespace eng

namespace game {

class PhotoNotice;
struct Look;

class LooksPanel : public eng::Component {
 public:
  eng::Ref<eng::GameObject> cardTemplate;  // a card: Image + Button, children Picture and Delete
  eng::Ref<eng::GameObject> content;       // the list's content, under a ScrollRect's viewport
  eng::Ref<eng::GameObject> emptyHint;     // shown while there is no look
  eng::Ref<eng::GameObject> confirm;       // "Delete this look?" with its two answers
  eng::Ref<PhotoNotice> notice;            // what wearing a look left out
  bool fromMenu = false;
  // Put away while the panel is up (what of the screen under it would show through), back after.
  std::vector<eng::Ref<eng::GameObject>> hideWhileOpen;

  static constexpr const char* kLocked = "Some clothes are locked now, so she wears the rest.";
  static constexpr const char* kGone =
      "Some clothes are not in the wardrobe any more, so she wears the rest.";

  LooksPanel();
  ~LooksPanel() override;

  void Open();
  void Close();
  // What a tap on the card of look `id` does, and on its delete control.
  void Wear(long long id);
  void AskDelete(long long id);
  void ConfirmDelete();
  void CancelDelete();

  // The shown cards, newest first, and whether a card shows its picture.
  std::vector<eng::GameObject*> cards() const;
  bool ShowsPicture(const eng::GameObject& card) const;

  static void Describe(eng::TypeBuilder<LooksPanel>& t);

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  struct Card {
    eng::Ref<eng::GameObject> card;
    eng::Ref<eng::Image> picture;
    long long id = 0;
    std::string file;                      // the picture's file, "" when it has none or it is missing
    std::shared_ptr<eng::Texture> coming;  // asked for, not decoded yet
  };
  void Build();
  void ClearCards();
  void RequestPictures();
  void TakeArrivals();
  eng::Routine RemovePictureLater(std::string file);

  std::vector<Card> cards_;
  long long askedToDelete_ = 0;
  std::unique_ptr<eng::DecodeQueue> decoder_;
  long long builtInFrame_ = -1;  // the frame that made the cards
  // Four pictures' pixels a frame: the first frame of each in view makes the draw device's copies.
  ThumbnailArrivals arrivals_{int64_t{4} * LookThumbnail::kWidth * LookThumbnail::kHeight};
};

// Puts on the look the menu chose (a kept look from "My looks", or a photo's from the doll
// gallery), if any, in the wardrobe (once); returns the line that says what was left out, ""
// when nothing was.
std::string WearChosenLook(eng::Component& wardrobe);

}  // namespace game
