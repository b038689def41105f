#pragma once
// A kit dialog shown as a child page inside another dialog: it never remembers its place, and
// Return reaches the page itself instead of pressing a default button.
#include "uikit/ui/DialogZELT.h"

class CControlPageZELT : public CDialogZELT {
 public:
  explicit CControlPageZELT(int templateId = -1, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};
