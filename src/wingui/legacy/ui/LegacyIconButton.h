#pragma once
// The icon button of legacy dialogs ("IconButtonCls"): a button face with a picture whose key
// colour shows the face. A plain button is pressed while the mouse is held over it and makes its
// event on a release inside; a latching one, or one without a picture, makes its event on the press.
#include <QWidget>

#include "wingui/legacy/ControlLooks.h"
#include "wingui/legacy/ui/LegacyWidget.h"

class LegacyDialogWindow;

class LegacyIconButton : public LegacyWidget<QWidget> {
 public:
  static constexpr const char* kWindowClass = "IconButtonCls";
  LegacyIconButton(LegacyDialogWindow* dialog, int item, bool groupStart = true);
  ~LegacyIconButton() override;
  LegacyClass controlClass() const override { return LegacyClass::IconButton; }
  int nextInGroup() const override;
  void redraw() override { update(); }
  int look() const override { return m_state.look(); }
  void setLook(int look) override {
    m_state.setLook(look);
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  LegacyDialogWindow* m_dialog;
  int m_number, m_item;  // the number outlives the dialog's part of the parent being destroyed
  IconButtonState m_state;
};
