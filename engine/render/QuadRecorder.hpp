// QuadRecorder: a draw device that keeps the quads of a frame instead of drawing them. The draw
// system records a frame first, decodes the art it will draw that its device does not hold, on
// several threads at once (DecodeQueue), and then plays the frame into its device.
#pragma once

#include <memory>
#include <stop_token>
#include <vector>

#include "engine/render/DrawDevice.hpp"

namespace eng {

class QuadRecorder final : public DrawDevice {
 public:
  void BeginFrame(int width, int height, Color clear) override;
  void DrawQuad(const Quad& quad) override { Push({quad, false, uncaptured_}); }
  void DrawText(const Texture& text, const glm::mat3& toScreen, Color tint,
                const std::optional<IntRect>& clip) override;
  void EndFrame() override {}
  // Records draw nothing: an empty texture.
  std::shared_ptr<Texture> CaptureFrame() const override { return std::make_shared<Texture>(); }
  int width() const override { return width_; }
  int height() const override { return height_; }

  // The textures of the recorded quads that may draw something (QuadMayDraw), whose pixels are
  // not in memory and that `device` (if any) holds no copy of; each once, in the order first drawn.
  std::vector<const Texture*> TexturesToDecode(const DrawDevice* device) const;
  // Draws the recorded quads and texts into `device`, in the order recorded (between the
  // device's BeginFrame and EndFrame, which the caller makes), without those recorded as staying
  // out of captures unless `uncaptured`. Stops early, returning false, once `stop` is requested.
  bool Replay(DrawDevice& device, const std::stop_token& stop = {}, bool uncaptured = true) const;
  size_t size() const { return items_.size(); }
  // The i-th quad recorded (texts as quads of their picture).
  const Quad& quad(size_t i) const { return items_[i].quad; }

  // While on, what is recorded belongs to a screen root that stays out of screen captures.
  void SetUncaptured(bool on) { uncaptured_ = on; }
  // Whether this frame recorded anything that stays out of captures.
  bool hasUncaptured() const { return hasUncaptured_; }

 private:
  struct Item {
    Quad quad;
    bool text;
    bool uncaptured;
  };
  void Push(const Item& item) {
    items_.push_back(item);
    hasUncaptured_ = hasUncaptured_ || item.uncaptured;
  }
  std::vector<Item> items_;
  bool uncaptured_ = false;
  bool hasUncaptured_ = false;
  int width_ = 0, height_ = 0;
};

}  // namespace eng
