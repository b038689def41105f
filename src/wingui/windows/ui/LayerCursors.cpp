#include "wingui/windows/ui/LayerCursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

#include "wingui/windows/WindowCursors.h"

namespace {

constexpr int kSize = 32;

// A cursor drawn in black with a white outline, so that it shows on any background.
QCursor drawnCursor(QPoint hotSpot, const std::function<void(QPainterPath&)>& shape) {
  QPixmap image(kSize, kSize);
  image.fill(Qt::transparent);
  QPainterPath path;
  shape(path);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.strokePath(path, QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.strokePath(path, QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  return QCursor(image, hotSpot.x(), hotSpot.y());
}

// A magnifying glass, with a plus sign or a minus sign in its lens; the hot spot is the lens centre.
QCursor magnifier(bool plus) {
  return drawnCursor({12, 12}, [plus](QPainterPath& path) {
    path.addEllipse(QPointF(12, 12), 8, 8);
    path.moveTo(18, 18);
    path.lineTo(28, 28);
    path.moveTo(8, 12);
    path.lineTo(16, 12);
    if (!plus) return;
    path.moveTo(12, 8);
    path.lineTo(12, 16);
  });
}

// Three quarters of a circle with an arrow head at its open end.
QCursor rotateCursor() {
  return drawnCursor({16, 16}, [](QPainterPath& path) {
    path.arcMoveTo(6, 6, 20, 20, 90);
    path.arcTo(6, 6, 20, 20, 90, 270);
    path.moveTo(21, 12);
    path.lineTo(26, 16);
    path.lineTo(30, 11);
  });
}

// A blade whose tip is the hot spot.
QCursor knifeCursor() {
  return drawnCursor({2, 29}, [](QPainterPath& path) {
    path.moveTo(2, 29);
    path.lineTo(20, 11);
    path.lineTo(23, 14);
    path.lineTo(10, 27);
    path.closeSubpath();
    path.moveTo(21, 10);
    path.lineTo(28, 3);
  });
}

// An arrow standing upright, pointing up or down; the hot spot is its tip.
QCursor panArrow(bool up) {
  const int tip = up ? 3 : 28, tail = up ? 28 : 3, head = up ? 11 : 20;
  return drawnCursor({16, tip}, [=](QPainterPath& path) {
    path.moveTo(16, tail);
    path.lineTo(16, tip);
    path.moveTo(8, head);
    path.lineTo(16, tip);
    path.lineTo(24, head);
  });
}

}  // namespace

QCursor ouLoadCursor(int number) {
  switch (number) {
    case CURSOR_TEXT: return Qt::IBeamCursor;
    case CURSOR_CROSS_HAIR: return Qt::CrossCursor;
    case CURSOR_WAIT: return Qt::WaitCursor;
    case CURSOR_NOT_ALLOWED: return Qt::ForbiddenCursor;
    case CURSOR_ZOOM_IN: return magnifier(true);
    case CURSOR_ZOOM_OUT: return magnifier(false);
    case CURSOR_PAN: return Qt::OpenHandCursor;
    case CURSOR_ROTATE: return rotateCursor();
    case CURSOR_KNIFE: return knifeCursor();
    case CURSOR_PAN_UP: return panArrow(true);
    case CURSOR_PAN_DOWN: return panArrow(false);
    case CURSOR_TREE_SEVERAL: return Qt::DragCopyCursor;
    case CURSOR_TREE_ONE: return Qt::DragMoveCursor;
    case CURSOR_ZOOM_DRAG: return Qt::SizeVerCursor;
    default: return Qt::ArrowCursor;
  }
}
