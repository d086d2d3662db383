#include "app/App.hpp"

#include <SDL.h>

#include <csignal>
#include <iostream>

#include "app/GameRuntime.hpp"
#include "app/ScriptRunner.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/assets/Resources.hpp"
#include "engine/audio/DeferredAudioDevice.hpp"
#include "engine/core/AppInfo.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/desktop/DesktopLoop.hpp"
#include "engine/desktop/SdlAudioHold.hpp"
#include "engine/desktop/SdlDesktop.hpp"
#include "engine/desktop/SdlWindowManners.hpp"
#include "engine/render/DrawSystem.hpp"
#include "engine/render/Letterbox.hpp"
#include "engine/render/ScreenShape.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"
#include "engine/scene_io/EngineTypes.hpp"
#include "engine/scene_io/SceneFile.hpp"
#include "engine/storage/DataFolderLock.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "game/GameTypes.hpp"
#include "game/SceneTable.hpp"

#include "platform/files/LeftoverWrites.hpp"
#include "platform/launch/DevCommands.hpp"
#include "platform/launch/LaunchOptions.hpp"

namespace app {

namespace {

constexpr const char* kIconFile = "icons/wardrobe-town.png";

int BadArgument(const std::string& message) {
  std::cerr << "wardrobe-town: " << message << "\n";
  return kExitBadArguments;
}

}  // namespace

App::App(AppOptions options, std::filesystem::path executable)
    : options_(std::move(options)), executable_(std::move(executable)) {}

App::~App() {
  runtime_.reset();
}

int App::Prepare() {
  // Component types and development commands, by name, before anything refers to them.
  eng::RegisterEngineTypes();
  game::RegisterGameTypes();
  if (!options_.logFile.empty() && !eng::Log::OpenFile(options_.logFile))
    return BadArgument("--log: cannot open " + options_.logFile);
  if (!game::SceneTable::Find(options_.scene))
    return BadArgument("--scene: no scene " + std::to_string(options_.scene) + " (0 = menu, 1 = game)");
  for (const std::string& label : options_.devCommands)
    if (!platform::DevCommands::Has(label))
      return BadArgument("--dev: unknown development command '" + label + "'");
  if (!options_.script.empty()) {
    std::string error;
    script_ = Script::Load(options_.script.string(), error);
    if (!script_) return BadArgument("--script: " + error);
  }
  if (!options_.dataDir.empty()) eng::AppInfo::SetDataDir(options_.dataDir);
  if (!options_.cacheDir.empty()) eng::AppInfo::SetCacheDir(options_.cacheDir);
  if (!options_.picturesDir.empty()) eng::AppInfo::SetPicturesDir(options_.picturesDir);
  platform::LaunchOptions::SetAdsMode(options_.ads);
  return 0;
}

bool App::ClaimDataFolder() {
  eng::DataFolderLock::Outcome outcome;
  std::string reason;
  dataLock_ = eng::DataFolderLock::Take(eng::AppInfo::DataDir(), outcome, reason);
  if (outcome == eng::DataFolderLock::Outcome::InUse) {
    // Stop before anything is written: the other copy holds the player's coins and photos.
    const std::string message =
        eng::AppInfo::ProductName() + " is already open. Please go back to it; only one can play at a time.";
    eng::Log::Error("Not starting: " + reason);
    std::cerr << "wardrobe-town: " << reason << "\n";
    if (!options_.headless)
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, eng::AppInfo::ProductName().c_str(),
                               message.c_str(), nullptr);
    return false;
  }
  if (outcome == eng::DataFolderLock::Outcome::NoLock)
    eng::Log::Warning("The data folder cannot be locked (" + reason + "); starting all the same");
  platform::RemoveLeftoverWrites();
  return true;
}

void App::RunDevCommands() const {
  for (const std::string& label : options_.devCommands) {
    eng::Log::Info("Development command: " + label);
    platform::DevCommands::Run(label, runtime_->engine());
  }
}

int App::Run() {
  if (int code = Prepare(); code != 0) return code;
  // A write past a file-size limit (ulimit -f) fails like a full disk instead of ending the game.
  std::signal(SIGXFSZ, SIG_IGN);

  contentRoot_ = eng::FindContentRoot(executable_);
  if (!GameRuntime::ContentPresent(contentRoot_)) return kExitFailure;
  if (!ClaimDataFolder()) return kExitFailure;
  // The device services of a window, or of a headless run (see app/Services.hpp).
  runtime_ = std::make_unique<GameRuntime>(contentRoot_, options_.seed, ServiceOptions{options_.headless});
  eng::Engine& engine = runtime_->engine();
  eng::SettingsStore* store = &runtime_->store();

  // The backend: frames in memory, or a window with sound.
  std::unique_ptr<eng::SoftwareDrawDevice> memoryDevice;
  std::unique_ptr<eng::SdlDesktop> desktop;
  // Minimum size, fullscreen, the kept place; declared after the window, so it goes first.
  std::unique_ptr<eng::SdlWindowManners> manners;
  const std::shared_ptr<eng::DeferredAudioDevice>& deferredAudio = runtime_->services().windowAudio();
  eng::DrawSystem& draw = engine.Service<eng::DrawSystem>();
  std::unique_ptr<ScriptRunner> runner;
  bool firstPictureShown = false;  // a first frame drawn while the window opened is on screen already
  // Loading step: the start scene is built at the end of a frame that draws nothing, so
  // that the first frame of the loop already shows it. The script reads the log from here on,
  // so it sees the start scene's lines.
  auto loadStartScene = [&] {
    if (script_) runner = std::make_unique<ScriptRunner>(engine, *script_);
    draw.SetDevice(nullptr);
    engine.LoadScene(options_.scene);
    engine.Step(0.0f);
    startup_.Mark(StartupTimes::Step::SceneLoaded);
  };
  eng::LoopOptions loopOptions;
  loopOptions.maxFrames = options_.frames;
  loopOptions.fixedDt = options_.fixedDt;
  if (options_.headless) {
    // Laid out as a window of that size would be: the game screen is the letterboxed
    // rectangle of the canvas shape, or the whole window while a scene asks for it (ScreenShape),
    // so headless pictures show what a player sees.
    engine.Service<eng::ScreenShape>().FollowFixedWindow(options_.windowWidth, options_.windowHeight);
    memoryDevice = std::make_unique<eng::SoftwareDrawDevice>(engine.screen().width, engine.screen().height);
    if (!loopOptions.fixedDt) loopOptions.fixedDt = 1.0f / 60.0f;
    loopOptions.targetFps = 0;  // as fast as the machine goes
    loadStartScene();
  } else {
    eng::WindowOptions w;
    w.width = options_.windowWidth;
    w.height = options_.windowHeight;
    // Asked for no size, the window opens at the size the player left it at.
    const bool sizeAsked = options_.windowWidth != AppOptions{}.windowWidth ||
                           options_.windowHeight != AppOptions{}.windowHeight;
    if (eng::WindowPlacement kept; !sizeAsked && eng::SdlWindowManners::Read(*store, kept)) {
      w.width = kept.width;
      w.height = kept.height;
    }
    const std::filesystem::path icon = contentRoot_ / kIconFile;
    if (std::filesystem::exists(icon)) w.icon = eng::DecodeImageFile(icon);
    // Making the window takes most of start-up; meanwhile the start scene is loaded and the art
    // of its first frame decoded, laid out for the screen the window is asked for (the desktop
    // sets the size it got).
    const eng::Viewport screen = engine.Service<eng::ScreenShape>().Fit(w.width, w.height);
    engine.SetScreenSize(screen.width, screen.height);
    std::string error;
    // The first frame is then drawn too, into the window's own device, and shown as soon as the
    // window is open: the loop's first frame then has only what changed since to draw.
    auto windowDevice = std::make_unique<eng::SoftwareDrawDevice>(screen.width, screen.height);
    eng::SoftwareDrawDevice* ahead = windowDevice.get();
    bool drawnAhead = false;
    desktop = eng::SdlDesktop::Open(
        engine, w, error,
        [&](std::stop_token) {
          loadStartScene();
          draw.DecodeAhead();
          startup_.Mark(StartupTimes::Step::ArtReady);
          if (engine.activeScene() == options_.scene) {
            draw.DrawFrameInto(*ahead);
            startup_.Mark(StartupTimes::Step::FirstFrameDrawn);
            drawnAhead = true;
          }
        },
        std::move(windowDevice));
    startup_.Mark(StartupTimes::Step::WindowOpened);
    if (desktop && drawnAhead && desktop->PresentIfFits()) {
      startup_.Mark(StartupTimes::Step::FirstFrameShown);
      eng::Log::Info(startup_.Line());
      firstPictureShown = true;
    }
    if (!desktop) {
      eng::Log::Error(error + " (run with --headless on a machine without a display)");
      return kExitFailure;
    }
    manners = std::make_unique<eng::SdlWindowManners>(engine, desktop->window().window());
    manners->Restore(*store, /*keepSize=*/true);
    eng::Log::Info("Window " + std::to_string(w.width) + "x" + std::to_string(w.height) +
                   ", shown through the " + desktop->presenterName());
  }
  eng::DrawDevice* device = desktop ? static_cast<eng::DrawDevice*>(&desktop->device()) : memoryDevice.get();
  draw.SetDevice(device);
  if (engine.activeScene() != options_.scene) {
    // The reason is in the log already; without a scene there is nothing to show.
    std::cerr << "wardrobe-town: the start scene " << options_.scene
              << " could not be loaded (see the log)\n";
    eng::Log::Error("Start scene " + std::to_string(options_.scene) + " could not be loaded; stopping");
    runner.reset();
    draw.SetDevice(nullptr);
    manners.reset();
    desktop.reset();
    return kExitFailure;
  }

  eng::DesktopLoop loop(engine, loopOptions);
  // Where start-up time went, once the first frame is done (shown, in a window).
  bool firstFrameDone = false;
  auto firstFrame = [&] {
    if (firstFrameDone) return;
    firstFrameDone = true;
    startup_.Mark(firstPictureShown ? StartupTimes::Step::RendererFrameShown
                                    : StartupTimes::Step::FirstFrameShown);
    eng::Log::Info(startup_.Line());
    if (deferredAudio) {
      eng::SdlAudioHold::Acquire();  // no 100 ms waits on SDL's device watcher, see there
      deferredAudio->Attach(eng::OpenAudioDeviceOrNull());
    }
  };
  loop.SetBeforeFrame([&] {
    if (desktop) desktop->PollEvents();
    if (manners) manners->Apply();
    if (runner) runner->BeforeFrame();
  });
  loop.SetAfterFrame([&] {
    if (runner) runner->AfterFrame();
    // A window whose first frame was shown ahead may have nothing new to show in this one.
    if (!desktop || firstPictureShown) firstFrame();
    if (loop.framesRun() == 0) {
      RunDevCommands();  // after the first frame, the start scene is up
      store->Commit();   // what they wrote is on disk before the next frame, like a frame's writes
    }
  });
  if (desktop) {
    // A frame that changed nothing is not shown, and while the game stands still the loop rests
    // until the next event (see DesktopLoop).
    loop.SetChangeCheck([&] { return desktop->HasChanges(); });
    loop.SetBusyCheck([&] { return runner != nullptr || runtime_->Busy(); });
    loop.SetPresent([&] {
      desktop->Present();
      firstFrame();
    });
  }
  const long long frames = loop.Run();
  if (manners) manners->Save(*store);
  store->Commit();
  eng::Log::Info("Stopped after " + std::to_string(frames) + " frames");

  int code = 0;
  if (runner && runner->failed()) {
    code = kExitFailure;
  } else if (runner && !runner->finished()) {
    eng::Log::Error("Script " + runner->script().name + " did not finish: stopped at line " +
                    std::to_string(runner->currentLine()));
    code = kExitFailure;
  }
  runner.reset();
  draw.SetDevice(nullptr);
  manners.reset();
  desktop.reset();
  runtime_.reset();
  return code;
}

}  // namespace app
