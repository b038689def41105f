#include "platform/ui/BusyInputGate.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <typeinfo>

#include "platform/BusyState.h"

namespace {

// Often enough that a click on a menu title opens its menu without a felt delay.
constexpr qint64 kPassIntervalMs = 50;

bool isInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
    case QEvent::Close:
      return true;
    default: return false;
  }
}

// The menu bar, a widget on it, or a menu (a pop-up window of its own).
bool belongsToMenus(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return false;
  if (qobject_cast<QMenu*>(widget->window())) return true;
  for (; widget; widget = widget->parentWidget())
    if (qobject_cast<QMenuBar*>(widget)) return true;
  return false;
}

// An event the program posted for itself that can be posted again as it is: a copy of the same class.
bool isOwnWork(QEvent* event, std::unique_ptr<QEvent>& copy) {
  if (event->type() < QEvent::User || event->type() > QEvent::MaxUser) return false;
  copy.reset(event->clone());
  return typeid(*copy) == typeid(*event);
}

}  // namespace

BusyInputGate::BusyInputGate() { qApp->installEventFilter(this); }

BusyInputGate::~BusyInputGate() { qApp->removeEventFilter(this); }

void BusyInputGate::answer() {
  if (passing_ || !ouIsBusy()) return;
  if (sinceLastPass_.isValid() && sinceLastPass_.elapsed() < kPassIntervalMs) return;
  passing_ = true;
  // Called from within the delivery of a posted event (a redraw building its lists), the event loop
  // would deliver none of the events already posted until a new one wakes it.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
  QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers | QEventLoop::ExcludeSocketNotifiers);
  passing_ = false;
  postHeldWork();
  sinceLastPass_.start();
}

void BusyInputGate::postHeldWork() {
  auto held = std::move(held_);
  held_.clear();
  for (auto& [receiver, event] : held)
    if (receiver) QCoreApplication::postEvent(receiver, event.release());
}

bool BusyInputGate::eventFilter(QObject* watched, QEvent* event) {
  if (!passing_ || belongsToMenus(watched)) return QObject::eventFilter(watched, event);
  if (isInput(event->type())) return true;
  std::unique_ptr<QEvent> copy;
  if (isOwnWork(event, copy)) {
    held_.emplace_back(watched, std::move(copy));
    return true;
  }
  return QObject::eventFilter(watched, event);
}
