#include "uikit/ui/ControlPageZELT.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

bool isReturn(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

}  // namespace

CControlPageZELT::CControlPageZELT(int templateId, QWidget* parent) : CDialogZELT(templateId, parent) {
  m_nPosMemory = POS_MEMORY_NONE;
  if (parent) setWindowFlags(Qt::Widget);
}

void CControlPageZELT::keyPressEvent(QKeyEvent* event) {
  if (isReturn(event)) {
    // Taken here: passed on, the dialog around the page would press its default button.
    event->accept();
    return;
  }
  CDialogZELT::keyPressEvent(event);
}

// A push button with the focus would press itself on Return before the page saw the key.
void CControlPageZELT::showEvent(QShowEvent* event) {
  for (QPushButton* button : findChildren<QPushButton*>()) button->installEventFilter(this);
  CDialogZELT::showEvent(event);
}

bool CControlPageZELT::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && qobject_cast<QPushButton*>(watched) &&
      isReturn(static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return CDialogZELT::eventFilter(watched, event);
}
