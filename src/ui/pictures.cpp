#include "ui/pictures.h"

#include <QImage>

#include "themes/image_sets.h"

QPixmap PixmapOf(const Picture& picture) {
  if (picture.IsEmpty()) return QPixmap();
  const QImage image(picture.rgba.data(), picture.width, picture.height, picture.width * 4,
                     QImage::Format_RGBA8888);
  return QPixmap::fromImage(image.copy());  // the copy owns its pixels
}

QIcon IconOf(const ImageSet& set, const std::string& name) {
  const QPixmap pixmap = PixmapOf(set.Find(name));
  if (pixmap.isNull()) return QIcon();
  QIcon icon(pixmap);
  if (const QPixmap large = PixmapOf(set.FindLarge(name)); !large.isNull()) icon.addPixmap(large);
  return icon;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (const Picture& picture : ProgramIcons)
    if (const QPixmap pixmap = PixmapOf(picture); !pixmap.isNull()) icon.addPixmap(pixmap);
  return icon;
}
