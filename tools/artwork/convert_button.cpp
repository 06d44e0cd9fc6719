// The large picture of the main window's Convert button: a PhotoCD disc
// turning into a photograph.
#include <numbers>

#include "artwork.h"
#include "motifs.h"

namespace {
constexpr uint32_t kSeed = 64;
}  // namespace

void DrawConvertButton(cairo_t* cr, const Style& style, int pixels) {
  // Outlines grow with the picture, so the larger one looks the same, only sharper.
  const double maxOutlinePixels = 3.0 * pixels / kConvertButtonSize;
  Sketch s(cr, style, pixels, kConvertButtonSize, kSeed, maxOutlinePixels);
  Disc(s, 21, 21, 19);
  Photo(s, 25, 29, 37, 30);
  CurvedArrow(s, s.Colors().orange, 35, 31, 24, -std::numbers::pi * 0.62, -std::numbers::pi * 0.1, 7);
}
