#pragma once
// What Exiv2 reads back from a JPEG file's bytes: every EXIF and XMP tag by
// its key ("Exif.Image.Make", "Xmp.dc.description") with its value as text
// (a language alternative with its language: lang="x-default" text). The
// pointer to the EXIF block's second directory is left out: its value is
// an offset.
#include <map>
#include <string>

using JpegTags = std::map<std::string, std::string>;

// Empty when the bytes carry no metadata or Exiv2 cannot read them.
JpegTags JpegMetadata(const std::string& bytes);
