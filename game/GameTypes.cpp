#include "game/GameTypes.hpp"

#include "engine/core/TypeInfo.hpp"
#include "game/ads/Ads.hpp"
#include "game/audio/Audio.hpp"
#include "game/audio/OnEnablePlay.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/kit/BackButtonManager.hpp"
#include "game/kit/PanelCloser.hpp"
#include "game/kit/PopUp.hpp"
#include "game/menu/StartScreen.hpp"
#include "game/wardrobe/CategoryButton.hpp"
#include "game/wardrobe/ClothButton.hpp"
#include "game/wardrobe/ClothImage.hpp"
#include "game/wardrobe/CoinLabelFit.hpp"
#include "game/wardrobe/GameManager.hpp"
#include "game/wardrobe/GirMover.hpp"
#include "game/wardrobe/OpenListMarker.hpp"
#include "game/wardrobe/StageArrows.hpp"
#include "game/wardrobe/UndoDimmer.hpp"

namespace game {

void RegisterGameTypes() {
  eng::RegisterTypes<Audio, SoundManager, OnEnablePlay, PlayParticlesOnEnable, BackButtonManager, PanelCloser,
                     PopUp, PopUp2, GameManager, CategoryButton, ClothButton, ScrollBack, ScrollForth,
                     ClothImage, GirMover, MoveFrom, StageArrows, OpenListMarker, UndoDimmer, CoinLabelFit,
                     StartScreen, Ads>();
  RegisterWardrobeDevCommands();
}

}  // namespace game
