#pragma once
// The geometry, title, file drops and pop-up menus of a legacy window shown by Qt widgets: one
// widget carries the frame (an MDI child's sub-window) and one is the client area; for a plain
// window both are the same widget.
#include "wingui/windows/WindowRecords.h"

class QWidget;

class QtLegacyWindow : public LegacyWindow {
 public:
  WindowRect frameRect() const override;
  WindowRect clientRect() const override;
  bool itemRect(int item, WindowRect& rect) const override;
  bool place(int x, int y, int width, int height) override;
  void setTitle(const std::string& text) override;
  void acceptDroppedFiles() override;
  int trackPopupMenu(const std::vector<std::string>& texts, int x, int y) override;

 protected:
  // Null once the widget is gone.
  virtual QWidget* frameWidget() const = 0;
  virtual QWidget* clientWidget() const = 0;
};
