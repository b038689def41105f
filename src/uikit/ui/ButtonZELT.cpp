#include "uikit/ui/ButtonZELT.h"

#include "uikit/ui/KitControl.h"
#include "uikit/ui/KitNotices.h"

CButtonZELT::CButtonZELT(const QString& text, int id, QWidget* parent) : QPushButton(text, parent) {
  setKitControlId(this, id);
  setMouseTracking(true);
}

void CButtonZELT::mouseMoveEvent(QMouseEvent* event) {
  kitNotifyHover(this);
  QPushButton::mouseMoveEvent(event);
}

CButtonZELTReflect::CButtonZELTReflect(const QString& text, int id, QWidget* parent) : CButtonZELT(text, id, parent) {
  connect(this, &QPushButton::clicked, this, [this] { ReportClick(); });
}

long CButtonZELTReflect::ReportClick() {
  return reportButtonClick(this, m_owner);
}
