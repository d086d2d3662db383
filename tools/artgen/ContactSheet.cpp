/*
 * Composes PNG sheets from sprites and pictures already on disk. A sheet function works out its
 * grid, sizes one Canvas from it, draws the cells and saves to o.file. The doll sheets load
 * sprites through a SpriteCache that lives for one call and share DrawDoll, which stacks backdrop,
 * girl and worn items inside a clipped cell; the montage places whole pictures itself. Girls and
 * default hairs are paired by index, so DefaultHair() needs an entry for each girl. The size sums
 * and the drawing steps repeat the same layout, so change them together.
 */
#include "tools/artgen/ContactSheet.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "tools/artgen/Body.hpp"
#include "tools/artgen/Canvas.hpp"
#include "tools/artgen/Generator.hpp"
#include "tools/artgen/Painter.hpp"

namespace artgen {

namespace fs = std::filesystem;

namespace {

// Keeps each loaded sprite for the life of one sheet, since the same girl and hair recur from cell
// to cell. References from Get stay valid as long as the cache does, because std::map does not
// move its entries when others are added.
class SpriteCache {
 public:
  explicit SpriteCache(fs::path content) : content_(std::move(content)) {}
  const Canvas& Get(const std::string& resource) {
    auto it = cache_.find(resource);
    if (it == cache_.end()) it = cache_.emplace(resource, Canvas::Load(SpritePath(content_, resource))).first;
    return it->second;
  }

 private:
  fs::path content_;
  std::map<std::string, Canvas> cache_;
};

// The part of the id before the first underscore is the folder: "bg_park" gives
// "stickers/bg/bg_park". Without an underscore, find returns npos and the whole id serves as the
// folder too.
std::string Resource(const std::string& id) {
  return "stickers/" + id.substr(0, id.find('_')) + "/" + id;
}

// Draws a dressed doll into the cell at (x, y): background (if any), girl, then the
// worn layers in the wardrobe's stacking order.
void DrawDoll(cairo_t* cr, const ArtData& data, SpriteCache& sprites, const std::string& girl,
              const std::vector<std::string>& worn, double x, double y, double scale) {
  const double w = body::kWidth * scale, h = body::kHeight * scale;
  cairo_save(cr);
  // Without this clip a backdrop wider than the cell would run over its neighbours.
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  for (const auto& id : worn)
    if (id.rfind("bg_", 0) == 0) {
      const Canvas& bg = sprites.Get(Resource(id));
      // The backdrop is scaled to the cell's height and centred across it. For a 200 by 300 cell,
      // a 1200 by 600 picture gets s = 0.5, so it is 600 wide, starts 200 left of x and loses 200
      // on either side.
      const double s = h / bg.Height();
      cairo_save(cr);
      cairo_translate(cr, x + w / 2 - bg.Width() * s / 2, y);
      cairo_scale(cr, s, s);
      cairo_set_source_surface(cr, bg.Surface(), 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
    }
  auto paint = [&](const Canvas& c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, c.Surface(), 0, 0);
    // The filter belongs to the current source pattern, and setting a source surface makes a new
    // pattern, so this has to follow that call.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
  };
  paint(sprites.Get("girls/" + girl));
  // Looping over layers on the outside makes LayerOrder decide the stacking, whatever order worn
  // is in. Items of the same layer keep their order in worn, and an item whose prefix is not a
  // listed layer is not painted.
  for (const auto& layer : data.LayerOrder())
    if (layer != "bg")  // the backdrop is drawn first, above
      for (const auto& id : worn)
        if (id.substr(0, id.find('_')) == layer) paint(sprites.Get(Resource(id)));
  cairo_restore(cr);
}

// Returns the first match; an unknown name throws, which ends WriteContactSheet before it draws.
int GirlIndex(const ArtData& data, const std::string& girl) {
  for (size_t i = 0; i < data.Girls().size(); ++i)
    if (data.Girls()[i].name == girl) return static_cast<int>(i);
  throw std::runtime_error("no girl named " + girl);
}

}  // namespace

void WriteContactSheet(const ArtData& data, const std::string& girl, const SheetOptions& o) {
  SpriteCache sprites(o.content);
  const std::string hair = data.DefaultHair().at(GirlIndex(data, girl));
  const double cw = body::kWidth * o.scale, ch = body::kHeight * o.scale, label = 30, header = 46, pad = 10;
  // Lay out rows first to size the sheet.
  struct Row {
    // Empty on the second and later rows of a category, which tells both the height sum and the
    // drawing loop to leave out the header.
    std::string category;
    std::vector<const ItemSpec*> items;
  };
  std::vector<Row> rows;
  for (const auto& cat : data.Categories()) {
    if (!o.category.empty() && o.category != cat) continue;
    std::vector<const ItemSpec*> items;
    for (const auto& it : data.Items())
      if (it.category == cat) items.push_back(&it);
    // Cuts the category into rows: 23 items in 10 columns give 10, 10 and 3. The step is
    // o.columns, so it must be at least 1. A category with no items adds no row and so no header.
    for (size_t i = 0; i < items.size(); i += o.columns)
      rows.push_back(
          {i == 0 ? cat : "", {items.begin() + i, items.begin() + std::min(items.size(), i + o.columns)}});
  }
  double height = pad;
  // Must add up to the same steps y takes in the drawing loop below, or the last row is cut off.
  for (const auto& r : rows) height += (r.category.empty() ? 0 : header) + ch + label + pad;
  Canvas sheet(static_cast<int>(o.columns * (cw + pad) + pad), static_cast<int>(height));
  cairo_t* cr = sheet.Cr();
  const Painter p(cr);
  cairo_set_source_rgb(cr, 0.96, 0.95, 0.97);
  cairo_paint(cr);
  double y = pad;
  for (const auto& r : rows) {
    if (!r.category.empty()) {
      p.Text(r.category, {sheet.Width() / 2.0, y + header / 2}, 34, Hex("#7A4A6E"));
      y += header;
    }
    for (size_t i = 0; i < r.items.size(); ++i) {
      const double x = pad + i * (cw + pad);
      cairo_rectangle(cr, x, y, cw, ch);
      cairo_set_source_rgb(cr, 0.86, 0.93, 0.90);
      cairo_fill(cr);
      std::vector<std::string> worn{r.items[i]->id};
      // A hair item is shown alone, so that the doll does not wear two hairs at once.
      if (r.items[i]->category != "hair" && data.Find(hair)) worn.push_back(hair);
      DrawDoll(cr, data, sprites, girl, worn, x, y, o.scale);
      p.Text(r.items[i]->id, {x + cw / 2, y + ch + label / 2}, 20, Hex("#5A4A60"));
    }
    y += ch + label + pad;
  }
  sheet.SavePng(o.file);
}

void WriteGirlsSheet(const ArtData& data, const SheetOptions& o) {
  SpriteCache sprites(o.content);
  const double cw = body::kWidth * o.scale, ch = body::kHeight * o.scale, label = 34, pad = 12;
  const int n = static_cast<int>(data.Girls().size());
  const int cols = std::min(n, 4);
  // Rounds up so a part-filled last row still counts: 6 girls in 4 columns give (6 + 3) / 4 = 2
  // rows.
  const int rowsN = (n + cols - 1) / cols;
  Canvas sheet(static_cast<int>(cols * (cw + pad) + pad), static_cast<int>(rowsN * (ch + label + pad) + pad));
  cairo_t* cr = sheet.Cr();
  const Painter p(cr);
  cairo_set_source_rgb(cr, 0.96, 0.95, 0.97);
  cairo_paint(cr);
  for (int i = 0; i < n; ++i) {
    const GirlSpec& g = data.Girls()[i];
    const double x = pad + (i % cols) * (cw + pad), y = pad + (i / cols) * (ch + label + pad);
    // A copy, so adding the default hair leaves the girl's own outfit unchanged.
    std::vector<std::string> worn = g.outfit;
    if (data.Find(data.DefaultHair().at(i))) worn.push_back(data.DefaultHair().at(i));
    // The plain tint is only for outfits without a backdrop; DrawDoll paints a worn one itself.
    if (std::none_of(worn.begin(), worn.end(),
                     [](const std::string& id) { return id.rfind("bg_", 0) == 0; })) {
      cairo_rectangle(cr, x, y, cw, ch);
      cairo_set_source_rgb(cr, 0.86, 0.93, 0.90);
      cairo_fill(cr);
    }
    DrawDoll(cr, data, sprites, g.name, worn, x, y, o.scale);
    p.Text(g.name + " + " + data.DefaultHair().at(i), {x + cw / 2, y + ch + label / 2}, 22, Hex("#5A4A60"));
  }
  sheet.SavePng(o.file);
}

void WriteHatsSheet(const ArtData& data, const SheetOptions& o) {
  SpriteCache sprites(o.content);
  std::vector<const ItemSpec*> hats;
  for (const auto& it : data.Items())
    if (it.category == "hats") hats.push_back(&it);
  // Cells show the top of the doll box, where the head is.
  const double cw = body::kWidth * o.scale, head = body::kHeight * 0.36 * o.scale;
  const double label = 26, rowLabel = 150, pad = 8;
  const int n = static_cast<int>(data.Girls().size());
  // One column more than there are hats, because column 0 shows the hair bare for comparison; hat
  // c - 1 therefore sits in column c.
  Canvas sheet(static_cast<int>(rowLabel + (hats.size() + 1) * (cw + pad) + pad),
               static_cast<int>(label + n * (head + pad) + pad));
  cairo_t* cr = sheet.Cr();
  const Painter p(cr);
  cairo_set_source_rgb(cr, 0.96, 0.95, 0.97);
  cairo_paint(cr);
  for (size_t c = 0; c <= hats.size(); ++c)
    p.Text(c == 0 ? "no hat" : hats[c - 1]->id, {rowLabel + c * (cw + pad) + cw / 2, label / 2}, 16,
           Hex("#5A4A60"));
  for (int i = 0; i < n; ++i) {
    const std::string& hair = data.DefaultHair().at(i);
    const double y = label + i * (head + pad);
    p.Text(data.Girls()[i].name + " " + hair, {rowLabel / 2, y + head / 2}, 18, Hex("#5A4A60"));
    for (size_t c = 0; c <= hats.size(); ++c) {
      const double x = rowLabel + c * (cw + pad);
      cairo_save(cr);
      // DrawDoll clips to the full doll box, but cairo intersects nested clips, so this shorter
      // one still holds and keeps the body out of the row below.
      cairo_rectangle(cr, x, y, cw, head);
      cairo_clip(cr);
      cairo_set_source_rgb(cr, 0.86, 0.93, 0.90);
      cairo_paint(cr);
      std::vector<std::string> worn{hair};
      if (c > 0) worn.push_back(hats[c - 1]->id);
      DrawDoll(cr, data, sprites, data.Girls()[i].name, worn, x, y, o.scale);
      cairo_restore(cr);
    }
  }
  sheet.SavePng(o.file);
}

void WriteMontage(const std::vector<fs::path>& pictures, const SheetOptions& o) {
  // With no pictures cols would be 0 and the row count would divide by it.
  if (pictures.empty()) throw std::runtime_error("a montage needs pictures");
  std::vector<Canvas> shots;
  for (const auto& f : pictures) shots.push_back(Canvas::Load(f));
  const double label = 28, pad = 10;
  const int n = static_cast<int>(shots.size());
  const int cols = std::min(o.columns, n);
  const int rowsN = (n + cols - 1) / cols;
  // Columns as wide as their widest picture, rows as tall as their tallest.
  std::vector<double> colW(cols, 0), rowH(rowsN, 0);
  for (int i = 0; i < n; ++i) {
    // Two pictures 400 and 600 wide in one column at scale 0.3 need 120 and 180, so the column
    // becomes 180.
    colW[i % cols] = std::max(colW[i % cols], shots[i].Width() * o.scale);
    rowH[i / cols] = std::max(rowH[i / cols], shots[i].Height() * o.scale);
  }
  double width = pad, height = pad;
  for (double w : colW) width += w + pad;
  for (double h : rowH) height += h + label + pad;
  Canvas sheet(static_cast<int>(width), static_cast<int>(height));
  cairo_t* cr = sheet.Cr();
  const Painter p(cr);
  cairo_set_source_rgb(cr, 0.96, 0.95, 0.97);
  cairo_paint(cr);
  double y = pad;
  for (int r = 0; r < rowsN; ++r) {
    double x = pad;
    // The second test ends a short last row: 7 pictures in 3 columns leave one in row 2.
    for (int c = 0; c < cols && r * cols + c < n; ++c) {
      const int i = r * cols + c;
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, o.scale, o.scale);
      cairo_set_source_surface(cr, shots[i].Surface(), 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      cairo_restore(cr);
      // Placed by the column's width and the row's height, so labels in a row line up even under
      // smaller pictures, which sit at the top left of their slot.
      p.Text(pictures[i].stem().string(), {x + colW[c] / 2, y + rowH[r] + label / 2}, 18, Hex("#5A4A60"));
      x += colW[c] + pad;
    }
    y += rowH[r] + label + pad;
  }
  sheet.SavePng(o.file);
}

}  // namespace artgen
