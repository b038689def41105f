#include "uikit/ui/ButtonZELT.h"

#include "uikit/ui/KitControl.h"

CButtonZELT::CButtonZELT(const QString& text, int id, QWidget* parent) : QPushButton(text, parent) {
  setKitControlId(this, id);
  setMouseTracking(true);
}

void CButtonZELT::mouseMoveEvent(QMouseEvent* event) {
  kitNotifyHover(this);
  QPushButton::mouseMoveEvent(event);
}
