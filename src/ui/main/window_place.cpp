#include "ui/main/window_place.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstdint>

namespace {

int64_t OverlapArea(const QRect& a, const QRect& b) {
  const QRect common = a.intersected(b);
  return common.isEmpty() ? 0 : int64_t(common.width()) * common.height();
}

// Squared distance from a point to the nearest point of a rectangle.
int64_t DistanceSquared(const QPoint& point, const QRect& area) {
  const int64_t dx = point.x() < area.left() ? area.left() - point.x() : std::max(0, point.x() - area.right());
  const int64_t dy = point.y() < area.top() ? area.top() - point.y() : std::max(0, point.y() - area.bottom());
  return dx * dx + dy * dy;
}

// Moves start so that a span of `length` lies within [low, low + room).
int Pulled(int start, int length, int low, int room) {
  if (length >= room || start < low) return low;
  return std::min(start, low + room - length);
}

}  // namespace

QPoint FramePositionOnScreens(const QRect& frame, const QList<QRect>& screens) {
  if (screens.isEmpty()) return frame.topLeft();
  for (const QRect& area : screens)
    if (area.contains(frame)) return frame.topLeft();
  const QRect* best = &screens.front();
  for (const QRect& area : screens) {
    const int64_t overlap = OverlapArea(frame, area), bestOverlap = OverlapArea(frame, *best);
    if (overlap > bestOverlap ||
        (overlap == bestOverlap && DistanceSquared(frame.center(), area) < DistanceSquared(frame.center(), *best)))
      best = &area;
  }
  return {Pulled(frame.x(), frame.width(), best->x(), best->width()),
          Pulled(frame.y(), frame.height(), best->y(), best->height())};
}

QList<QRect> AvailableScreenAreas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) areas << screen->availableGeometry();
  return areas;
}
