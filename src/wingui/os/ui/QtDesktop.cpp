/*
 * Provides the layer's desktop on Qt: clipboard, polled input state, message pumping and the wait
 * for a click. An event filter on the application feeds trackInput, which keeps one mask of held
 * keys and one of held buttons, and the polling methods just read these masks. During a click wait
 * a second filter swallows the input, so it passes each event to trackInput itself to keep the
 * masks right.
 */
#include "wingui/os/ui/QtDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <utility>

#include "wingui/draw/CurrentWindow.h"
#include "wingui/windows/WindowRecords.h"

namespace {

// Becomes null by itself when the main window deletes the desktop, its child.
QPointer<QtDesktop> installedDesktop;

// The bit number is the ouKey value, as isKeyDown expects. Both Enter keys share one bit, so
// releasing either clears it; an untracked key gives 0, which leaves the mask unchanged.
int keyBit(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Shift: return 1 << OU_KEY_SHIFT;
    case Qt::Key_Control: return 1 << OU_KEY_CONTROL;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 1 << OU_KEY_RETURN;
    case Qt::Key_Space: return 1 << OU_KEY_SPACE;
    case Qt::Key_Delete: return 1 << OU_KEY_DELETE;
    default: return 0;
  }
}

QWidget* currentGraphicsWidget() {
  int number = -1, item = -1;
  drGetCurrentGraphicsWindow(&number, &item);
  windowrec* record = number < 0 ? nullptr : wnGetWindowRecord(number, false, false);
  return record ? dynamic_cast<QWidget*>(record->window) : nullptr;
}

// The message loop of a wait for a click: only a left press in the target window and a released
// Escape end it; other mouse and key input is dropped, shortcuts (menu commands) beep. The input it
// drops still passes the tracking of the polled key and button states.
class ClickWait final : public QObject {
 public:
  ClickWait(QWidget* target, std::function<void(QEvent*)> track) : target_(target), track_(std::move(track)) {}
  int run() {
    // Qt calls the filter installed last first, so this one sees the input ahead of QtDesktop's
    // own filter for as long as the wait runs.
    qApp->installEventFilter(this);
    const int result = loop_.exec();
    qApp->removeEventFilter(this);
    return result;
  }
  QPoint point;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Comes before the switch because a result of true stops the event before QtDesktop's filter.
    // Without this call, a key released during the wait would still read as down afterwards.
    track_(event);
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && widget && (widget == target_ || target_->isAncestorOf(widget))) {
          // The press may land on a child widget, whose coordinates have to be converted to the
          // target's.
          point = target_->mapFrom(widget, mouse->position().toPoint());
          loop_.exit(1);
        }
        return true;
      }
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel: return true;
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Remembered so that a release ends the wait only when a press was seen during it.
        if (key->key() == Qt::Key_Escape) escapeDown_ = true;
        return true;
      }
      case QEvent::KeyRelease: {
        // Ending on the release keeps the Escape key-up away from the window.
        auto* key = static_cast<QKeyEvent*>(event);
        // A held key can also send auto-repeat releases, which must not count as letting go.
        if (key->key() == Qt::Key_Escape && escapeDown_ && !key->isAutoRepeat()) loop_.exit(0);
        return true;
      }
      case QEvent::Shortcut:
        QApplication::beep();
        return true;
      case QEvent::FocusOut:
        // The result is false so that the widget still handles its own loss of focus.
        if (watched == target_) loop_.exit(0);
        return false;
      default: return false;
    }
  }

 private:
  QWidget* target_;
  std::function<void(QEvent*)> track_;
  QEventLoop loop_;
  bool escapeDown_ = false;
};

}  // namespace

QtDesktop::QtDesktop(QWidget* mainWindow) : QObject(mainWindow), mainWindow_(mainWindow) {
  // A filter on the application object sees events for all the widgets, not only those of the main
  // window.
  qApp->installEventFilter(this);
  ouSetDesktop(this);
}

QtDesktop::~QtDesktop() {
  // Another desktop may have been installed since, and that one must stay.
  if (&ouDesktop() == this) ouSetDesktop(nullptr);
}

void QtDesktop::setClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtDesktop::clearClipboard() { QGuiApplication::clipboard()->clear(); }

bool QtDesktop::clipboardText(std::string& text) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasText()) return false;
  text = data->text().toStdString();
  return true;
}

bool QtDesktop::isKeyDown(ouKey key) { return keys_.load() & (1u << key); }

bool QtDesktop::isMouseButtonDown(int button) {
  // Any number other than 1 or 2 reads as the right button; ouIsMouseButtonDown lets only 1 to 3
  // through.
  const unsigned qtButton = button == 1 ? Qt::LeftButton : button == 2 ? Qt::MiddleButton : Qt::RightButton;
  return buttons_.load() & qtButton;
}

void QtDesktop::pumpMessages() { QCoreApplication::processEvents(); }

int QtDesktop::waitForClick(int& x, int& y) {
  QWidget* target = currentGraphicsWidget();
  if (!target) return 0;
  // Directs the keyboard to the target, so that Escape arrives and a later loss of focus can end
  // the wait.
  target->setFocus();
  ClickWait wait(target, [this](QEvent* event) { trackInput(event); });
  if (wait.run() != 1) return 0;
  // The outputs are written only after a click; on the paths that return 0 they keep their values.
  x = static_cast<std::int16_t>(wait.point.x());
  y = static_cast<std::int16_t>(wait.point.y());
  return 1;
}

void QtDesktop::minimiseMainWindow() { mainWindow_->showMinimized(); }

bool QtDesktop::eventFilter(QObject* watched, QEvent* event) {
  trackInput(event);
  return QObject::eventFilter(watched, event);
}

void QtDesktop::trackInput(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Auto-repeat can send release and press pairs, which would make a held key seem to go up
      // for a moment.
      if (key->isAutoRepeat()) break;
      const unsigned bit = keyBit(key->key());
      if (event->type() == QEvent::KeyPress)
        keys_.fetch_or(bit);
      else
        keys_.fetch_and(~bit);
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      // buttons() is the set still held after this event, so one store serves both presses and
      // releases: with left and right held, releasing the left leaves just the right.
      buttons_.store(static_cast<QMouseEvent*>(event)->buttons().toInt());
      break;
    case QEvent::ApplicationDeactivate:
      // Releases while another program has the input never reach this one.
      keys_.store(0);
      buttons_.store(0);
      break;
    default: break;
  }
}

// The main window owns the desktop as its parent, so it is not deleted here.
void ouInstallQtDesktop(QWidget* mainWindow) { installedDesktop = new QtDesktop(mainWindow); }

QWidget* ouQtMainWindow() { return installedDesktop ? installedDesktop->mainWindow() : nullptr; }
