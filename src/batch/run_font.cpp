#include "batch/run_font.h"

#include "app/settings.h"

namespace {
std::optional<WatermarkFont> g_font;
}

bool CreateWatermarkFont() {
  g_font = MakeWatermarkFont(g_settings.Watermark);
  return g_font.has_value();
}

void ReleaseWatermarkFont() { g_font.reset(); }

const WatermarkFont* CurrentWatermarkFont() { return g_font ? &*g_font : nullptr; }
