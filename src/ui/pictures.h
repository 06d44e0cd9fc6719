#pragma once
// Pictures of the image sets as Qt pixmaps and icons.
#include <QIcon>
#include <QPixmap>

#include <string>

#include "themes/picture.h"

QPixmap PixmapOf(const Picture& picture);
// The named picture of the set, with its large one where there is one, so
// a desktop scaled by 2 shows it sharp.
QIcon IconOf(const class ImageSet& set, const std::string& name);
// The program's icon at every size it is drawn at.
QIcon ProgramIcon();
