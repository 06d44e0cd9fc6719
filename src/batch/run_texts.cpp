#include "batch/run_texts.h"

#include <cstdio>
#include <vector>

namespace {

// Byte offsets at which the UTF-8 characters of text begin, then its size.
std::vector<size_t> CharacterStarts(const std::string& text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  starts.push_back(text.size());
  return starts;
}

}  // namespace

std::string ShortenMiddle(const std::string& text, int n) {
  // Counted in characters, so a cut never splits one.
  const std::vector<size_t> starts = CharacterStarts(text);
  const size_t characters = starts.size() - 1;
  if (characters == 0 || int64_t(characters) <= n) return text;
  const size_t k = size_t(n > 3 ? (n - 3) / 2 : 0);
  return text.substr(0, starts[k]) + "..." + text.substr(starts[characters - k]);
}

std::string FormatDuration(int64_t milliseconds) {
  const int64_t seconds = milliseconds < 1000 ? 0 : milliseconds / 1000;
  const int64_t days = seconds / 86400;
  char clock[32];
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", int(seconds / 3600 % 24), int(seconds / 60 % 60),
                int(seconds % 60));
  return days > 0 ? std::to_string(days) + "d:" + clock : std::string(clock);
}
