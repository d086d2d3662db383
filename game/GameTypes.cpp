#include "game/GameTypes.hpp"

#include "engine/core/TypeInfo.hpp"
#include "game/ads/AdTriggers.hpp"
#include "game/ads/Ads.hpp"
#include "game/audio/Audio.hpp"
#include "game/audio/OnEnablePlay.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/economy/AdsUnlock.hpp"
#include "game/economy/PresentManager.hpp"
#include "game/economy/SetPrice.hpp"
#include "game/kit/BackButtonManager.hpp"
#include "game/kit/PanelCloser.hpp"
#include "game/kit/PopUp.hpp"
#include "game/menu/StartScreen.hpp"
#include "game/wardrobe/CategoryButton.hpp"
#include "game/wardrobe/ClothButton.hpp"
#include "game/wardrobe/ClothImage.hpp"
#include "game/wardrobe/GameManager.hpp"
#include "game/wardrobe/GirMover.hpp"

namespace game {

void RegisterGameTypes() {
  eng::RegisterTypes<Audio, SoundManager, OnEnablePlay, PlayParticlesOnEnable, BackButtonManager, PanelCloser,
                     PopUp, PopUp2, GameManager, CategoryButton, ClothButton, ScrollBack, ScrollForth,
                     ClothImage, GirMover, MoveFrom, StartScreen, Ads>();
  eng::RegisterTypes<AdsUnlock, SetPrice, PresentManager>();
  eng::RegisterTypes<ShowAdsOnClick, ShowAdReward, ShowBannerOnEnable, DisableBannerOnObjEnable,
                     HideBannerUpd>();
  RegisterWardrobeDevCommands();
}

}  // namespace game
