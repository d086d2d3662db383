/*
 * Checks the loading of sprites and raw files by path below a content root, and the search for
 * that root. The fixture points the shared Resources state at a temporary folder holding two small
 * PNG files and puts the previous root back afterwards. The sprite tests follow a picture's life:
 * its header is read at load, its pixels decode when first read, Release drops them, and the cache
 * counts a sprite only while someone holds it. Failure tests count log lines, because a bad sprite
 * may be requested again and again. The FindContentRoot tests use directory layouts of their own.
 */
#include "engine/assets/Resources.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/ImageCodec.hpp"
#include "engine/core/Log.hpp"
#include "tests/engine/assets/TestPictures.hpp"
#include "tests/support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;
using eng::Resources;

// A content root in a temporary folder with a few sprites; the previous root comes back after.
class ResourcesTest : public ::testing::Test {
 protected:
  // The old root has to be read before SetRoot replaces it, or TearDown would have nothing to go
  // back to.
  void SetUp() override {
    previousRoot_ = Resources::Root();
    Resources::SetRoot(dir_.path());
    AddSprite("stickers/hair/hair_3", 12, 8);
    AddSprite("categories/hats", 5, 5);
  }
  void TearDown() override { Resources::SetRoot(previousRoot_); }

  void AddSprite(const std::string& path, int w, int h) {
    const fs::path file = dir_.path() / "sprites" / (path + ".png");
    // Sprite paths contain folders, and WritePngFile fails when the folder is missing, so the
    // folders are created first.
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(eng::WritePngFile(file, *assets_test::MakePattern(w, h)));
  }
  // Binary mode and a std::string write the content byte for byte, including any zero bytes in it.
  void AddFile(const std::string& path, const std::string& content) {
    fs::create_directories((dir_.path() / path).parent_path());
    std::ofstream(dir_.path() / path, std::ios::binary) << content;
  }

  // Removed together with the fixture object, which happens after TearDown, so Resources no longer
  // points at the folder when it goes.
  testing_support::TempDir dir_;
  fs::path previousRoot_;
};

TEST_F(ResourcesTest, LoadsASpriteNamedAfterTheLastPathComponent) {
  auto s = Resources::LoadSprite("stickers/hair/hair_3");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->name, "hair_3");
  EXPECT_EQ(s->texture()->name, "hair_3");
  EXPECT_EQ(s->rect().width, 12);
  EXPECT_EQ(s->rect().height, 8);
  EXPECT_EQ(s->pivot(), glm::vec2(0.5f, 0.5f));
  EXPECT_TRUE(assets_test::SamePixels(*s->texture(), *assets_test::MakePattern(12, 8)));
  EXPECT_EQ(Resources::SpriteFile("stickers/hair/hair_3"), dir_.path() / "sprites/stickers/hair/hair_3.png");
}

TEST_F(ResourcesTest, MissingOrEscapingPathGivesNoSpriteAndAtMostOneInfoLine) {
  const char* paths[] = {"stickers/hair/hair_999", "", "/etc/passwd", "../outside", "stickers/../../x",
                         "stickers/hair"};  // a folder, not a sprite
  fs::create_directories(dir_.path().parent_path() / "outside");
  for (const char* p : paths) {
    eng::LogCapture log;
    EXPECT_EQ(Resources::LoadSprite(p), nullptr) << p;
    // The second request shares the capture with the first, so a path that logs on every request
    // would exceed the limit of one line.
    EXPECT_EQ(Resources::LoadSprite(p), nullptr) << p;
    const auto lines = log.Lines();
    ASSERT_LE(lines.size(), 1u) << p;
    for (const auto& l : lines) EXPECT_EQ(l.level, eng::LogLevel::Info) << l.text;
  }
  // Failed loads must not count as cached sprites, even though each path was requested twice.
  EXPECT_EQ(Resources::CachedCount(), 0u);
}

TEST_F(ResourcesTest, DamagedSpriteFileGivesNoSpriteAndOneWarning) {
  AddFile("sprites/stickers/bags/bags_1.png", "\x89PNG\r\n\x1a\ncut");
  eng::LogCapture log;
  EXPECT_EQ(Resources::LoadSprite("stickers/bags/bags_1"), nullptr);
  // The file is still damaged, so the result is null again, but the failure has already been
  // reported and must stay silent this time.
  EXPECT_EQ(Resources::LoadSprite("stickers/bags/bags_1"), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u) << "one warning, not one per frame";
  EXPECT_EQ(log.Lines()[0].level, eng::LogLevel::Warning);
  EXPECT_NE(log.Lines()[0].text.find("bags_1.png"), std::string::npos);
}

TEST_F(ResourcesTest, ASpriteReadsOnlyTheHeaderAndItsPixelsDecodeWhenReadAndAgainAfterRelease) {
  auto s = Resources::LoadSprite("stickers/hair/hair_3");
  ASSERT_TRUE(s);
  const auto& t = *s->texture();
  EXPECT_FALSE(t.resident()) << "nothing decoded at load";
  EXPECT_EQ(s->rect().width, 12) << "the size comes from the header";
  const auto expected = assets_test::MakePattern(12, 8);
  // Reading pixels through a const reference is enough to trigger the decode; no explicit Load is
  // needed.
  EXPECT_TRUE(assets_test::SamePixels(t, *expected));
  const uint64_t version = t.version();
  EXPECT_TRUE(t.Release());
  EXPECT_TRUE(assets_test::SamePixels(t, *expected)) << "decoded again from the file";
  // Reloading brings back the same pixels, so the version stays: it tracks changes of content, not
  // whether the pixels are in memory.
  EXPECT_EQ(t.version(), version);
}

TEST_F(ResourcesTest, DamagedPixelsBehindAValidHeaderOrAFileGoneAtReloadDrawTransparentWithOneWarning) {
  const fs::path file = dir_.path() / "sprites/stickers/hair/hair_3.png";
  const auto size = fs::file_size(file);
  fs::resize_file(file, 40);  // the header (33 bytes) is whole, the pixels are cut off
  {
    eng::LogCapture log;
    auto s = Resources::LoadSprite("stickers/hair/hair_3");
    ASSERT_TRUE(s) << "the header is sound";
    EXPECT_EQ(s->texture()->GetPixel(0, 0), eng::Color32{});
    // Forces a second decoding attempt on the next read. It fails too, and the single log line
    // expected below shows that the failure is reported once.
    s->texture()->Release();
    EXPECT_EQ(s->texture()->GetPixel(0, 0), eng::Color32{});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, eng::LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find("hair_3.png"), std::string::npos) << log.Lines()[0].text;
  }
  // resize_file would pad a shorter file with zeros, so this confirms that the call above really
  // cut something off.
  ASSERT_GT(size, 40u);
  auto held = Resources::LoadSprite("categories/hats");
  // Decoding once while the file exists shows that the picture is good, so the failure below can
  // only come from the file being gone.
  ASSERT_TRUE(held && held->texture()->Load());
  held->texture()->Release();
  fs::remove(dir_.path() / "sprites/categories/hats.png");
  // The earlier capture ended with its block, so this one counts only the line caused by the
  // missing file.
  eng::LogCapture log;
  EXPECT_EQ(held->texture()->width(), 5) << "the block is known";
  EXPECT_EQ(held->texture()->GetPixel(2, 2), eng::Color32{});
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ResourcesTest, SamePathIsSharedWhileHeldAndFreedWhenTheLastHolderLetsGo) {
  auto a = Resources::LoadSprite("stickers/hair/hair_3");
  auto b = Resources::LoadSprite("stickers/hair/hair_3");
  auto c = Resources::LoadSprite("categories/hats");
  ASSERT_TRUE(a && c);
  EXPECT_EQ(a, b);
  EXPECT_EQ(Resources::CachedCount(), 2u);

  // A weak pointer watches the texture without keeping it alive, unlike the shared pointers a and
  // b.
  std::weak_ptr<eng::Texture> texture = a->texture();
  a.reset();
  EXPECT_EQ(Resources::CachedCount(), 2u) << "b still holds it";
  b.reset();
  EXPECT_TRUE(texture.expired()) << "pixels freed with the last holder";
  // Only the sprite held by c is left; the other entry stopped counting without any call to unload
  // it.
  EXPECT_EQ(Resources::CachedCount(), 1u);

  // Loading again reads the file again, and picks up a changed file.
  AddSprite("stickers/hair/hair_3", 3, 4);
  auto again = Resources::LoadSprite("stickers/hair/hair_3");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->rect().width, 3);
}

TEST_F(ResourcesTest, UnloadAssetDropsTheCacheEntryButNotTheHoldersSprite) {
  auto held = Resources::LoadSprite("categories/hats");
  ASSERT_TRUE(held);
  Resources::UnloadAsset(held);
  EXPECT_EQ(Resources::CachedCount(), 0u);
  EXPECT_EQ(held->texture()->width(), 5) << "still usable by its holder";
  auto fresh = Resources::LoadSprite("categories/hats");
  ASSERT_TRUE(fresh);
  // With the entry dropped, the same path gives a new object, so two separate sprites of one file
  // exist while `held` lives on.
  EXPECT_NE(fresh, held);
  EXPECT_EQ(Resources::CachedCount(), 1u);
  Resources::UnloadAsset(nullptr);  // no-op
}

TEST_F(ResourcesTest, LoadBytesReadsFilesUnderTheRoot) {
  // The explicit length of 3 matters: built from the literal alone, the string would end at the
  // zero byte and hold just "a".
  AddFile("sounds/click.txt", std::string("a\0b", 3));
  auto bytes = Resources::LoadBytes("sounds/click.txt");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, (std::vector<uint8_t>{'a', 0, 'b'}));
  eng::LogCapture log;
  EXPECT_FALSE(Resources::LoadBytes("sounds/none.wav"));
  EXPECT_FALSE(Resources::LoadBytes("../escape"));
  EXPECT_LE(log.Lines().size(), 2u);
}

TEST(FindContentRoot, OverrideThenInstalledLayoutThenBuildTree) {
  testing_support::TempDir dir;
  const fs::path bin = dir.path() / "bin";
  fs::create_directories(bin);
  const fs::path exe = bin / "wardrobe-town";
  std::ofstream(exe) << "";

  EXPECT_EQ(eng::FindContentRoot(exe, "/data/content"), fs::path("/data/content"));
  // The temporary folder may itself be reached through a link, and the search returns resolved
  // paths, so the expected ones are built from the canonical folder.
  const fs::path realDir = fs::canonical(dir.path());
  // No content folder has been created yet, so this location is the answer even when nothing is
  // there. Once the installed layout exists, it takes precedence.
  EXPECT_EQ(eng::FindContentRoot(exe, ""), realDir / "content") << "build tree: next to the program's folder";
  fs::create_directories(dir.path() / "share/wardrobe-town/content");
  EXPECT_EQ(eng::FindContentRoot(exe, ""), realDir / "share/wardrobe-town/content");

  // A link to the program finds the content of the real program.
  const fs::path elsewhere = dir.path() / "links";
  fs::create_directories(elsewhere);
  fs::create_symlink(exe, elsewhere / "wt");
  EXPECT_EQ(eng::FindContentRoot(elsewhere / "wt", ""), realDir / "share/wardrobe-town/content");
}

TEST(FindContentRoot, ReadsTheEnvironmentVariable) {
  const char* old = std::getenv("WT_CONTENT_DIR");
  // Copied because the pointer from getenv may become invalid once setenv changes the variable.
  const std::string saved = old ? old : "";
  setenv("WT_CONTENT_DIR", "/somewhere/content", 1);
  // Called without the override argument, so the value has to come from the environment.
  EXPECT_EQ(eng::FindContentRoot("/proc/self/exe"), fs::path("/somewhere/content"));
  // An unset variable and an empty one are different states, so the variable is removed again if
  // it did not exist before.
  if (old) {
    setenv("WT_CONTENT_DIR", saved.c_str(), 1);
  } else {
    unsetenv("WT_CONTENT_DIR");
  }
}

}  // namespace
