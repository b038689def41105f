#pragma once
// The small fixed-pitch font that kit edits and lists switch to for columns of figures, and back.
#include <QFont>

class QWidget;

class FixedFontSwitch {
 public:
  // Switches the control to the fixed font (keeping its own font) or back to its own font; asking
  // for the state it is in does nothing.
  void Set(QWidget* control, bool on);
  bool IsOn() const { return m_on; }

 private:
  bool m_on = false;
  QFont m_savedFont;
};
