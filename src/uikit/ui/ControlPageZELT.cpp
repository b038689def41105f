#include "uikit/ui/ControlPageZELT.h"

#include <QKeyEvent>

CControlPageZELT::CControlPageZELT(int templateId, QWidget* parent) : CDialogZELT(templateId, parent) {
  m_nPosMemory = POS_MEMORY_NONE;
  if (parent) setWindowFlags(Qt::Widget);
}

void CControlPageZELT::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    QWidget::keyPressEvent(event);  // not the dialog's: no default button of this page or around it
    return;
  }
  CDialogZELT::keyPressEvent(event);
}
