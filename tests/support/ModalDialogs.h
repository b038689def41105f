#pragma once
// The QApplication of a window test, and a hook that acts on the next modal dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>

#include "support/EventWaits.h"

inline void ensureApplication() {
  static int argc = 1;
  static char name[] = "zelt-test";
  static char* argv[] = {name, nullptr};
  if (!qApp) new QApplication(argc, argv);
}

// Runs action on the next modal window once it is up (and fails the test if none comes).
// A modal window already up when this is called is not the next one; the next one is ready once
// it is active, since its edits take typed text only while they can have the focus. A window of
// another program on the same display may take the focus first, so the dialog is asked for it again.
// If none becomes ready in time, or an ASSERT fails in the action, a new modal window that is up is
// rejected, so that the test fails instead of waiting in its event loop for ever.
inline void whenModal(std::function<void(QWidget*)> action) {
  const QPointer<QWidget> current = QApplication::activeModalWidget();
  whenReady(
      [current] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == current) return false;
        if (!modal->isActiveWindow()) modal->activateWindow();
        return modal->isActiveWindow();
      },
      [action] {
        const QPointer<QWidget> modal = QApplication::activeModalWidget();
        action(modal);
        // An ASSERT that failed in the action left before it closed the dialog: closed here, the test
        // reports the failure instead of waiting in the dialog's event loop until it is killed.
        if (auto* dialog = qobject_cast<QDialog*>(modal.data());
            dialog && dialog->isVisible() && ::testing::Test::HasFatalFailure())
          dialog->reject();
      },
      "no modal dialog came up",
      [current] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()); dialog && dialog != current)
          dialog->reject();
      });
}

// Rejects each modal dialog that comes up while it lives and counts them: for a command that must
// ask nothing. It acts only within its scope, so nothing of it is left for a later test.
class RejectingModals : public QObject {
 public:
  RejectingModals() { qApp->installEventFilter(this); }
  ~RejectingModals() override { qApp->removeEventFilter(this); }
  int count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && event->type() == QEvent::Show && dialog->isModal()) {
      ++count_;
      QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  int count_ = 0;
};

// Fails the test and closes a message box that stays up unanswered past the deadline: a box that no
// step of the test expects (one the program raises of itself, such as a graphics error of a busy
// machine) then ends in a failure that names it, instead of a test waiting in the box's event loop
// until it is killed.
class UnansweredBoxGuard : public QObject {
 public:
  explicit UnansweredBoxGuard(std::chrono::milliseconds deadline = std::chrono::minutes(2)) : deadline_(deadline) {
    qApp->installEventFilter(this);
  }
  ~UnansweredBoxGuard() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show && box->isModal())
      QTimer::singleShot(deadline_, box, [box] {
        if (!box->isVisible()) return;
        ADD_FAILURE() << "a message box nobody answered: " << box->text().toStdString();
        box->reject();
      });
    return false;
  }

 private:
  std::chrono::milliseconds deadline_;
};

// Runs action on the next pop-up menu once it is up (and fails the test if none comes).
inline void whenPopup(std::function<void(QWidget*)> action) {
  whenReady([] { return QApplication::activePopupWidget() != nullptr; },
            [action] { action(QApplication::activePopupWidget()); }, "no pop-up menu came up");
}
