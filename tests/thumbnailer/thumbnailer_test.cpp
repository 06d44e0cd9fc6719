// The thumbnailer as a file manager runs it: the PNG's size and which way up
// it is, and what it does with files it cannot read.
#include "thumbnailer/thumbnail.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/image_packs.h"
#include "support/images.h"
#include "support/sandbox.h"

namespace {

const std::string kSample = std::string(VELMORA_SOURCE_DIR) + "/samples/sample.pcd";

TEST(ThumbnailSize, DigitsClampedToTheThumbnailRange) {
  const struct {
    const char* text;
    std::optional<int> size;
  } cases[] = {
      {"256", 256}, {"128", 128}, {"48", 48}, {"16", 16}, {"15", 16}, {"1", 16}, {"1024", 1024},
      {"1025", 1024}, {"99999999999999999999999999", 1024}, {"0", std::nullopt}, {"", std::nullopt},
      {"-256", std::nullopt}, {"+256", std::nullopt}, {" 256", std::nullopt}, {"256px", std::nullopt},
      {"0x100", std::nullopt}, {"2.5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseThumbnailSize(c.text), c.size) << '"' << c.text << '"';
}

TEST(ThumbnailSize, TheSmallestBasePictureThatCoversIt) {
  const struct {
    int size;
    BaseScale scale;
  } cases[] = {
      {16, BaseScale::Sixteenth}, {128, BaseScale::Sixteenth}, {192, BaseScale::Sixteenth},
      {193, BaseScale::Quarter},  {256, BaseScale::Quarter},   {384, BaseScale::Quarter},
      {385, BaseScale::Base},     {512, BaseScale::Base},      {1024, BaseScale::Base},
  };
  for (const auto& c : cases) EXPECT_EQ(ScaleCovering(c.size), c.scale) << c.size;
}

class Thumbnailer : public testing::Test {
 protected:
  ProgramRun Run(const std::vector<std::string>& arguments) const {
    return sandbox.RunProgram(VELMORA_THUMBNAILER_BINARY, arguments);
  }
  ProgramRun Thumbnail(const std::string& size, const std::string& input) const {
    return Run({"-s", size, input, output});
  }
  // Nothing at the output, and no temporary file left beside it.
  void ExpectNothingWritten(const std::string& what) const {
    EXPECT_FALSE(PathExists(output)) << what;
    EXPECT_TRUE(std::filesystem::is_empty(sandbox.Path("thumbnails"))) << what;
  }

  Sandbox sandbox;
  const std::string output = [this] {
    CreateFolder(sandbox.Path("thumbnails"));
    return sandbox.Path("thumbnails/thumbnail.png");
  }();
};

// The sample's sky is blue, its hills green; the turned fixture's halves
// red and blue.
bool SkyBlue(const RGBQUAD& p) { return p.rgbBlue > p.rgbRed + 60 && p.rgbBlue > p.rgbGreen + 20; }
bool HillGreen(const RGBQUAD& p) { return p.rgbGreen > p.rgbRed + 30 && p.rgbGreen > p.rgbBlue + 30; }
bool Red(const RGBQUAD& p) { return p.rgbRed > p.rgbGreen + 100 && p.rgbRed > p.rgbBlue + 100; }
bool Blue(const RGBQUAD& p) { return p.rgbBlue > p.rgbRed + 100 && p.rgbBlue > p.rgbGreen + 100; }

TEST_F(Thumbnailer, ThePngHasTheSizeAskedForWithTheSkyAtTheTop) {
  const struct {
    const char* size;
    unsigned width, height;
  } cases[] = {
      {"128", 128, 85}, {"256", 256, 171}, {"512", 512, 341}, {"1024", 1024, 683},
      // Sizes besides the four, and those beyond the range.
      {"100", 100, 67}, {"192", 192, 128}, {"384", 384, 256}, {"768", 768, 512}, {"3", 16, 11},
      {"5000", 1024, 683},
  };
  for (const auto& c : cases) {
    const ProgramRun run = Thumbnail(c.size, kSample);
    ASSERT_EQ(run.status, 0) << c.size << ": " << run.err;
    ASSERT_EQ(FreeImage_GetFileType(output.c_str(), 0), FIF_PNG) << c.size;
    const Bitmap png = LoadImageFile(output);
    ASSERT_TRUE(png) << c.size;
    EXPECT_EQ(WidthOf(png), c.width) << c.size;
    EXPECT_EQ(HeightOf(png), c.height) << c.size;
    EXPECT_TRUE(SkyBlue(PixelFromTop(png.get(), c.width / 2, 0))) << c.size;
    EXPECT_TRUE(HillGreen(PixelFromTop(png.get(), c.width / 20, c.height - 1))) << c.size;
    DeleteFile(output);
  }
}

TEST_F(Thumbnailer, TurnedAsThePackRecords) {
  const std::string pack = sandbox.Path("turned.pcd");
  ASSERT_TRUE(MakeImagePack(TopRedBottomBlue(), pack));
  // The red half of the picture ends up on this side.
  enum Side { kTop, kLeft, kRight };
  const struct {
    uint8_t rotation;
    unsigned width, height;
    Side red;
  } cases[] = {{0, 256, 171, kTop}, {1, 171, 256, kLeft}, {3, 171, 256, kRight}};
  for (const auto& c : cases) {
    SetPackBytes(pack, 8, c.rotation);
    const ProgramRun run = Thumbnail("256", pack);
    ASSERT_EQ(run.status, 0) << int(c.rotation) << ": " << run.err;
    const Bitmap png = LoadImageFile(output);
    ASSERT_TRUE(png);
    EXPECT_EQ(WidthOf(png), c.width) << int(c.rotation);
    EXPECT_EQ(HeightOf(png), c.height) << int(c.rotation);
    const unsigned x = c.red == kLeft ? 5 : c.red == kRight ? c.width - 6 : c.width / 2;
    const unsigned y = c.red == kTop ? 5 : c.height / 2;
    EXPECT_TRUE(Red(PixelFromTop(png.get(), x, y))) << int(c.rotation);
    EXPECT_TRUE(Blue(PixelFromTop(png.get(), c.width - 1 - x, c.height - 1 - y))) << int(c.rotation);
    DeleteFile(output);
  }
}

TEST_F(Thumbnailer, WhatItCannotReadEndsNonZeroWithoutAFile) {
  const std::string sample = ReadFile(kSample);
  std::string junk(sample.size(), '\0');
  for (size_t i = 0; i < junk.size(); ++i) junk[i] = char((i * 7919 + 13) % 251);
  const struct {
    const char* name;
    std::string content;
  } files[] = {
      {"empty.pcd", ""},
      {"junk.pcd", junk},
      {"header-only.pcd", sample.substr(0, 0x3000)},
      // Short of the last byte of the Base picture, which the header check asks for.
      {"cut-in-base.pcd", sample.substr(0, 0x30000 + 768 * 512 * 3 / 2 - 1)},
      {"without-signature.pcd", std::string(sample).replace(2048, 7, "PCD_XXX")},
  };
  for (const auto& file : files) {
    WriteFile(sandbox.Path(file.name), file.content);
    for (const char* size : {"128", "256", "1024"}) {
      const ProgramRun run = Thumbnail(size, sandbox.Path(file.name));
      EXPECT_EQ(run.status, 1) << file.name << " at " << size;
      ExpectNothingWritten(file.name);
    }
  }
  // Names that are no regular file: gone, a folder, a FIFO that nobody
  // writes to (which must not hang).
  ASSERT_EQ(mkfifo(sandbox.Path("fifo.pcd").c_str(), 0600), 0);
  for (const std::string& path : {sandbox.Path("missing.pcd"), sandbox.Path("thumbnails"), sandbox.Path("fifo.pcd")}) {
    EXPECT_EQ(Thumbnail("256", path).status, 1) << path;
    ExpectNothingWritten(path);
  }
}

TEST_F(Thumbnailer, AnOutputItCannotWriteEndsNonZero) {
  const ProgramRun run = Run({"-s", "256", kSample, sandbox.Path("no-such-folder/thumbnail.png")});
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(PathExists(sandbox.Path("no-such-folder")));
}

TEST_F(Thumbnailer, WrongArgumentsEndWithTheUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {kSample, output},
      {"-s", "256", kSample},
      {"-s", "256", kSample, output, "extra"},
      {"--size", "256", kSample, output},
      {"-s", "0", kSample, output},
      {"-s", "large", kSample, output},
  };
  for (const auto& arguments : cases) {
    const ProgramRun run = Run(arguments);
    EXPECT_EQ(run.status, 2) << arguments.size();
    EXPECT_NE(run.err.find("Usage: velmora-thumbnailer -s SIZE INPUT OUTPUT"), std::string::npos);
    ExpectNothingWritten("arguments");
  }
}

}  // namespace
