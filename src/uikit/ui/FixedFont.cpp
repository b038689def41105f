#include "uikit/ui/FixedFont.h"

#include <QWidget>

#include "wingui/legacy/ui/LegacyWidget.h"

void FixedFontSwitch::Set(QWidget* control, bool on) {
  if (on == m_on) return;
  m_on = on;
  if (!on) {
    control->setFont(m_savedFont);
    return;
  }
  m_savedFont = control->font();
  // The legacy dialogs' fixed font, so that kit controls stay fixed-pitch wherever theirs does.
  control->setFont(wnFixedControlFont());
}
