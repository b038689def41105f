#include "core/view/ViewDrag.h"

#include <cmath>

#include "core/view/ViewNavigate.h"
#include "core/view/ViewTransform.h"

void maZoomAtCursor(int x, int y, int wheelDelta) {
  double viewX, viewY;
  maScreenToView(x, y, &viewX, &viewY);
  maZoomByDrag(-wheelDelta / 2, 1);
  // The zoom keeps the window centre; panning by where the point went brings it back.
  const int movedX = static_cast<int>(std::lround(maViewToScreenX(viewX)));
  const int movedY = static_cast<int>(std::lround(maViewToScreenY(viewY)));
  maPan(x - movedX, y - movedY, 0);
}

void ViewDrag::Begin(ViewDragKind kind, int x, int y) {
  kind_ = kind;
  x_ = x;
  y_ = y;
  moved_ = false;
}

bool ViewDrag::MoveTo(int x, int y) {
  const int dx = x - x_, dy = y - y_;
  if (kind_ == ViewDragKind::None || (dx == 0 && dy == 0)) return false;
  if (kind_ == ViewDragKind::Zoom && dy == 0) return false;
  // Only the first step saves the previous view: the whole drag is one change.
  const int savePrevious = moved_ ? 0 : 1;
  switch (kind_) {
    case ViewDragKind::Pan: maPan(dx, dy, savePrevious); break;
    case ViewDragKind::Zoom: maZoomByDrag(dy, savePrevious); break;
    case ViewDragKind::Rotate: maRotateByDrag(dx, dy, savePrevious); break;
    case ViewDragKind::None: break;
  }
  moved_ = true;
  x_ = x;
  y_ = y;
  return true;
}
