#pragma once
// The watermark font: a face, size, style and effect as pango draws them.
#include <pango/pango.h>

#include <memory>
#include <optional>

#include "app/settings.h"

struct FontDescriptionFree {
  void operator()(PangoFontDescription* description) const { pango_font_description_free(description); }
};

struct WatermarkFont {
  std::unique_ptr<PangoFontDescription, FontDescriptionFree> description;
  bool underline;
  bool strikethrough;
};

// The largest font size, in points, whose text block can be drawn. Above
// it even one line is taller than the largest surface cairo makes (32767
// pixels) and nothing is drawn; pango and FreeType fail only further up
// (FreeType takes at most 65535 pixels per em). Measured with a single glyph
// in every face and style the program ships with (Liberation, DejaVu): the
// first to fail is DejaVu Serif Bold Italic above 20,918 points.
inline constexpr int kLargestWatermarkFontSize = 20000;

// The font of Font, Font Size, Font Style and Font Effect; nothing when the
// face cannot be had from fontconfig or the size lies outside 1 to
// kLargestWatermarkFontSize points.
std::optional<WatermarkFont> MakeWatermarkFont(const WatermarkSettings& watermark);
// Points are taken at 96 pixels per inch, as on the desktop the sizes were
// chosen on.
double FontPixelSize(int points);
