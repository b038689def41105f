#include "uikit/ui/ControlPageZELT.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

bool isReturn(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

// Takes the page's Return, and that of its push buttons, which would press themselves on it before the
// page saw the key. The buttons are looked up when the page is shown, once its controls are made.
class PageReturnKeeper final : public QObject {
 public:
  explicit PageReturnKeeper(QWidget* page) : QObject(page), m_page(page) { page->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_page && event->type() == QEvent::Show)
      for (QPushButton* button : m_page->findChildren<QPushButton*>()) {
        button->removeEventFilter(this);
        button->installEventFilter(this);
      }
    if (event->type() == QEvent::KeyPress && (watched == m_page || qobject_cast<QPushButton*>(watched)) &&
        isReturn(static_cast<QKeyEvent*>(event))) {
      // Passed on, the dialog around the page would press its default button.
      event->accept();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* m_page;
};

}  // namespace

void dlgKeepReturnInPage(QWidget* page) {
  if (page) new PageReturnKeeper(page);
}

CControlPageZELT::CControlPageZELT(int templateId, QWidget* parent) : CDialogZELT(templateId, parent) {
  m_nPosMemory = POS_MEMORY_NONE;
  if (parent) setWindowFlags(Qt::Widget);
  dlgKeepReturnInPage(this);
}
