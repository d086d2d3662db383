// MissedDifferences: when a puzzle is lost (no lives or no time left), the differences not
// found are shown before the lose panel comes: one pair after the other, on both pictures, each
// marked as missed (SpotMarks) for kEachSeconds, then the panel appears as it always does.
// Taps wait meanwhile (the blocker covers the pictures), so nothing is found after the loss.
// The log says "Find the difference: showing the N missed" as it starts and "Find the
// difference: the missed ones shown" just before the panel comes.
// On the mini-game's root; the lose panels carry a LossReveal that hands their showing over.
#pragma once

#include <vector>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class DifferenceObject;

class MissedDifferences : public eng::Component {
 public:
  static constexpr float kEachSeconds = 0.8f;  // one missed pair shown before the next
  static constexpr float kEndSeconds = 0.6f;   // all of them, before the panel

  eng::Ref<eng::GameObject> blocker;  // takes the taps while the missed pairs are shown

  // Shows the missed pairs, then `panel`. False if there is nothing to show (every spot found, or
  // no puzzle): the caller shows the panel at once.
  bool Reveal(eng::GameObject& panel);
  bool revealing() const { return revealing_; }
  // The unfound spots of the top picture, in the picture's order.
  std::vector<DifferenceObject*> Missed() const;

  static void Describe(eng::TypeBuilder<MissedDifferences>& t);

 protected:
  void OnDisable() override;

 private:
  eng::Routine ShowOneByOne(std::vector<eng::Ref<DifferenceObject>> spots, eng::Ref<eng::GameObject> panel);

  bool revealing_ = false;
};

// On a lose panel: the first time it is shown for a loss it hides again and lets
// MissedDifferences show what was missed; that brings the panel back.
class LossReveal : public eng::Component {
 public:
  // The next showing is the panel's own (set by MissedDifferences before it shows the panel).
  void LetThrough() { letThrough_ = true; }

  static void Describe(eng::TypeBuilder<LossReveal>&) {}

 protected:
  void OnEnable() override;

 private:
  bool letThrough_ = false;
};

}  // namespace game
