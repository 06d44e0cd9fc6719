// Pulling a window onto the screens there are: monitors unplugged,
// rearranged, or smaller than the window.
#include <QTest>

#include "ui/main/window_place.h"

class WindowPlaceTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void framesArePulledOntoTheScreens() {
    const QRect left(0, 0, 1920, 1080), right(1920, 0, 1280, 1024), below(0, 1080, 1920, 1080);
    const struct {
      const char* name;
      QRect frame;
      QList<QRect> screens;
      QPoint expected;
    } cases[] = {
        {"on the screen", QRect(100, 100, 512, 285), {left}, QPoint(100, 100)},
        {"on the second screen", QRect(2000, 50, 512, 285), {left, right}, QPoint(2000, 50)},
        {"second monitor unplugged", QRect(3000, 300, 512, 285), {left}, QPoint(1920 - 512, 300)},
        {"across two screens: onto the one it covers most", QRect(1800, 100, 512, 285), {left, right},
         QPoint(1920, 100)},
        {"above and left of everything", QRect(-900, -400, 512, 285), {left, right}, QPoint(0, 0)},
        {"nearest of two, below the first", QRect(300, 2500, 512, 285), {left, right, below},
         QPoint(300, 2160 - 285)},
        {"beside the short screen: onto the nearest", QRect(3300, 1100, 512, 285), {left, right, below},
         QPoint(3200 - 512, 1024 - 285)},
        {"larger than the screen", QRect(50, 50, 2500, 1300), {left}, QPoint(0, 0)},
        {"no screens", QRect(3000, 300, 512, 285), {}, QPoint(3000, 300)},
    };
    for (const auto& c : cases) QVERIFY2(FramePositionOnScreens(c.frame, c.screens) == c.expected, c.name);
  }
};

QTEST_MAIN(WindowPlaceTest)
#include "window_place_qtest.moc"
