#pragma once
// A docking bar whose title strip is drawn as a small window caption: the caption colours of an
// active window while the keyboard focus is inside the bar, else those of an inactive one, with
// the bar's title and a close button that hides the bar. Docked at the top or bottom the strip
// stands upright along the bar's left edge. A floating bar has its window's own title instead.
#include <QDockWidget>
#include <QString>

class CSizingControlBarCFZELT : public QDockWidget {
 public:
  static constexpr int kCaptionThickness = 11;

  CSizingControlBarCFZELT(const QString& title, QWidget* parent);

  // On: the caption strip while docked; off: the docking bar's plain title.
  void SetCaptionMode(bool on);
  bool IsActive() const { return m_bActive; }

  // "Tahoma" when the system has it, else "Arial".
  QString m_strCaptionFont;

 private:
  void UpdateActive();
  void PlaceCaption();

  bool m_bActive = false;
  bool m_bCaption = false;
};
