// RendererPresenter: shows frames through a hardware SDL renderer: the changed rectangles are
// uploaded into a streaming texture of the frame, which is drawn into the viewport over the bar
// colour and presented. See WindowPresenter.
#pragma once

#include "engine/desktop/WindowPresenter.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class RendererPresenter final : public WindowPresenter {
 public:
  // Takes `renderer` (destroyed with the presenter).
  explicit RendererPresenter(SDL_Renderer* renderer, std::string name);
  ~RendererPresenter() override;
  RendererPresenter(const RendererPresenter&) = delete;
  RendererPresenter& operator=(const RendererPresenter&) = delete;

  bool Show(const FrameView& frame, const std::vector<IntRect>& changed, const Viewport& viewport) override;
  void Invalidate() override { whole_ = true; }
  bool needsWhole() const override { return whole_; }
  std::string name() const override { return name_; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  std::string name_;
  bool whole_ = true;
};

}  // namespace eng
