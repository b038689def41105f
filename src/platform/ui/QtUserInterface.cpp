#include "platform/ui/QtUserInterface.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>
#include <QWidget>

#include "platform/ui/PostedWork.h"

namespace {

// Runs the call on the UI thread and waits for it, so the model code may speak from any thread. As the
// program's own posted work, it waits while a busy operation on the UI thread lets the window answer.
template <typename F>
auto onUiThread(QObject* context, F call) {
  using Result = decltype(call());
  if (QThread::currentThread() == context->thread()) return call();
  if constexpr (std::is_void_v<Result>) {
    ouRunPostedUiWork(context, call);
  } else {
    Result result{};
    ouRunPostedUiWork(context, [&] { result = call(); });
    return result;
  }
}

// Qt paints a progress bar or status message at once, and composing the window makes the window's own
// OpenGL context current; a caller that is drawing (a display list half compiled) gets its context back.
template <typename F>
void keepingOpenGLContext(F call) {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  QSurface* surface = context ? context->surface() : nullptr;
  call();
  if (context && QOpenGLContext::currentContext() != context) context->makeCurrent(surface);
}

QMessageBox::Icon qtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// A box shown while a tool follows a drag would get neither the mouse nor the keys, which the tool's
// window holds, and could not be closed: the grabs are let go first.
void releaseInputGrabs() {
  if (QWidget* mouse = QWidget::mouseGrabber()) mouse->releaseMouse();
  if (QWidget* keys = QWidget::keyboardGrabber()) keys->releaseKeyboard();
}

void relabel(QMessageBox& box, QMessageBox::StandardButton button, const std::string& label) {
  if (!label.empty()) box.button(button)->setText(QString::fromStdString(label));
}

}  // namespace

QtUserInterface::QtUserInterface(QMainWindow* frame) : frame_(frame), progress_(new QProgressBar(frame)) {
  progress_->setRange(0, 100);
  progress_->setMaximumWidth(200);
  progress_->hide();
  frame_->statusBar()->addPermanentWidget(progress_);
  qApp->installEventFilter(this);
}

int QtUserInterface::messageBox(const MessageBoxRequest& request) {
  return onUiThread(frame_, [&] {
    releaseInputGrabs();
    QMessageBox box(qtIcon(request.icon), QString::fromStdString(request.caption),
                    QString::fromStdString(request.text), QMessageBox::NoButton, frame_);
    switch (request.buttons) {
      case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
      case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
      case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
      case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        relabel(box, QMessageBox::Yes, request.yesLabel);
        relabel(box, QMessageBox::No, request.noLabel);
        relabel(box, QMessageBox::Cancel, request.cancelLabel);
        break;
    }
    switch (box.exec()) {
      case QMessageBox::Ok: return int(IDOK);
      case QMessageBox::Yes: return int(IDYES);
      case QMessageBox::No: return int(IDNO);
      default: return request.buttons == MessageButtons::Ok ? int(IDOK) : int(IDCANCEL);
    }
  });
}

void QtUserInterface::beep() {
  onUiThread(frame_, [] { QApplication::beep(); });
}

void QtUserInterface::setWaitCursor(bool busy) {
  onUiThread(frame_, [busy] {
    if (busy)
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QGuiApplication::restoreOverrideCursor();
  });
}

void QtUserInterface::setStatusBarMessage(const std::string& text, int kind) {
  onUiThread(frame_, [&] {
    keepingOpenGLContext([&] {
      if (statusMessage)
        statusMessage(text, kind);
      else
        frame_->statusBar()->showMessage(QString::fromStdString(text));
    });
  });
}

void QtUserInterface::clearStatusBarMessage() { setStatusBarMessage({}, 0); }

void QtUserInterface::setStatusBarPrompt(const std::string& text) {
  onUiThread(frame_, [&] {
    keepingOpenGLContext([&] {
      if (statusPrompt)
        statusPrompt(text);
      else
        frame_->statusBar()->showMessage(QString::fromStdString(text));
    });
  });
}

void QtUserInterface::updateMainWindowTitle() {
  onUiThread(frame_, [&] {
    if (titleUpdater) titleUpdater();
  });
}

void QtUserInterface::flushDrawing() {
  onUiThread(frame_, [&] {
    if (drawingFlusher) drawingFlusher();
  });
}

bool QtUserInterface::escapePressed() { return escapeHeld_.load(); }

bool QtUserInterface::deletePressed() { return deleteHeld_.load(); }

bool QtUserInterface::mainWindowTitle(std::string& title) {
  title = onUiThread(frame_, [this] { return frame_->windowTitle().toStdString(); });
  return true;
}

bool QtUserInterface::eventFilter(QObject* watched, QEvent* event) {
  // Qt offers no asynchronous key state, so the Escape and Delete keys' presses and releases are
  // tracked as they pass through the application.
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    auto* key = static_cast<QKeyEvent*>(event);
    // An Escape that closes a dialog or a menu is theirs: it does not stop the drawing behind them.
    const bool toDialog = QApplication::activeModalWidget() || QApplication::activePopupWidget();
    if (key->key() == Qt::Key_Escape && !key->isAutoRepeat())
      escapeHeld_.store(event->type() == QEvent::KeyPress && !toDialog);
    // A reading the import wizard starts stops on Delete, so it counts under a dialog too.
    if (key->key() == Qt::Key_Delete && !key->isAutoRepeat()) deleteHeld_.store(event->type() == QEvent::KeyPress);
  }
  return QObject::eventFilter(watched, event);
}

void QtUserInterface::setRange(int low, int high) {
  onUiThread(frame_, [&] { progress_->setRange(low, high); });
}

void QtUserInterface::setPosition(int position) {
  onUiThread(frame_, [&] { keepingOpenGLContext([&] { progress_->setValue(position); }); });
  answer();
}

// Work on another thread leaves the UI thread's own loop free: only work on the UI thread needs the gate.
void QtUserInterface::answer() {
  if (QThread::currentThread() == frame_->thread()) keepingOpenGLContext([this] { gate_.answer(); });
}

bool QtUserInterface::setVisible(bool visible) {
  return onUiThread(frame_, [&] {
    const bool was = progress_->isVisible();
    if (visible && !was) gate_.restart();
    keepingOpenGLContext([&] { progress_->setVisible(visible); });
    return was;
  });
}
