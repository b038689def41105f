#include "wingui/legacy/ui/LegacyWidget.h"

#include <QEvent>

#include "platform/BusyState.h"
#include "platform/UserInterface.h"

bool wnIsUserInput(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

void wnControlEntered() { userInterface().clearStatusBarMessage(); }

bool wnIsBusy() { return ouIsBusy() != 0; }
