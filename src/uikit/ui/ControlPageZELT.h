#pragma once
// A kit dialog shown as a child page inside another dialog: it never remembers its place, and
// Return reaches the page itself instead of pressing a default button.
#include "uikit/ui/DialogZELT.h"

class CControlPageZELT : public CDialogZELT {
 public:
  explicit CControlPageZELT(int templateId = -1, QWidget* parent = nullptr);
};

// Return pressed inside the page stays there: it presses neither a push button of the page that has
// the focus nor the default button of the dialog around the page; the field with the focus still
// takes what was typed, and Space still presses a focused button. The kit's control pages keep it so;
// pages of another base call it when they are made.
void dlgKeepReturnInPage(QWidget* page);
