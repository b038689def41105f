/*
 * A scroll bar that passes mouse moves on as hover notices and turns scroll codes into positions
 * through scrolledPosition.
 */
#include "uikit/ui/ScrollBarZELT.h"

#include "uikit/ControlRules.h"
#include "uikit/ui/KitControl.h"

CScrollBarZELT::CScrollBarZELT(int id, Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
  setKitControlId(this, id);
  // Without tracking, moves arrive only while a mouse button is held.
  setMouseTracking(true);
}

void CScrollBarZELT::HandleScroll(int code, int thumbPosition) {
  setValue(scrolledPosition({minimum(), maximum(), pageStep(), value()}, code, thumbPosition));
}

void CScrollBarZELT::mouseMoveEvent(QMouseEvent* event) {
  kitNotifyHover(this);
  QScrollBar::mouseMoveEvent(event);
}
