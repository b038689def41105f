#include "uikit/ui/ControlPageZELT.h"

#include <QKeyEvent>

CControlPageZELT::CControlPageZELT(int templateId, QWidget* parent) : CDialogZELT(templateId, parent) {
  m_nPosMemory = POS_MEMORY_NONE;
  if (parent) setWindowFlags(Qt::Widget);
}

void CControlPageZELT::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Taken here: passed on, the dialog around the page would press its default button.
    event->accept();
    return;
  }
  CDialogZELT::keyPressEvent(event);
}
