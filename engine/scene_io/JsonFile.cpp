/*
 * Turns JSON text or a file into a document, reporting failure as a false return with a reason in
 * `error`. The file reader checks what the path leads to and how big it is before it opens
 * anything, then hands the whole text to the text parser. On failure `out` keeps what it held
 * before the call.
 */
#include "engine/scene_io/JsonFile.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

namespace eng {

bool ParseJsonText(std::string_view text, Json& out, std::string& error) {
  try {
    out = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    // parse_error for broken text, out_of_range for a number no double can hold (1e400).
    error = std::string("not valid JSON: ") + e.what();
    return false;
  }
  return true;
}

bool ReadJsonFile(const std::filesystem::path& path, Json& out, std::string& error) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    error = "cannot read the file";
    return false;
  }
  if (std::filesystem::is_directory(status)) {
    error = "is a folder, not a file";
    return false;
  }
  // Pipes and devices stop here, since reading one could block or never end.
  if (!std::filesystem::is_regular_file(status)) {
    error = "is not a regular file";
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > kMaxJsonFileBytes) {
    error = "is too large (" + std::to_string(size) + " bytes, at most " + std::to_string(kMaxJsonFileBytes) +
            ")";
    return false;
  }
  std::string text;
  try {
    // Binary mode hands the parser the bytes as stored, without line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      error = "cannot read the file";
      return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
      error = "cannot read the file";
      return false;
    }
  } catch (const std::exception& e) {
    error = std::string("cannot read the file: ") + e.what();
    return false;
  }
  return ParseJsonText(text, out, error);
}

}  // namespace eng
