/*
 * Both constructors set the control id and turn on mouse tracking, without which Qt delivers move
 * events only while a button is held and kitNotifyHover would miss plain hovering.
 */
#include "uikit/ui/CheckButtonsZELT.h"

#include "uikit/ui/KitControl.h"

CToggleBoxZELT::CToggleBoxZELT(const QString& text, int id, QWidget* parent) : QCheckBox(text, parent) {
  setKitControlId(this, id);
  setMouseTracking(true);
}

void CToggleBoxZELT::mouseMoveEvent(QMouseEvent* event) {
  kitNotifyHover(this);
  QCheckBox::mouseMoveEvent(event);
}

CRadioButtonZELT::CRadioButtonZELT(const QString& text, int id, QWidget* parent) : QRadioButton(text, parent) {
  setKitControlId(this, id);
  setMouseTracking(true);
}

void CRadioButtonZELT::mouseMoveEvent(QMouseEvent* event) {
  kitNotifyHover(this);
  QRadioButton::mouseMoveEvent(event);
}
