// ChoosePresenter (see WindowPresenter.hpp): a hardware renderer only where the machine has a
// GPU, checked before any GL is loaded, so that a machine without one never maps a software
// rasterizer (llvmpipe: tens of MB of LLVM, and a present several times slower than the
// surface's) just to find out.
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/desktop/RendererPresenter.hpp"
#include "engine/desktop/SurfacePresenter.hpp"

namespace eng {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// Whether the machine shows any sign of a GPU: a DRM render node, or NVIDIA's own driver.
// Systems without /dev (not Linux) are given the benefit of the doubt: SDL then reports on its own.
bool MachineHasGpu(std::string& why) {
  std::error_code ec;
  if (!std::filesystem::is_directory("/dev", ec)) return true;
  if (std::filesystem::exists("/dev/nvidiactl", ec)) return true;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
  why = "no GPU (no render node in /dev/dri)";
  return false;
}

bool SoftwareRasterizer(const std::string& glName) {
  std::string n = glName;
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* s : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe"})
    if (n.find(s) != std::string::npos) return true;
  return false;
}

// An accelerated renderer on the window, or null with the reason in `why`.
std::unique_ptr<WindowPresenter> HardwareRenderer(SDL_Window* window, bool vsync, bool evenSoftware,
                                                  std::string& why) {
  Uint32 flags = SDL_RENDERER_ACCELERATED;
  if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
  if (!r) {
    why = std::string("no accelerated renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  std::string name = std::string("renderer ") + (info.name ? info.name : "?");
  if (info.name && std::string(info.name).rfind("opengl", 0) == 0) {
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* gl = getString ? getString(kGlRenderer) : nullptr;
    const std::string glName = gl ? reinterpret_cast<const char*>(gl) : "";
    if (!glName.empty()) name += " (" + glName + ")";
    if (!evenSoftware && SoftwareRasterizer(glName)) {
      why = "the GL is a software rasterizer (" + glName + ")";
      SDL_DestroyRenderer(r);
      return nullptr;
    }
  }
  why = "a hardware renderer";
  return std::make_unique<RendererPresenter>(r, name);
}

}  // namespace

std::unique_ptr<WindowPresenter> ChoosePresenter(SDL_Window* window, bool vsync, std::string& why) {
  const char* forced = std::getenv("WT_WINDOW_PRESENT");
  const std::string force = forced ? forced : "";
  if (force == "surface") {
    why = "asked for (WT_WINDOW_PRESENT)";
    return std::make_unique<SurfacePresenter>(window);
  }
  if (force == "renderer" || MachineHasGpu(why)) {
    if (auto p = HardwareRenderer(window, vsync, force == "renderer", why)) return p;
  }
  return std::make_unique<SurfacePresenter>(window);
}

}  // namespace eng
