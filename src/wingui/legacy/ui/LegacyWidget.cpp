#include "wingui/legacy/ui/LegacyWidget.h"

#include <QEvent>
#include <QFontDatabase>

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

void wnControlEntered() { userInterface().setStatusBarPrompt({}); }

bool wnIsBusy() { return ouIsBusy() != 0; }

QFont wnFixedControlFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPixelSize(12);
  font.setWeight(QFont::Light);
  // The style hint keeps the font fixed where the system's fixed font is matched by family name
  // alone to a face the font database does not flag as fixed.
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}
