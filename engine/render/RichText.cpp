/*
 * Splits tagged text into runs of one style in a single pass from left to right. Plain characters
 * gather in pending; a valid tag first flushes them as a run in the current style and then changes
 * that style, while the stack remembers the style each opening tag replaced. The colour and size
 * parsers return nothing for a bad value, and the tag then stays in the text.
 */
#include "engine/render/RichText.hpp"

#include <charconv>
#include <cstdio>
#include <optional>

namespace eng {

namespace {

std::optional<Color> ParseColor(std::string_view v) {
  if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"') v = v.substr(1, v.size() - 2);
  struct Named {
    const char* name;
    Color c;
  };
  static const Named kNames[] = {{"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},
                                 {"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}},
                                 {"blue", {0, 0, 1, 1}},       {"yellow", {1, 1, 0, 1}},
                                 {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}};
  for (auto& n : kNames)
    if (v == n.name) return n.c;
  if (v.size() != 7 && v.size() != 9) return std::nullopt;
  if (v[0] != '#') return std::nullopt;
  // Alpha starts at 255, so six digits give an opaque colour: #ff8000 becomes 255, 128, 0, 255.
  unsigned vals[4] = {0, 0, 0, 255};
  for (size_t i = 0; i * 2 + 1 < v.size(); ++i) {
    auto r = std::from_chars(v.data() + 1 + i * 2, v.data() + 3 + i * 2, vals[i], 16);
    // The end pointer is checked because from_chars reads a pair such as 1g as 1 without reporting
    // an error.
    if (r.ec != std::errc() || r.ptr != v.data() + 3 + i * 2) return std::nullopt;
  }
  return Color::From32({uint8_t(vals[0]), uint8_t(vals[1]), uint8_t(vals[2]), uint8_t(vals[3])});
}

std::optional<float> ParseSize(std::string_view v) {
  float f = 0;
  auto r = std::from_chars(v.data(), v.data() + v.size(), f);
  // The number must fill the whole value, so 12px is refused; !(f > 0) refuses NaN as well as zero
  // and negatives.
  if (r.ec != std::errc() || r.ptr != v.data() + v.size() || !(f > 0)) return std::nullopt;
  return f;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base, bool rich) {
  std::vector<TextRun> runs;
  if (!rich) {
    if (!text.empty()) runs.push_back({std::string(text), base});
    return runs;
  }
  // A stack of (tag kind, style before it).
  std::vector<std::pair<char, TextStyle>> stack;
  TextStyle cur = base;
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    // Joining equal styles keeps a tag pair with nothing inside from splitting the text around it
    // into two runs.
    if (!runs.empty() && runs.back().style == cur)
      runs.back().text += pending;
    else
      runs.push_back({pending, cur});
    pending.clear();
  };
  // Crossed tags work because only one field is restored: closing bold after bold and then italic
  // were opened leaves italic on.
  auto close = [&](char kind) {
    for (size_t i = stack.size(); i-- > 0;) {
      if (stack[i].first != kind) continue;
      // Restore the style from before the tag, keeping what tags opened later changed.
      TextStyle before = stack[i].second;
      if (kind == 'b') cur.bold = before.bold;
      if (kind == 'i') cur.italic = before.italic;
      if (kind == 'c') cur.color = before.color;
      if (kind == 's') cur.size = before.size;
      stack.erase(stack.begin() + static_cast<long>(i));
      return true;
    }
    return false;
  };

  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t end = text.find('>', i + 1);
      if (end != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, end - i - 1);
        TextStyle next = cur;
        char kind = 0;
        bool closing = !tag.empty() && tag[0] == '/';
        bool ok = false;
        if (closing) {
          std::string_view name = tag.substr(1);
          kind = name == "b" ? 'b' : name == "i" ? 'i' : name == "color" ? 'c' : name == "size" ? 's' : 0;
          if (kind) {
            // The text so far must be flushed while cur still has the old style. If no such tag is
            // open, close fails and the tag is kept as text, which the next flush joins to the
            // same run.
            flush();
            ok = close(kind);
          }
        } else if (tag == "b" || tag == "i") {
          kind = tag[0];
          (kind == 'b' ? next.bold : next.italic) = true;
          ok = true;
        } else if (tag.starts_with("color=")) {
          if (auto c = ParseColor(tag.substr(6))) next.color = *c, kind = 'c', ok = true;
        } else if (tag.starts_with("size=")) {
          if (auto s = ParseSize(tag.substr(5))) next.size = *s, kind = 's', ok = true;
        }
        if (ok) {
          if (!closing) {
            flush();
            stack.push_back({kind, cur});
            cur = next;
          }
          i = end + 1;
          continue;
        }
      }
    }
    // Only one character is taken, so after a stray '<' the search goes on right behind it and
    // still finds a valid tag further along.
    pending += text[i++];
  }
  flush();
  return runs;
}

}  // namespace eng
