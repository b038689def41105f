#pragma once
// A legacy dialog shown as a child window of the frame's MDI area. Beside what every legacy dialog
// does, resizing asks for a redraw of its number, activating it makes it the modal wait window, and
// closing it asks for Cancel and then, unless the layer is closing, for the last command of the
// frame's first menu (the way out of the program), leaving the application thread to decide.
#include <QPointer>

#include "wingui/legacy/ui/LegacyDialogWindow.h"

class QMdiArea;
class QMdiSubWindow;

class LegacyMdiDialogWindow : public LegacyDialogWindow {
 public:
  LegacyMdiDialogWindow(int number, QMdiArea* area);
  ~LegacyMdiDialogWindow() override;

  QMdiSubWindow* subWindow() const { return m_subWindow; }

  void show() override;
  void activate() override;
  void destroy() override;

 protected:
  QWidget* frameWidget() const override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void activationChanged(QMdiSubWindow* active);
  // The position of the last entry of the first menu of the frame's menu bar; -1 without one.
  int lastItemOfFirstMenu() const;

  QPointer<QMdiArea> m_area;
  QPointer<QMdiSubWindow> m_subWindow;
  bool m_created = false;
};
