// Picture decoding and PNG encoding.
//
// Decoding takes PNG (through libpng), and JPEG and BMP (through SDL2_image). Damaged, truncated
// or foreign bytes never crash: the result is nullptr and a reason. The size a header claims is
// checked against the limits below before any pixel memory is taken; SDL2_image's other formats
// are refused because their headers are not checked this way (a damaged one could make SDL2_image
// claim gigabytes).
//
// EncodePng is the encoder the game uses for snapshots, picked by measurement (bench/png_bench.cpp
// and bench/snapshot_bench.cpp, figures in docs/performance.md): the rows in horizontal strips,
// each filtered with Up and compressed on a thread of its own at the fastest level of Intel's
// ISA-L (zlib level 1 where the build has no ISA-L), one zlib stream over several IDAT chunks.
// The files are ordinary PNGs that any decoder reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Texture.hpp"

namespace eng {

// Largest picture the decoder accepts (per side and in total), so a damaged header cannot ask
// for gigabytes of memory.
inline constexpr int kMaxImageSide = 16384;
inline constexpr int64_t kMaxImagePixels = int64_t{32} << 20;
// Largest picture file DecodeImageFile reads: its pixels, stored, with room for the file's own
// overhead. A larger file is refused by its size, before any of it is read.
inline constexpr size_t kMaxImageFileBytes = static_cast<size_t>(kMaxImagePixels) * 4 + (size_t{16} << 20);

// Decodes a picture. On failure returns nullptr; the reason goes to `*error` when it is given,
// otherwise to the debug log as a warning.
std::shared_ptr<Texture> DecodeImage(std::span<const uint8_t> bytes, std::string* error = nullptr);

// Decodes a picture into `pixels` (rows top first); false with the reason in `error`.
bool DecodePixels(std::span<const uint8_t> bytes, int& width, int& height, std::vector<Color32>& pixels,
                  std::string& error);

// The size a picture file claims, read from its start without decoding: for PNG the first 33
// bytes (signature and a whole IHDR chunk, its checksum included), for BMP and JPEG what
// ReadForeignImageHeader needs. False with a reason for anything else, a damaged header or a
// size beyond the limits above.
bool ReadImageSize(std::span<const uint8_t> head, int& width, int& height, std::string& error);
// Bytes of a PNG file ReadImageSize needs.
inline constexpr size_t kPngHeadBytes = 33;
bool IsPngSignature(std::span<const uint8_t> head);

// Replaces the size and pixels of `texture` with the decoded picture and applies it; the name
// stays. On failure returns false and leaves `texture` exactly as it was (reason as DecodeImage).
bool LoadImage(Texture& texture, std::span<const uint8_t> bytes, std::string* error = nullptr);

// How EncodePngStrips compresses each strip.
enum class PngDeflate { Isal, Zlib };

// The PNG file of `texture` (8-bit RGBA) with the snapshot encoder described above. Empty on
// failure (an empty or oversized texture has no PNG form), with a warning in the debug log.
std::vector<uint8_t> EncodePng(const Texture& texture);
// libpng with its default settings (zlib level 6, adaptive filters): the baseline of the benchmark.
std::vector<uint8_t> EncodePngDefault(const Texture& texture);
// libpng with an explicit zlib level (0..9) and filter mask (PNG_FILTER_UP, ...).
std::vector<uint8_t> EncodePngLibpng(const Texture& texture, int zlibLevel, int filterMask);
// libdeflate level 1 over Up-filtered rows, PNG chunks written by hand. Same as EncodePng when the
// build has no libdeflate (see HaveLibdeflate).
std::vector<uint8_t> EncodePngLibdeflate(const Texture& texture);
bool HaveLibdeflate();
// The strip encoder with a chosen compressor and number of strips (0: one per core this process
// may use, UsableCores, at most 8; never more than one per 64 rows). Isal falls back to Zlib
// when the build has no ISA-L.
std::vector<uint8_t> EncodePngStrips(const Texture& texture, PngDeflate deflater, int strips = 0);
bool HaveIsal();

// Reads and decodes a picture file of at most kMaxImageFileBytes; failures are logged with the path.
std::shared_ptr<Texture> DecodeImageFile(const std::filesystem::path& path, std::string* error = nullptr);

// Encodes `texture` with EncodePng and writes it to `path`. The file is written under a temporary
// name and renamed into place, so a full disk or an unwritable folder gives false (logged with the
// path and reason) and never a partial file; an existing file is then left as it was.
bool WritePngFile(const std::filesystem::path& path, const Texture& texture);

}  // namespace eng
