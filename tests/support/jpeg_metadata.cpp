#include "support/jpeg_metadata.h"

#include <exiv2/exiv2.hpp>

JpegTags JpegMetadata(const std::string& bytes) {
  JpegTags tags;
  try {
    auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.data()), long(bytes.size()));
    image->readMetadata();
    for (const Exiv2::Exifdatum& datum : image->exifData())
      if (datum.key() != "Exif.Image.ExifTag") tags[datum.key()] = datum.value().toString();
    for (const Exiv2::Xmpdatum& datum : image->xmpData()) tags[datum.key()] = datum.value().toString();
  } catch (...) {
    return {};
  }
  return tags;
}
