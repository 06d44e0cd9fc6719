#pragma once
// The built-in pictures as PNG bytes. The table is generated at build time
// by tools/artwork, which draws them.
#include <cstddef>

// LargeButtons and LargeIcons: the pictures at twice their size; ProgramIcon:
// the program's own icon, named by its size in pixels.
enum class EmbeddedSet { Buttons, LargeButtons, Icons, LargeIcons, ProgramIcon, Banner };

struct EmbeddedPicture {
  EmbeddedSet set;
  const char* name;  // the image-set name; the size of a program icon; "" for the banner
  const unsigned char* png;
  size_t size;
};

extern const EmbeddedPicture kEmbeddedPictures[];
extern const size_t kEmbeddedPictureCount;
