/*
 * Converts JSON values from scene files into typed fields. The two number helpers only test and
 * convert, returning false for anything unusable; the Read functions turn that false into a
 * message through ctx.Error. A rejected scalar keeps the value it had, while vectors and colours
 * are filled number by number and can end up partly changed. The field_value functions do the JSON
 * access for the header's list, reference and record templates.
 */
#include "engine/core/FieldTraits.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

namespace eng {

std::string JsonTypeName(const Json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "a boolean";
  if (j.is_number_integer()) return "an integer";
  if (j.is_number()) return "a number";
  if (j.is_string()) return "a string";
  if (j.is_array()) return "a list";
  return "an object";
}

bool JsonToInt(const Json& j, int& out) {
  // The parser stores non-negative whole numbers as unsigned, and is_number_integer() is true for
  // them too, so this branch must come first: 18446744073709551615 read as int64_t would become -1
  // and pass the range check below.
  if (j.is_number_unsigned()) {
    const auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (j.is_number()) {
    // A whole number written as 2.0 or 1e3; the range is checked before the conversion,
    // which would be undefined outside it.
    const double d = j.get<double>();
    // Negating the range test also rejects NaN, for which both comparisons are false. 7e2 passes
    // as 700, while 2.5 fails because its floor is 2.
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) || std::floor(d) != d)
      return false;
    out = static_cast<int>(d);
    return true;
  }
  return false;
}

bool JsonToFloat(const Json& j, float& out) {
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  // Tested before narrowing, since converting a double outside float's range is undefined; NaN
  // fails here too.
  if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
  out = static_cast<float>(d);
  return true;
}

namespace field_value {

// The result points at j itself or at whatever Include returned; no copy is made. When Include
// gives null, no message is added here.
const Json* List(const Json& j, LoadContext& ctx) {
  const Json* src = &j;
  if (j.is_object() && j.contains("$file")) {
    src = ctx.Include(j);
    if (!src) return nullptr;
  }
  if (!src->is_array()) {
    ctx.Error("expected a list, found " + JsonTypeName(*src));
    return nullptr;
  }
  return src;
}

std::size_t Size(const Json& list) {
  return list.size();
}

const Json& At(const Json& list, std::size_t i) {
  return list[i];
}

RefSpelling RefPath(const Json& j, LoadContext& ctx, std::string& path) {
  if (j.is_null()) return RefSpelling::Null;
  if (!j.is_string()) {
    ctx.Error("expected a scene path, found " + JsonTypeName(j));
    return RefSpelling::Invalid;
  }
  path = j.get<std::string>();
  return RefSpelling::Path;
}

void ForEachMember(const Json& j, LoadContext& ctx,
                   const std::function<void(const std::string&, const Json&)>& member) {
  if (!j.is_object()) {
    ctx.Error("expected an object, found " + JsonTypeName(j));
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) member(it.key(), it.value());
}

}  // namespace field_value

void FieldTraits<int>::Read(int& out, const Json& j, LoadContext& ctx) {
  if (JsonToInt(j, out)) return;
  // JsonToInt gives no reason for failing, but a number can only fail by being fractional or out
  // of range, so the type is enough to pick the message.
  if (j.is_number()) {
    ctx.Error("expected an integer, found a number that is not a whole number from " +
              std::to_string(std::numeric_limits<int>::min()) + " to " +
              std::to_string(std::numeric_limits<int>::max()));
  } else {
    ctx.Error("expected an integer, found " + JsonTypeName(j));
  }
}

void FieldTraits<float>::Read(float& out, const Json& j, LoadContext& ctx) {
  if (JsonToFloat(j, out)) return;
  if (j.is_number()) {
    ctx.Error("expected a number, found one beyond the range of a float");
  } else {
    ctx.Error("expected a number, found " + JsonTypeName(j));
  }
}

void FieldTraits<bool>::Read(bool& out, const Json& j, LoadContext& ctx) {
  if (j.is_boolean()) {
    out = j.get<bool>();
  } else {
    ctx.Error("expected true or false, found " + JsonTypeName(j));
  }
}

void FieldTraits<std::string>::Read(std::string& out, const Json& j, LoadContext& ctx) {
  if (j.is_string()) {
    out = j.get<std::string>();
  } else {
    ctx.Error("expected a string, found " + JsonTypeName(j));
  }
}

namespace {
template <int N, class V>
void ReadVec(V& out, const Json& j, LoadContext& ctx) {
  // Two numbers are enough for any N, and components beyond the end of the list keep their value:
  // [1, 2] read into a vec3 sets x and y and leaves z.
  if (!j.is_array() || j.size() < 2 || j.size() > static_cast<size_t>(N)) {
    ctx.Error("expected a list of " + std::to_string(N) + " numbers, found " + JsonTypeName(j));
    return;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    float v = 0.0f;
    // Stops at the first bad element, with the earlier ones already stored: [1, "a", 3] changes x
    // only.
    if (!JsonToFloat(j[i], v)) {
      ctx.Error("expected numbers in the list, found " +
                (j[i].is_number() ? std::string("one beyond the range of a float") : JsonTypeName(j[i])));
      return;
    }
    out[static_cast<int>(i)] = v;
  }
}
}  // namespace

void FieldTraits<glm::vec2>::Read(glm::vec2& out, const Json& j, LoadContext& ctx) {
  ReadVec<2>(out, j, ctx);
}
void FieldTraits<glm::vec3>::Read(glm::vec3& out, const Json& j, LoadContext& ctx) {
  ReadVec<3>(out, j, ctx);
}
void FieldTraits<glm::vec4>::Read(glm::vec4& out, const Json& j, LoadContext& ctx) {
  ReadVec<4>(out, j, ctx);
}

void FieldTraits<Color>::Read(Color& out, const Json& j, LoadContext& ctx) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    int n = 0;
    // The length picks the pattern, and any other length leaves n at 0 and is reported below.
    // "#ff0000" gives 255, 0, 0 and keeps the preset alpha of 255, so it is opaque.
    if (s.size() == 7) n = std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b);
    if (s.size() == 9) n = std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a);
    if (n < 3) {
      ctx.Error("expected a colour \"#rrggbb\" or \"#rrggbbaa\", found \"" + s + "\"");
      return;
    }
    out = Color::From32({uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)});
    return;
  }
  // Starting from the current colour lets a two-number list keep blue and alpha; a list of three
  // sets alpha to 1 instead.
  glm::vec4 v(out.r, out.g, out.b, out.a);
  if (j.is_array() && j.size() == 3) v.a = 1.0f;
  ReadVec<4>(v, j, ctx);
  out = {v.r, v.g, v.b, v.a};
}

}  // namespace eng
