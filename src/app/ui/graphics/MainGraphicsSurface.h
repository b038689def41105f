#pragma once
// The drawing surface of the main graphics window (window 0). Besides the layer events of every
// graphics window it moves the view itself: the wheel zooms at the cursor, F2, F3 and F4 held make
// a left drag pan, zoom or turn the view, and the middle button always pans. The palette's Pan, Zoom
// and Rotate tools take their presses through the tool dispatch, as every other tool does. Files
// dropped on it are opened one after another.
#include <QPoint>

#include <functional>

#include "app/ui/graphics/GraphicsWindow.h"
#include "core/view/ViewDrag.h"

class CMainGraphicsSurface final : public CGraphicsWindow {
 public:
  explicit CMainGraphicsSurface(QWidget* parent);
  // Hands a press (Windows-style mouse flags) at the window point to the current tool, with this
  // window current; nothing while the program is busy.
  void runToolEvent(int flags, QPoint at);
  // A context-menu request that no right press handed to the tool before: a click without a drag.
  void runToolContextMenuClick(int flags, QPoint at);

 protected:
  bool IsRefreshPaused() override;
  int HandleDroppedFiles() override;

  bool event(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The drag a press starts by the view keys and the buttons; None hands the press on.
  ViewDragKind dragFor(const QMouseEvent& event) const;
  // A press of the view tools (the left button, and the right one for Zoom) goes to the dispatch.
  bool runViewTool(const QMouseEvent& event);
  // Runs a view change with this window current and draws the scene at once.
  void changeView(const std::function<void()>& change);
  void showViewCursor();

  ViewDrag drag_;
  int viewKey_ = 0;  // the view key held (Qt key), 0 for none
  bool swallowContextMenu_ = false;
};
