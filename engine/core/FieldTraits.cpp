#include "engine/core/FieldTraits.hpp"

#include <cstdio>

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

void FieldTraits<int>::Read(int& out, const Json& j, LoadContext& ctx) {
  if (j.is_number_integer()) {
    out = j.get<int>();
  } else if (j.is_number() && j.get<double>() == static_cast<int>(j.get<double>())) {
    out = static_cast<int>(j.get<double>());
  } else {
    ctx.Error("expected an integer, found " + JsonTypeName(j));
  }
}

void FieldTraits<float>::Read(float& out, const Json& j, LoadContext& ctx) {
  if (j.is_number()) {
    out = j.get<float>();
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
  if (!j.is_array() || j.size() < 2 || j.size() > static_cast<size_t>(N)) {
    ctx.Error("expected a list of " + std::to_string(N) + " numbers, found " + JsonTypeName(j));
    return;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) {
      ctx.Error("expected numbers in the list, found " + JsonTypeName(j[i]));
      return;
    }
    out[static_cast<int>(i)] = j[i].get<float>();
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
    if (s.size() == 7) n = std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b);
    if (s.size() == 9) n = std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a);
    if (n < 3) {
      ctx.Error("expected a colour \"#rrggbb\" or \"#rrggbbaa\", found \"" + s + "\"");
      return;
    }
    out = Color::From32({uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)});
    return;
  }
  glm::vec4 v(out.r, out.g, out.b, out.a);
  if (j.is_array() && j.size() == 3) v.a = 1.0f;
  ReadVec<4>(v, j, ctx);
  out = {v.r, v.g, v.b, v.a};
}

}  // namespace eng
