#pragma once
// The kit's list box: reports hovering to the dialog and can show its items in the small
// fixed-pitch font (switched back when the list goes).
#include <QListWidget>

#include "uikit/ui/FixedFont.h"

class CListBoxZELT : public QListWidget {
 public:
  CListBoxZELT(int id, QWidget* parent);
  void SetFixedFont(bool on) { m_fixedFont.Set(this, on); }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  FixedFontSwitch m_fixedFont;
};
