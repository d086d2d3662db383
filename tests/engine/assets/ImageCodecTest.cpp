/*
 * Checks PNG encoding and picture decoding by setting independent readers and writers against each
 * other. The encoders sit in one table as plain functions of a Texture, and their output is read
 * back through DecodeImage and through SDL2_image, so an encoder and a decoder that share a
 * mistake cannot hide it. The fast PNG decoder is compared with libpng's pixels. The damage tests
 * cut, flip or invent bytes and expect a null picture with a reason. Random input comes from fixed
 * seeds, so a failure repeats on the next run. The LoadImage tests check that a texture is
 * replaced whole or left alone.
 */
#include "engine/assets/ImageCodec.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <random>

#include "engine/assets/FileIO.hpp"
#include "engine/assets/PngFastDecoder.hpp"
#include "engine/assets/Resources.hpp"
#include "engine/core/Log.hpp"
#include "tests/engine/assets/TestPictures.hpp"

namespace {

using assets_test::MakePattern;
using assets_test::SamePixels;
using eng::Color32;
using eng::Texture;

using Encoder = std::vector<uint8_t> (*)(const Texture&);

// With all filters allowed, libpng chooses one for each row, so a decoder may have to undo a
// different filter from row to row.
std::vector<uint8_t> EncodeLibpngLevel9(const Texture& t) {
  return eng::EncodePngLibpng(t, 9, PNG_ALL_FILTERS);
}
// Level 0 makes zlib emit stored blocks, and without a filter the raw pixels stand in the file, so
// this entry covers the decoders' handling of uncompressed data.
std::vector<uint8_t> EncodeLibpngStored(const Texture& t) {
  return eng::EncodePngLibpng(t, 0, PNG_FILTER_NONE);
}

// A function pointer cannot carry default arguments, so this wrapper fixes the compressor and
// leaves the strip count to EncodePngStrips.
std::vector<uint8_t> EncodeStripsZlib(const Texture& t) {
  return eng::EncodePngStrips(t, eng::PngDeflate::Zlib);
}

// The name goes into the failure messages, because a plain function pointer could not tell which
// encoder went wrong.
struct NamedEncoder {
  const char* name;
  Encoder encode;
};
const NamedEncoder kEncoders[] = {
    {"EncodePng", eng::EncodePng},
    {"EncodePngDefault", eng::EncodePngDefault},
    {"EncodePngLibdeflate", eng::EncodePngLibdeflate},
    {"strips over zlib", EncodeStripsZlib},
    {"libpng level 9 all filters", EncodeLibpngLevel9},
    {"libpng stored", EncodeLibpngStored},
};

// Decodes with SDL2_image directly: a second, independent reader of the files we write.
std::shared_ptr<Texture> DecodeWithSdlImage(const std::vector<uint8_t>& bytes) {
  // The final 1 hands the stream to SDL_image, which closes it on failure too, so only surfaces
  // need freeing below. The stream reads straight from `bytes`, which must therefore outlive this
  // call.
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!loaded) return nullptr;
  // The loaded surface's format depends on the file. RGBA32 means the byte order R, G, B, A on
  // little- and big-endian machines alike, which is what the row copy below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return nullptr;
  auto t = Texture::Create(rgba->w, rgba->h);
  // Rows are copied one at a time because a surface's pitch may include padding; a single copy of
  // the whole block would then shift every row after the first.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(t->Row(y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, t->RowBytes());
  }
  SDL_FreeSurface(rgba);
  return t;
}

// A chunk with a correct CRC, for building PNG files by hand.
void AppendChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  // PNG integers are big-endian, so the highest byte goes out first: 60000 becomes 00 00 ea 60.
  auto put32 = [&out](uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
  };
  put32(static_cast<uint32_t>(data.size()));
  const size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  // The CRC covers the type and the data but not the length, so it starts at typeAt and spans four
  // bytes more than the data.
  put32(static_cast<uint32_t>(crc32(0, out.data() + typeAt, static_cast<uInt>(data.size() + 4))));
}

// libpng (through DecodeImage) and SDL2_image both read `png` as exactly `original`.
void ExpectBothDecodersRead(const std::vector<uint8_t>& png, const Texture& original) {
  // A failed ASSERT returns from this helper only; the calling test goes on with its next case.
  std::string error;
  auto decoded = eng::DecodeImage(png, &error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_TRUE(SamePixels(*decoded, original));
  auto independent = DecodeWithSdlImage(png);
  ASSERT_TRUE(independent) << SDL_GetError();
  EXPECT_TRUE(SamePixels(*independent, original));
}

TEST(PngEncode, EveryEncoderRoundTripsPixelExactIncludingAlphaAndOddSizes) {
  // Widths and heights of one leave pixels without a left or upper neighbour, the edge case of the
  // row filters, and the odd sizes keep rows off round byte counts.
  const struct { int w, h; } sizes[] = {{1, 1}, {2, 3}, {3, 2}, {17, 1}, {1, 17}, {31, 29}, {257, 3}};
  for (const NamedEncoder& enc : kEncoders) {
    for (auto size : sizes) {
      SCOPED_TRACE(std::string(enc.name) + " " + std::to_string(size.w) + "x" + std::to_string(size.h));
      auto original = MakePattern(size.w, size.h, size.w);
      // Straight alpha: a fully transparent pixel keeps its colour.
      original->SetPixel(0, 0, Color32{10, 200, 30, 0});
      const std::vector<uint8_t> png = enc.encode(*original);
      ASSERT_FALSE(png.empty());
      ExpectBothDecodersRead(png, *original);
    }
  }
}

// The strips are compressed separately, yet a reader must see one continuous image stream. A wrong
// join would show up as a decoding error or as wrong rows after a strip boundary.
TEST(PngEncode, StripsJoinIntoOneStreamForEveryCountAndCompressor) {
  // Tall enough for 8 strips of 64 rows and more, with noise so that every strip holds
  // compressed blocks of its own, and rows that are not a multiple of the strip count.
  auto original = Texture::Create(123, 64 * 8 + 37);
  std::mt19937 rng(5);
  for (int y = 0; y < original->height(); ++y)
    for (int x = 0; x < original->width(); ++x) {
      // n lies in 0 to 23, so 200 - n stays at or above 177 and n * 9 at or below 207. Rows run up
      // to 548, so the green value wraps modulo 256 in the cast.
      const auto n = static_cast<uint8_t>(rng() % 24);
      original->SetPixel(x, y,
                         Color32{uint8_t(x + n), uint8_t(y), uint8_t(200 - n), uint8_t(y % 3 ? 255 : n * 9)});
    }
  for (eng::PngDeflate d : {eng::PngDeflate::Isal, eng::PngDeflate::Zlib}) {
    // Fifty strips would leave about 11 rows each (549 / 50), far fewer than the 64 mentioned
    // above. The pixels must be right however the rows end up divided.
    for (int strips : {1, 2, 3, 7, 8, 50}) {
      SCOPED_TRACE(std::string(d == eng::PngDeflate::Isal ? "isal " : "zlib ") + std::to_string(strips));
      const std::vector<uint8_t> png = eng::EncodePngStrips(*original, d, strips);
      ExpectBothDecodersRead(png, *original);
    }
  }
}

// libpng alone, as the reference of the fast path.
std::shared_ptr<Texture> DecodeWithLibpng(const std::vector<uint8_t>& bytes) {
  // libpng's simplified interface needs a zeroed struct with the version filled in before the
  // first call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
  // Set after the header is read and before the pixels are: it asks libpng to convert whatever the
  // file holds to 8-bit RGBA.
  image.format = PNG_FORMAT_RGBA;
  auto t = Texture::Create(int(image.width), int(image.height));
  // A row stride of 0 means tightly packed rows. This call also releases libpng's own state, on
  // failure as well, so no separate free is needed.
  if (!png_image_finish_read(&image, nullptr, t->Bytes(), 0, nullptr)) return nullptr;
  return t;
}

TEST(PngDecode, ShippedArtTakesTheFastPathAndGivesLibpngsPixels) {
  const auto sprites = eng::Resources::Root() / "sprites";
  ASSERT_TRUE(std::filesystem::is_directory(sprites)) << sprites;
  int files = 0, fast = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(sprites)) {
    // The || stops at the first true operand, so files++ counts PNG files only, and those numbered
    // 0, 7, 14 and so on are tried.
    if (e.path().extension() != ".png" || files++ % 7 != 0) continue;  // a spread of the art
    SCOPED_TRACE(e.path().string());
    auto bytes = eng::ReadFileBytes(e.path());
    ASSERT_TRUE(bytes);
    int w = 0, h = 0;
    std::vector<Color32> pixels;
    // A file the fast path declines is no failure by itself; it only lowers the count that is
    // checked after the loop.
    if (!eng::DecodePngFast(*bytes, w, h, pixels)) continue;
    ++fast;
    auto reference = DecodeWithLibpng(*bytes);
    ASSERT_TRUE(reference);
    ASSERT_EQ(w, reference->width());
    ASSERT_EQ(h, reference->height());
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), reference->Pixels().begin()));
  }
  // Allows for one or two declined files. With 100 PNG files, 15 are tried (0, 7, ... 98), and
  // fast must exceed 100 / 7 - 2 = 12, so 13 are enough.
  EXPECT_GT(fast, files / 7 - 2) << "the shipped art is all 8-bit RGBA";
}

TEST(PngDecode, RgbFilesAndEveryRowFilterGiveLibpngsPixels) {
  auto original = MakePattern(37, 23, 3);
  // An RGB file stores no alpha and the decoder has to supply 255, so the original must be opaque
  // for the comparison to hold.
  for (Color32& c : original->Pixels()) c.a = 255;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 37, image.height = 23, image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb;
  for (const Color32& c : original->Pixels()) rgb.insert(rgb.end(), {c.r, c.g, c.b});
  // The first call, with a null buffer, only reports the size needed; the second one writes into a
  // buffer of that size.
  png_alloc_size_t size = 0;
  ASSERT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr));
  std::vector<uint8_t> rgbFile(size);
  ASSERT_TRUE(png_image_write_to_memory(&image, rgbFile.data(), &size, 0, rgb.data(), 0, nullptr));
  for (const auto& file : {rgbFile, eng::EncodePngLibpng(*original, 9, PNG_ALL_FILTERS)}) {
    int w = 0, h = 0;
    std::vector<Color32> pixels;
    // Unlike the test on the shipped art, this one does not let the fast path decline: it must
    // take both files itself.
    ASSERT_TRUE(eng::DecodePngFast(file, w, h, pixels));
    auto decoded = Texture::Create(w, h);
    decoded->Replace(w, h, pixels);
    EXPECT_TRUE(SamePixels(*decoded, *original));
  }
}

TEST(PngEncode, FastEncoderBeatsStoredSizeOnFlatArt) {
  // A flat picture with a vertical gradient: the Up filter makes almost every byte zero.
  auto t = Texture::Create(300, 200);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 300; ++x) t->SetPixel(x, y, Color32{static_cast<uint8_t>(y), 120, 200, 255});
  }
  // That is 240000 bytes, so the file must stay below 12000. Neighbouring rows differ by one in
  // red and in nothing else, so an Up-filtered row just repeats 1, 0, 0, 0.
  const size_t raw = 300u * 200u * 4u;
  EXPECT_LT(eng::EncodePng(*t).size(), raw / 20);
}

TEST(PngEncode, EmptyTextureHasNoPngAndSaysSo) {
  eng::LogCapture log;
  Texture empty;
  for (const NamedEncoder& enc : kEncoders) {
    EXPECT_TRUE(enc.encode(empty).empty()) << enc.name;
  }
  // One capture spans all the encoders, so a line from any of them satisfies this check.
  EXPECT_FALSE(log.Lines().empty());
}

// Saves `t` (opaque pixels) as BMP or JPEG with SDL's own writers.
std::vector<uint8_t> SaveWithSdl(const Texture& t, bool jpeg) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, t.width(), t.height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return {};
  for (int y = 0; y < t.height(); ++y) {
    std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, t.Row(y), t.RowBytes());
  }
  // The stream writes into fixed memory and cannot grow, so the buffer is sized beforehand: the
  // raw pixels plus 4096 bytes for headers, which matter most for tiny pictures.
  std::vector<uint8_t> bytes(t.RowBytes() * t.height() + 4096);
  SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 0 keeps the stream open after saving, because its position is still needed to learn how
  // many bytes were written. A failed save yields an empty vector.
  const int rc = jpeg ? IMG_SaveJPG_RW(s, rw, 0, 90) : SDL_SaveBMP_RW(s, rw, 0);
  bytes.resize(rc == 0 ? static_cast<size_t>(SDL_RWtell(rw)) : 0);
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return bytes;
}

TEST(ImageDecode, ReadsBmpAndJpegThroughSdlImageRightWayUp) {
  // BMP stores the bottom row first on disk: the decoded texture must still be the right way up.
  auto original = MakePattern(5, 3);
  for (Color32& c : original->Pixels()) c.a = 255;
  const std::vector<uint8_t> bmp = SaveWithSdl(*original, false);
  ASSERT_FALSE(bmp.empty()) << SDL_GetError();
  std::string error;
  auto decoded = eng::DecodeImage(bmp, &error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_TRUE(SamePixels(*decoded, *original));

  // JPEG is lossy: the colour comes back close, the size exactly.
  Texture flat(16, 8);
  flat.Fill(Color32{200, 120, 40, 255});
  const std::vector<uint8_t> jpeg = SaveWithSdl(flat, true);
  ASSERT_FALSE(jpeg.empty()) << SDL_GetError();
  auto fromJpeg = eng::DecodeImage(jpeg, &error);
  ASSERT_TRUE(fromJpeg) << error;
  EXPECT_EQ(fromJpeg->width(), 16);
  EXPECT_EQ(fromJpeg->height(), 8);
  // A flat colour avoids the errors JPEG makes at edges; the tolerance of 8 levels covers its
  // quantisation and colour conversion.
  EXPECT_NEAR(fromJpeg->GetPixel(3, 3).r, 200, 8);
  EXPECT_NEAR(fromJpeg->GetPixel(3, 3).b, 40, 8);
}

TEST(ImageDecode, RandomlyDamagedFilesOfEveryFormatNeverCrashOrOverAllocate) {
  auto picture = MakePattern(40, 30, 4);
  for (Color32& c : picture->Pixels()) c.a = 255;
  const std::vector<std::vector<uint8_t>> seeds = {eng::EncodePng(*picture), eng::EncodePngDefault(*picture),
                                                   SaveWithSdl(*picture, false), SaveWithSdl(*picture, true)};
  std::mt19937 rng(11);
  int refused = 0;
  for (int i = 0; i < 4000; ++i) {
    // The four seed files take turns, so each format gets 1000 damaged variants.
    std::vector<uint8_t> bytes = seeds[i % seeds.size()];
    ASSERT_FALSE(bytes.empty());
    // One to six single-bit flips. Two of them can hit the same bit and cancel out, one reason why
    // a successful decode is accepted below.
    for (int flips = 1 + static_cast<int>(rng() % 6); flips > 0; --flips) {
      bytes[rng() % bytes.size()] ^= static_cast<uint8_t>(1u << (rng() % 8));
    }
    // About a third of the variants are also cut, to a length from 0 to one byte less than the
    // whole.
    if (rng() % 3 == 0) bytes.resize(rng() % bytes.size());
    std::string error;
    auto t = eng::DecodeImage(bytes, &error);
    if (t) {
      // A damaged size field may still decode, but never beyond the limits.
      EXPECT_LE(int64_t{t->width()} * t->height(), eng::kMaxImagePixels);
    } else {
      EXPECT_FALSE(error.empty());
      ++refused;
    }
  }
  // Shows that the damage really reaches the decoder's checks: more than a quarter of the 4000
  // variants must be turned down.
  EXPECT_GT(refused, 1000);
}

// The damaged-input cases share one check: no picture, and a reason for it.
void ExpectRefused(std::span<const uint8_t> bytes, const std::string& what) {
  std::string error;
  auto t = eng::DecodeImage(bytes, &error);
  EXPECT_EQ(t, nullptr) << what;
  EXPECT_FALSE(error.empty()) << what;
}

TEST(ImageDecode, RefusesEmptyGarbageAndForeignBytes) {
  ExpectRefused({}, "empty");
  std::mt19937 rng(7);
  // Lengths 7 and 8 lie on either side of the eight-byte PNG signature, where a reader could look
  // past the end of the input.
  for (size_t n : {1u, 7u, 8u, 100u, 5000u}) {
    std::vector<uint8_t> garbage(n);
    for (auto& b : garbage) b = static_cast<uint8_t>(rng());
    ExpectRefused(garbage, "garbage of " + std::to_string(n));
  }
  const std::string text = "{\"scene\": 1, \"objects\": []}";
  ExpectRefused(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), "json");

  // A PNG signature followed by garbage.
  std::vector<uint8_t> fake = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 64; ++i) fake.push_back(static_cast<uint8_t>(rng()));
  ExpectRefused(fake, "signature and garbage");
}

TEST(ImageDecode, RefusesHeadersThatAskForHugeMemoryBeforeTakingIt) {
  // Well-formed headers claiming 60000 x 60000 pixels (14 GB as RGBA), with almost no data after them.
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  AppendChunk(png, "IHDR", {0, 0, 0xea, 0x60, 0, 0, 0xea, 0x60, 8, 6, 0, 0, 0});
  AppendChunk(png, "IDAT", {0x78, 0x01, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
  AppendChunk(png, "IEND", {});

  // BMP numbers are little-endian, so 60000 (0xea60) is stored as 60 ea. The negative height is
  // valid in this format and must count by its magnitude in the size check.
  std::vector<uint8_t> bmp(54 + 16, 0);
  bmp[0] = 'B', bmp[1] = 'M', bmp[14] = 40;                        // BITMAPINFOHEADER
  bmp[18] = 0x60, bmp[19] = 0xea;                                  // width 60000
  bmp[22] = 0xa0, bmp[23] = 0x15, bmp[24] = 0xff, bmp[25] = 0xff;  // height -60000 (top row first)
  bmp[26] = 1, bmp[28] = 32;                                       // one plane, 32 bits

  const std::vector<uint8_t> jpeg = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x04, 0x00, 0x00,  // SOI, APP0
                                     0xff, 0xc0, 0x00, 0x11, 0x08, 0xea, 0x60, 0xea,  // SOF0 60000 x 60000
                                     0x60, 0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01,
                                     0x03, 0x11, 0x01, 0xff, 0xd9};

  const std::pair<const char*, const std::vector<uint8_t>*> cases[] = {
      {"PNG", &png}, {"BMP", &bmp}, {"JPEG", &jpeg}};
  for (const auto& [name, bytes] : cases) {
    std::string error;
    EXPECT_EQ(eng::DecodeImage(*bytes, &error), nullptr) << name;
    // Missing pixel data would also give a null picture, so the text is checked to show that the
    // size was the reason for refusing.
    EXPECT_NE(error.find("too large"), std::string::npos) << name << ": " << error;
  }
}

TEST(ImageDecode, TruncatedOrBitFlippedPngIsRefusedNeverMisread) {
  // Half noise, half flat colour: the encoders then use stored as well as compressed blocks.
  auto original = MakePattern(24, 9);
  for (int y = 0; y < 9; ++y) {
    for (int x = 12; x < 24; ++x)
      original->SetPixel(x, y, Color32{40, 90, static_cast<uint8_t>(y * 20), 200});
  }
  for (const NamedEncoder& enc : kEncoders) {
    SCOPED_TRACE(enc.name);
    const std::vector<uint8_t> png = enc.encode(*original);
    ASSERT_FALSE(png.empty());
    // The image data ends 12 bytes (the IEND chunk) before the file does.
    const size_t dataEnd = png.size() - 12;
    // Tries every proper prefix of the file, from no bytes at all to all but the last one.
    for (size_t cut = 0; cut < png.size(); ++cut) {
      std::string error;
      auto t = eng::DecodeImage(std::span(png.data(), cut), &error);
      // A cut exactly at dataEnd still holds all the image data, so it is the shortest one allowed
      // to give a picture.
      if (cut < dataEnd) {
        EXPECT_EQ(t, nullptr) << "cut at " << cut;
        EXPECT_FALSE(error.empty()) << "cut at " << cut;
      } else if (t) {
        // Only the end marker is missing: the whole picture is there and must be right.
        EXPECT_TRUE(SamePixels(*t, *original)) << "cut at " << cut;
      }
    }
    for (size_t at = 0; at < png.size(); ++at) {
      std::vector<uint8_t> damaged = png;
      // Flips one bit per byte and moves through the bit positions with the offset, so high and
      // low bits are both covered without eight runs per byte.
      damaged[at] ^= static_cast<uint8_t>(1u << (at % 8));
      std::string error;
      auto t = eng::DecodeImage(damaged, &error);
      if (at < dataEnd) {
        // Every byte up to the image data's end is covered by the signature check, a chunk CRC
        // or the zlib checksum.
        EXPECT_EQ(t, nullptr) << "flip at " << at;
        EXPECT_FALSE(error.empty()) << "flip at " << at;
      } else if (t) {
        // The reader stops after the image data: a damaged end marker changes nothing.
        EXPECT_TRUE(SamePixels(*t, *original)) << "flip at " << at;
      }
    }
  }
}

// Without an error string the reason would be lost, so DecodeImage has to put it in the log, in
// exactly one line.
TEST(ImageDecode, FailureWithoutAnErrorSlotIsLogged) {
  eng::LogCapture log;
  const uint8_t junk[] = {1, 2, 3};
  EXPECT_EQ(eng::DecodeImage(junk), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, eng::LogLevel::Warning);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(log.Lines()[0].text.rfind("DecodeImage: ", 0), 0u) << log.Lines()[0].text;
}

TEST(LoadImage, ReplacesSizeAndPixelsKeepsNameAndApplies) {
  Texture t(2, 2);
  t.name = "photo";
  const uint64_t before = t.version();
  auto source = MakePattern(9, 4, 3);
  ASSERT_TRUE(eng::LoadImage(t, eng::EncodePng(*source)));
  EXPECT_TRUE(SamePixels(t, *source));
  EXPECT_EQ(t.name, "photo");
  // A higher version is how users of the texture can tell that its content changed.
  EXPECT_GT(t.version(), before);
}

TEST(LoadImage, FailureLeavesTheTextureExactlyAsItWas) {
  auto t = MakePattern(6, 5);
  t->name = "kept";
  const Texture before = *t;
  // A successful load raises the version, so an equal one afterwards means that the failed load
  // did not count as a change.
  const uint64_t version = t->version();
  std::vector<uint8_t> cut = eng::EncodePng(*MakePattern(40, 40, 9));
  // Half a file still has a valid signature and header, so the failure comes late, in the pixel
  // data. The other bad inputs fail at the very start.
  cut.resize(cut.size() / 2);
  const std::vector<std::vector<uint8_t>> bad = {{}, {0xde, 0xad, 0xbe, 0xef}, cut};
  for (const auto& bytes : bad) {
    std::string error;
    EXPECT_FALSE(eng::LoadImage(*t, bytes, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(SamePixels(*t, before));
    EXPECT_EQ(t->name, "kept");
    EXPECT_EQ(t->version(), version);
  }
}

}  // namespace
