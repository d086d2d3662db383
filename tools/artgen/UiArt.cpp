#include "tools/artgen/UiArt.hpp"

#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "tools/artgen/Canvas.hpp"
#include "tools/artgen/Generator.hpp"
#include "tools/artgen/Scenery.hpp"
#include "tools/artgen/UiIcons.hpp"

namespace artgen {

namespace fs = std::filesystem;

namespace {

const Look kFlat{.shadow = false, .highlight = false};
constexpr int kRound = 180, kWideW = 420, kWideH = 160;

struct ButtonStyle {
  const char* fill;
  const char* label;  // wide buttons only
};

// Round buttons: icon on a coloured disc.
const std::map<std::string, ButtonStyle>& RoundButtons() {
  static const std::map<std::string, ButtonStyle> b{
      {"settings", {"#B69BEA", ""}},     {"sound_on", {"#7FC3F0", ""}},
      {"sound_off", {"#B8B2C6", ""}},    {"gallery", {"#FF9DC4", ""}},
      {"back", {"#FFB36B", ""}},         {"undo", {"#7FD3B4", ""}},
      {"take_off_all", {"#FFB36B", ""}}, {"camera", {"#FF7FAE", ""}},
      {"to_map", {"#7FD3B4", ""}},       {"arrow_left", {"#B69BEA", ""}},
      {"arrow_right", {"#B69BEA", ""}},  {"share", {"#7FC3F0", ""}},
      {"save", {"#7FD3B4", ""}},         {"exit", {"#FFB36B", ""}},
      {"hint", {"#FFD35C", ""}},         {"close", {"#FF8A8A", ""}},
      {"present", {"#FFE3EF", ""}},      {"play", {"#7FD3B4", ""}},
      {"rate", {"#FF9DC4", ""}},         {"delete", {"#FF8A8A", ""}},
      {"privacy", {"#B69BEA", ""}},      {"more_games", {"#FFC23F", ""}},
      {"redo", {"#7FD3B4", ""}},         {"dress_me_up", {"#B69BEA", ""}},
      {"padlock_open", {"#B8B2C6", ""}}, {"padlock_closed", {"#FF7FAE", ""}},
      {"find_diff", {"#7FC3F0", ""}},    {"dressing", {"#7FD3B4", ""}},
      {"keep_look", {"#FF9DC4", ""}},    {"my_looks", {"#B69BEA", ""}}};
  return b;
}

// Wide buttons: a pill with an icon and a word.
const std::map<std::string, ButtonStyle>& WideButtons() {
  static const std::map<std::string, ButtonStyle> b{{"play_wide", {"#7FD3B4", "Play"}},
                                                    {"watch_video", {"#FF7FAE", "Watch"}},
                                                    {"buy", {"#FFC23F", "Buy"}},
                                                    {"later", {"#B8B2C6", "Later"}}};
  return b;
}

void Save(const Canvas& c, const fs::path& out, const std::string& name) {
  c.SavePng(SpritePath(out, name));
}

void RoundButton(const fs::path& out, const std::string& name, const ButtonStyle& s) {
  Canvas c(kRound, kRound);
  const Painter p(c.Cr());
  const Rgb fill = Hex(s.fill);
  p.Fill(Circle({90, 96}, 80), Darker(fill, 0.35), 0.35);  // soft drop shadow
  p.Draw(Circle({90, 88}, 78), fill, {.outline = Darker(fill, 0.3), .outlineScale = 1.2});
  p.Fill(Ellipse({90, 46}, 48, 18), Rgb{1, 1, 1}, 0.35);
  cairo_save(c.Cr());
  cairo_translate(c.Cr(), 90, 90);
  PaintUiIcon(Painter(c.Cr(), 0.8), name, Rgb{1, 1, 1});
  cairo_restore(c.Cr());
  Save(c, out, "ui/" + name);
}

void WideButton(const fs::path& out, const std::string& name, const ButtonStyle& s) {
  Canvas c(kWideW, kWideH);
  const Painter p(c.Cr());
  const Rgb fill = Hex(s.fill);
  p.Fill(RoundRect(8, 18, kWideW - 16, kWideH - 22, 66), Darker(fill, 0.35), 0.35);
  p.Draw(RoundRect(8, 8, kWideW - 16, kWideH - 24, 64), fill,
         {.outline = Darker(fill, 0.3), .outlineScale = 1.2});
  p.Fill(RoundRect(50, 20, kWideW - 100, 30, 15), Rgb{1, 1, 1}, 0.3);
  cairo_save(c.Cr());
  cairo_translate(c.Cr(), 92, 76);
  cairo_scale(c.Cr(), 0.85, 0.85);
  PaintUiIcon(Painter(c.Cr(), 0.8), name == "play_wide" ? "play" : name, Rgb{1, 1, 1});
  cairo_restore(c.Cr());
  p.TextOutlined(s.label, {262, 74}, 64, Rgb{1, 1, 1}, Darker(fill, 0.35), 10);
  Save(c, out, "ui/" + name);
}

// A pop-up panel; with corner hearts unless the panel carries controls at its corners.
void Panel(const fs::path& out, const std::string& name, int w, int h, bool hearts = true) {
  Canvas c(w, h);
  const Painter p(c.Cr());
  p.Fill(RoundRect(10, 22, w - 20, h - 28, 60), Hex("#B89ACB"), 0.35);
  p.Draw(RoundRect(10, 10, w - 20, h - 30, 56), Hex("#FFF8F0"),
         {.shadow = false, .highlight = false, .outline = Hex("#F3A6C4"), .outlineScale = 2.4});
  p.Line(RoundRect(34, 34, w - 68, h - 78, 40), Hex("#FFD6E7"), 6, true);
  if (hearts)
    for (Pt d : {Pt{54, 54}, Pt{w - 54.0, 54}, Pt{54, h - 74.0}, Pt{w - 54.0, h - 74.0}})
      p.Draw(Heart(d, 18), Hex("#FF9DC4"), kFlat);
  Save(c, out, "ui/" + name);
}

// A rectangle of the reference canvas (top-left origin) where a control sits.
struct Area {
  double x0, y0, x1, y1;
  bool Near(Pt p, double margin) const {
    return p.x > x0 - margin && p.x < x1 + margin && p.y > y0 - margin && p.y < y1 + margin;
  }
};

// The controls of the wardrobe screen (top bar, coin video, side buttons on both sides, bottom
// panel) and of the start screen (title, start button, button row), as content/scenes lays them
// out on the 1080 x 1920 canvas: decoration keeps clear of them, so that no star is read as part
// of a button, nor a button as part of the picture. tests/game/ScreenLayoutTest checks the
// shipped backdrops against the scenes.
const std::vector<Area>& WardrobeControls() {
  static const std::vector<Area> a{{28, 24, 178, 194},      // back to the menu
                                   {315, 24, 645, 194},     // coins
                                   {647, 56, 877, 198},     // coin video and its reward
                                   {902, 24, 1052, 194},    // camera
                                   {906, 300, 1056, 1020},  // undo, redo, take off all, dress me up
                                   {24, 575, 194, 745},     // present
                                   {24, 775, 174, 925},     // to the map
                                   {24, 240, 174, 390},     // keep this look
                                   {24, 965, 174, 1115},    // my looks
                                   {0, 1180, 1080, 1920}};  // bottom panel and banner
  return a;
}
const std::vector<Area>& MenuControls() {
  static const std::vector<Area> a{{90, 70, 990, 510}, {225, 1320, 855, 1560}, {120, 1580, 960, 1760}};
  return a;
}

void Backdrop(const Painter& p, Rgb top, Rgb bottom, unsigned seed, const std::vector<Area>& keepClear) {
  p.Fill(RoundRect(0, 0, 1080, 1920, 0), top);
  p.Fill(Ellipse({540, 2050}, 900, 520), bottom);
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> x(40, 1040), y(60, 1500), s(16, 34);
  auto clear = [&keepClear](Pt at) {
    for (const Area& a : keepClear)
      if (a.Near(at, 80)) return false;
    return true;
  };
  for (int i = 0; i < 26; ++i) {
    Pt at{x(rng), y(rng)};
    while (!clear(at)) at = {x(rng), y(rng)};
    if (i % 3 == 0)
      scenery::Heart(p, at, s(rng), Lighter(Hex("#FF9DC4"), 0.35));
    else if (i % 3 == 1)
      scenery::StarProp(p, at, s(rng), Lighter(Hex("#FFD35C"), 0.35));
    else
      p.Fill(Circle(at, s(rng) * 0.4), Rgb{1, 1, 1}, 0.7);
  }
}

void Title(const fs::path& out) {
  Canvas c(900, 440);
  const Painter p(c.Cr());
  p.Draw(RoundRect(70, 60, 760, 330, 150), Hex("#FFF0F6"),
         {.shadow = false, .highlight = false, .outline = Hex("#FF9DC4"), .outlineScale = 2.2});
  p.TextOutlined("Wardrobe", {450, 170}, 130, Hex("#FF7FAE"), Hex("#FFFFFF"), 26);
  p.TextOutlined("Town", {450, 300}, 120, Hex("#8A6CE0"), Hex("#FFFFFF"), 26);
  // A tiny hanger crowning the name, and sparkles.
  p.OutlinedLine({{450, 20}, {450, 44}}, Hex("#B8BCCB"), 8);
  p.OutlinedLine({{380, 76}, {450, 44}, {520, 76}}, Hex("#B8BCCB"), 10);
  for (Pt s : {Pt{110, 110}, Pt{800, 120}, Pt{820, 330}, Pt{95, 320}})
    p.Draw(Star(s, 30, 11, 4), Hex("#FFD35C"), kFlat);
  Save(c, out, "ui/title");
}

// Cards of the other apps on the promotion panel. Each is saved twice: "promo/p_<bundle id>" for the
// promotion panel's buttons (the menu drops the two-character prefix) and "promo/<bundle id>" for a
// promotion button that reads its bundle identifier from the whole sprite name.
struct PromoApp {
  const char* bundle;
  const char* word;
  const char* fill;
  const char* icon;
};
constexpr PromoApp kPromoApps[] = {{"town.wardrobe.bakery", "Bakery", "#FFC23F", "present"},
                                   {"town.wardrobe.petcare", "Pets", "#7FD3B4", "gallery"},
                                   {"town.wardrobe.salon", "Salon", "#B69BEA", "rate"}};

void PromoCard(const fs::path& out, const PromoApp& app) {
  Canvas c(260, 300);
  const Painter p(c.Cr());
  const Rgb fill = Hex(app.fill);
  p.Fill(RoundRect(10, 22, 240, 270, 48), Darker(fill, 0.35), 0.35);
  p.Draw(RoundRect(10, 10, 240, 270, 48), fill, {.outline = Darker(fill, 0.3), .outlineScale = 1.2});
  p.Fill(RoundRect(40, 24, 180, 30, 15), Rgb{1, 1, 1}, 0.3);
  cairo_save(c.Cr());
  cairo_translate(c.Cr(), 130, 120);
  cairo_scale(c.Cr(), 1.2, 1.2);
  PaintUiIcon(Painter(c.Cr(), 0.8), app.icon, Rgb{1, 1, 1});
  cairo_restore(c.Cr());
  p.TextOutlined(app.word, {130, 230}, 54, Rgb{1, 1, 1}, Darker(fill, 0.35), 9);
  Save(c, out, std::string("promo/p_") + app.bundle);
  Save(c, out, std::string("promo/") + app.bundle);
}

void Particles(const fs::path& out) {
  const char* colors[] = {"#FF7FAE", "#7FC3F0", "#FFD35C", "#7FD3B4"};
  for (int i = 0; i < 4; ++i) {
    Canvas c(40, 40);
    const Painter p(c.Cr(), 0.4);
    const Rgb col = Hex(colors[i]);
    if (i == 0) p.Draw(RoundRect(8, 13, 24, 14, 4), col, kFlat);
    if (i == 1) p.Draw(Circle({20, 20}, 11), col, kFlat);
    if (i == 2) p.Draw(Star({20, 21}, 16, 7, 5), col, kFlat);
    if (i == 3) p.Draw(Heart({20, 21}, 15), col, kFlat);
    Save(c, out, "particles/confetti_" + std::to_string(i + 1));
  }
  Canvas sparkle(64, 64);
  Painter(sparkle.Cr(), 0.5)
      .Draw(Star({32, 32}, 28, 8, 4), Hex("#FFF3A0"),
            {.shadow = false, .highlight = false, .outline = Hex("#FFC23F")});
  Save(sparkle, out, "particles/sparkle");
  Canvas star(64, 64);
  Painter(star.Cr(), 0.5)
      .Draw(Star({32, 34}, 28, 12, 5), Hex("#FFD35C"), {.shadow = false, .outline = Hex("#E8A92A")});
  Save(star, out, "particles/star");
}

void Small(const fs::path& out) {
  // Overlay of a locked item card: a small padlock badge in the upper right corner, so the
  // item itself stays in view; the price tag goes at the bottom.
  Canvas lock(220, 220);
  const Painter lp(lock.Cr());
  lp.Fill(Circle({178, 44}, 34), Hex("#7A5A8C"), 0.3);  // soft drop shadow
  lp.Draw(Circle({178, 41}, 32), Hex("#FFFFFF"), {.shadow = false, .outline = Hex("#C9A5DA")});
  PaintPadlock(lp, {178, 42}, 40, Hex("#FFC23F"));
  Save(lock, out, "ui/lock");
  // Stands behind the tab whose list is open.
  Canvas open(170, 170);
  const Painter op(open.Cr());
  op.Draw(RoundRect(8, 8, 154, 154, 40), Hex("#FFE08A"),
          {.shadow = false, .highlight = false, .outline = Hex("#FFB36B"), .outlineScale = 1.6});
  Save(open, out, "ui/tab_open");
  Canvas tag(170, 64);
  const Painter tp(tag.Cr());
  tp.Draw(RoundRect(6, 6, 158, 52, 26), Hex("#FFF6D8"),
          {.shadow = false, .highlight = false, .outline = Hex("#E8A92A")});
  PaintCoin(Painter(tag.Cr(), 0.6), {36, 32}, 20);
  Save(tag, out, "ui/price_tag");
  Canvas coin(96, 96);
  PaintCoin(Painter(coin.Cr(), 0.8), {48, 48}, 40);
  Save(coin, out, "ui/coin");
  for (bool on : {false, true}) {
    Canvas check(96, 96);
    const Painter cp(check.Cr());
    const Rgb fill = on ? Hex("#7FD3B4") : Hex("#EDE7F3");
    cp.Draw(Circle({48, 48}, 38), fill, {.shadow = false, .outline = on ? Hex("#3FB58A") : Hex("#C9BDD6")});
    if (on) cp.Line({{30, 50}, {44, 64}, {68, 34}}, Rgb{1, 1, 1}, 10);
    Save(check, out, on ? "ui/check_on" : "ui/check_off");
  }
  for (bool full : {true, false}) {
    Canvas heart(80, 80);
    const Painter hp(heart.Cr(), 0.7);
    hp.Draw(Heart({40, 42}, 34), full ? Hex("#FF6F8E") : Hex("#E3DCEB"),
            {.outline = full ? Hex("#C93D5E") : Hex("#B8AFC6")});
    Save(heart, out, full ? "ui/heart_full" : "ui/heart_empty");
  }
  Canvas ring(160, 160);  // the mark of a found difference
  const Painter rp(ring.Cr());
  rp.Line(Circle({80, 80}, 66), Hex("#FFFFFF"), 16, true);
  rp.Line(Circle({80, 80}, 66), Hex("#4CC38A"), 9, true);
  Save(ring, out, "ui/spot_ring");
}

}  // namespace

std::vector<Job> UiJobs(const ArtData& data, const fs::path& out) {
  (void)data;
  std::vector<Job> jobs;
  jobs.push_back({"ui/buttons", [out] {
                    for (const auto& [name, s] : RoundButtons()) RoundButton(out, name, s);
                    for (const auto& [name, s] : WideButtons()) WideButton(out, name, s);
                  }});
  jobs.push_back({"ui/panels", [out] {
                    Panel(out, "panel", 900, 1100);
                    Panel(out, "panel_small", 760, 520);
                    // The wardrobe's bottom panel, drawn at its size: the stage arrows stand in
                    // its upper corners, so it has no corner hearts.
                    Panel(out, "bottom_panel", 1080, 600, false);
                    Title(out);
                    Particles(out);
                    Small(out);
                  }});
  jobs.push_back({"ui/promo", [out] {
                    for (const PromoApp& app : kPromoApps) PromoCard(out, app);
                  }});
  jobs.push_back({"ui/menu_bg", [out] {
                    Canvas c(1080, 1920);
                    Backdrop(Painter(c.Cr()), Hex("#FFE8F1"), Hex("#FFD1E3"), 3, MenuControls());
                    Save(c, out, "ui/menu_bg");
                  }});
  jobs.push_back({"ui/wardrobe_bg", [out] {
                    Canvas c(1080, 1920);
                    Backdrop(Painter(c.Cr()), Hex("#EAF4FF"), Hex("#D7E9FB"), 9, WardrobeControls());
                    Save(c, out, "ui/wardrobe_bg");
                  }});
  return jobs;
}

}  // namespace artgen
