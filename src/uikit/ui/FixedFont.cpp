#include "uikit/ui/FixedFont.h"

#include <QFontDatabase>
#include <QWidget>

void FixedFontSwitch::Set(QWidget* control, bool on) {
  if (on == m_on) return;
  m_on = on;
  if (!on) {
    control->setFont(m_savedFont);
    return;
  }
  m_savedFont = control->font();
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPixelSize(12);
  fixed.setWeight(QFont::Light);
  control->setFont(fixed);
}
