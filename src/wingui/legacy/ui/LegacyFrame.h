#pragma once
// The frame rectangle of custom dialogs: an etched one-pixel outline that groups other controls.
#include <QFrame>

#include "wingui/legacy/ui/LegacyWidget.h"

class LegacyDialogWindow;

class LegacyFrame : public LegacyWidget<QFrame> {
 public:
  LegacyFrame(LegacyDialogWindow* dialog, int item);
  ~LegacyFrame() override;
  LegacyClass controlClass() const override { return LegacyClass::Frame; }
  int nextInGroup() const override { return m_item; }

 private:
  int m_number, m_item;
};
