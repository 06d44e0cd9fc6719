// Watermark pictures as people have them: 16 bits a channel (ImageMagick's
// usual RGBA PNG), grey with and without alpha, palettes, and BMPs with the
// newer headers most programs write. Each one is drawn; a file that is no
// such picture is refused before a run.
#include <gtest/gtest.h>

#include <cairo.h>

#include "engine/picture_layer.h"
#include "platform/process.h"
#include "support/sandbox.h"

namespace {

struct Argb {
  int alpha, red, green, blue;
};

// Straight (not premultiplied) colour of a pixel of a cairo ARGB32 surface.
Argb PixelOf(const Surface& surface, int x, int y) {
  cairo_surface_flush(surface.get());
  const unsigned char* row =
      cairo_image_surface_get_data(surface.get()) + size_t(y) * size_t(cairo_image_surface_get_stride(surface.get()));
  const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
  const int alpha = int(pixel >> 24);
  const auto straight = [&](int shift) { return alpha ? int((pixel >> shift) & 0xFF) * 255 / alpha : 0; };
  return {alpha, straight(16), straight(8), straight(0)};
}

bool Near(int value, int expected) { return std::abs(value - expected) <= 3; }

TEST(WatermarkPictures, EveryKindThatPeopleHaveIsDrawn) {
  ASSERT_TRUE(ProgramOnPath("convert")) << "ImageMagick is part of the set-up";
  Sandbox sandbox;
  const std::vector<std::string> red = {"-size", "8x4", "xc:#ff0000"};
  const std::vector<std::string> halfRed = {"-size", "8x4", "xc:#ff000080"};
  const std::vector<std::string> grey = {"-size", "8x4", "xc:#404040", "-colorspace", "gray"};
  const std::vector<std::string> halfGrey = {"-size", "8x4", "xc:#40404080", "-colorspace", "gray"};
  const struct {
    const char* name;
    std::vector<std::string> drawing;
    std::vector<std::string> writer;  // options, then the coder prefix of the output
    Argb expected;
  } cases[] = {
      {"rgba16.png", halfRed, {"png64:"}, {128, 255, 0, 0}},
      {"rgb16.png", red, {"png48:"}, {255, 255, 0, 0}},
      {"grey16.png", grey, {"-depth", "16", "png:"}, {255, 64, 64, 64}},
      {"greyalpha16.png", halfGrey, {"-depth", "16", "png:"}, {128, 64, 64, 64}},
      {"palette.png", red, {"png8:"}, {255, 255, 0, 0}},
      {"v5.bmp", red, {"bmp:"}, {255, 255, 0, 0}},
      {"v5alpha.bmp", halfRed, {"bmp:"}, {128, 255, 0, 0}},
      {"v5grey.bmp", grey, {"bmp:"}, {255, 64, 64, 64}},
      {"v4.bmp", red, {"-define", "bmp:format=bmp4", "bmp:"}, {255, 255, 0, 0}},
      {"v3.bmp", red, {"bmp3:"}, {255, 255, 0, 0}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.drawing;
    arguments.insert(arguments.end(), c.writer.begin(), c.writer.end() - 1);
    const std::string path = sandbox.Path(c.name);
    arguments.push_back(c.writer.back() + path);
    ASSERT_TRUE(RunProgramAndWait("convert", arguments).Succeeded()) << c.name;
    EXPECT_TRUE(WatermarkImageAccepted(path)) << c.name;
    const Surface layer = DrawPictureLayer(path, false, 255);
    ASSERT_TRUE(layer) << c.name;
    EXPECT_EQ(cairo_image_surface_get_width(layer.get()), 8) << c.name;
    const Argb pixel = PixelOf(layer, 3, 2);
    EXPECT_TRUE(Near(pixel.alpha, c.expected.alpha)) << c.name << " alpha " << pixel.alpha;
    EXPECT_TRUE(Near(pixel.red, c.expected.red) && Near(pixel.green, c.expected.green) &&
                Near(pixel.blue, c.expected.blue))
        << c.name << " " << pixel.red << "," << pixel.green << "," << pixel.blue;
  }
}

TEST(WatermarkPictures, WhatIsNoPictureIsRefusedBeforeTheRun) {
  Sandbox sandbox;
  std::string newerHeader = "BM" + std::string(12, '\0');
  newerHeader += std::string("\x7c\0\0\0", 4) + std::string(200, '\x11');  // a 124-byte header over junk
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"junk.bmp", "BM this is no picture at all"},
      {"newer.bmp", newerHeader},
      {"cut.png", "\x89PNG\r\n\x1a\n"},
      {"text.png", "just some text"},
      {"empty.png", ""},
  };
  for (const auto& c : cases) {
    WriteFile(sandbox.Path(c.name), c.content);
    EXPECT_FALSE(WatermarkImageAccepted(sandbox.Path(c.name))) << c.name;
    EXPECT_FALSE(DrawPictureLayer(sandbox.Path(c.name), false, 255)) << c.name;
  }
  sandbox.InstallFakeDecoder();
  WriteFile(sandbox.Path("work/photo.pcd"), "x");
  const ProgramRun run = sandbox.Run({"-i", "photo.pcd", "-q", "--wm-image=" + sandbox.Path("junk.bmp")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "Error: Invalid watermark image\n");
}

}  // namespace
