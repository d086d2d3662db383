#include "game/GameTypes.hpp"

#include "engine/core/TypeInfo.hpp"
#include "game/ads/Ads.hpp"
#include "game/audio/Audio.hpp"
#include "game/audio/OnEnablePlay.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/finddiff/CheckMarkObj.hpp"
#include "game/finddiff/DiffCircleClick.hpp"
#include "game/finddiff/DifferenceObject.hpp"
#include "game/finddiff/FindDiffCopyImage.hpp"
#include "game/finddiff/FindDiffFlow.hpp"
#include "game/finddiff/FindDiffManager.hpp"
#include "game/finddiff/FindDiffMoneyPanel.hpp"
#include "game/finddiff/FindDiffOnImageClick.hpp"
#include "game/finddiff/FindDiffPictureArt.hpp"
#include "game/finddiff/FindDiffPictureBook.hpp"
#include "game/finddiff/FindDiffPopOnDisable.hpp"
#include "game/finddiff/FindDiffWinScreen.hpp"
#include "game/finddiff/Health.hpp"
#include "game/finddiff/HintButton.hpp"
#include "game/finddiff/ImageOnClick.hpp"
#include "game/finddiff/PositionalParticleManager.hpp"
#include "game/finddiff/Timer.hpp"
#include "game/kit/BackButtonManager.hpp"
#include "game/kit/PanelCloser.hpp"
#include "game/kit/PopUp.hpp"
#include "game/kit/SyncImageScroll.hpp"
#include "game/kit/TimeCounter.hpp"
#include "game/kit/UIZoomImage.hpp"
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
  eng::RegisterTypes<SyncImageScroll, UIZoomImage, TimeCounter>();
  eng::RegisterTypes<FindDiffManager, CheckMarkObj, FindDiffMoneyPanel, FindDiffPopOnDisable,
                     DifferenceObject, DiffCircleClick, FindDiffOnImageClick, FindDiffCopyImage, HintButton,
                     Health, Timer, PositionalParticleManager, ImageOnClick, FindDiffPictureBook,
                     FindDiffPictureArt, FindDiffFlow, FindDiffWinScreen>();
  RegisterWardrobeDevCommands();
}

}  // namespace game
