#pragma once
// A tool bar of which some buttons carry a flyout: holding such a button down for half a second
// opens a small palette of alternative tools beside it; releasing the mouse over one of them puts
// that tool (picture and command) on the button for good. A plain click is an ordinary click.
#include <QBasicTimer>
#include <QPoint>
#include <memory>
#include <utility>
#include <vector>

#include "uikit/ui/ToolBarInDialog.h"

class CFOToolBar;

// The palette of a flyout: the tool under the mouse shows pressed.
class CFlyout : public CToolBarInDialog {
 public:
  // A window of its own beside the owner's window.
  explicit CFlyout(CFOToolBar* owner);
  // The mouse moved to pos (this palette's coordinates) with the owner's button still held.
  void HotTrack(const QPoint& pos);
  // The tool under the mouse, -1 when none.
  int HotButton() const { return m_nHot; }

 private:
  int m_nHot = -1;
};

class CFOToolBar : public CToolBarInDialog {
 public:
  static constexpr int kHoldMs = 500;

  explicit CFOToolBar(QWidget* parent);
  ~CFOToolBar() override;

  // The button at buttonIndex (separators counted) opens the flyout of that tool-bar resource.
  void AddFlyout(int buttonIndex, int flyoutResourceId);
  // Draws the flyout mark, a small red triangle in the bottom-right corner, on the button's picture.
  void MarkFlyoutButton(int buttonIndex);
  CFlyout* OpenFlyout() const { return m_pFlyout.get(); }

 protected:
  void actionEvent(QActionEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  void ButtonPressed(QWidget* button);
  void ButtonReleased();
  void ShowFlyout();
  void TakeHotTool();

  std::vector<std::pair<int, int>> m_flyouts;  // (command id of the button, flyout resource)
  int m_nPressed = -1;
  int m_nFlyoutResource = 0;
  std::unique_ptr<CFlyout> m_pFlyout;
  bool m_bHasFlyouts = false;
  QBasicTimer m_holdTimer;
};
