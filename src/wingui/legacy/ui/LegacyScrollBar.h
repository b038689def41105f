#pragma once
// The scroll bar of legacy dialogs: positions 0..65535, each arrow, page, drag and release reported
// to the dialog's scroll handling, which moves the bound value and puts the thumb where it belongs.
#include <QScrollBar>

#include "wingui/legacy/ui/LegacyWidget.h"

class LegacyDialogWindow;

class LegacyScrollBar : public LegacyWidget<QScrollBar> {
 public:
  LegacyScrollBar(LegacyDialogWindow* dialog, int item, bool vertical, bool groupStart = true);
  ~LegacyScrollBar() override;
  LegacyClass controlClass() const override { return LegacyClass::ScrollBar; }
  int nextInGroup() const override;
  int thumb() const override { return value(); }
  void setThumb(int position) override { setValue(position); }
  bool vertical() const override { return orientation() == Qt::Vertical; }
  void setLabelText(const std::string& text) override;

 protected:
  // Every release ends the scroll, as an arrow, page or drag may have moved the value.
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void scrolled(int action);

  LegacyDialogWindow* m_dialog;
  int m_number, m_item;  // the number outlives the dialog's part of the parent being destroyed
};
