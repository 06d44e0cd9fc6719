#include "ui/desktop_identity.h"

#include <QApplication>

#include "app/product.h"
#include "themes/builtin_images.h"
#include "themes/image_sets.h"
#include "ui/pictures.h"

void PresentToTheDesktop() {
  if (ProgramIcons.empty()) LoadBuiltInImages();
  QApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(kDesktopId);
}
