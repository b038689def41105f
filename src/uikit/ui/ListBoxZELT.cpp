/*
 * Sends the hover notice before the list handles a move; tracking delivers moves without a pressed
 * button.
 */
#include "uikit/ui/ListBoxZELT.h"

#include "uikit/ui/KitControl.h"

CListBoxZELT::CListBoxZELT(int id, QWidget* parent) : QListWidget(parent) {
  setKitControlId(this, id);
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
}

void CListBoxZELT::mouseMoveEvent(QMouseEvent* event) {
  kitNotifyHover(this);
  QListWidget::mouseMoveEvent(event);
}
