#pragma once
// Keeping a window on the screens there are now: a position saved beside a
// monitor that has since been unplugged would open the window out of sight.
#include <QList>
#include <QPoint>
#include <QRect>

// The position of `frame` (the outer frame, in screen coordinates) at which
// it lies wholly on one of the screens' areas: its own position when it
// does already; otherwise it is pulled onto the screen it overlaps most, or
// else the nearest, just as far as needed (its top left corner on the
// screen's when it is larger than the screen). No screens: unchanged.
QPoint FramePositionOnScreens(const QRect& frame, const QList<QRect>& screens);

// The available areas of the screens there are now.
QList<QRect> AvailableScreenAreas();
