#pragma once
// A legacy dialog: a modeless Qt dialog whose controls are known by item id. Their commands go
// through the dialog command handling, so bound variables hold what the user committed; closing the
// window asks the application thread for Cancel instead of hiding it.
#include <QDialog>
#include <vector>

#include "wingui/legacy/CustomControls.h"
#include "wingui/legacy/LegacyDialog.h"
#include "wingui/windows/ui/QtLegacyWindow.h"

class LegacyDialogWindow : public QDialog, public QtLegacyWindow, public CustomControlHost {
 public:
  explicit LegacyDialogWindow(int number, QWidget* parent = nullptr);
  ~LegacyDialogWindow() override;

  int number() const { return m_number; }
  // Controls register themselves in tab order; a group start opens a new dialog group.
  void addItem(int item, bool groupStart);
  int nextInGroup(int item) const { return wnNextGroupItem(m_items, item); }

  void show() override;
  void activate() override;
  void postRedrawMessage(int number) override;
  void validate() override {}
  void destroy() override;
  // Controls without a cursor of their own (canvases) show the dialog's.
  void showCursor(int cursorNumber) override;

  // Custom dialogs make their controls here, placed in the client area.
  int clientWidth() const override { return width(); }
  int clientHeight() const override { return height(); }
  bool createCustomControl(const CustomControl& control) override;

 protected:
  QWidget* frameWidget() const override { return const_cast<LegacyDialogWindow*>(this); }
  QWidget* clientWidget() const override { return const_cast<LegacyDialogWindow*>(this); }
  // After the dialog painted, the program may draw over it (the record's paint callback).
  void paintEvent(QPaintEvent* event) override;
  // Files dropped on a dialog that accepts them become its dropped-files event.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // The dialog look is applied as the dialog is first polished, when its controls are all there.
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Enter in any control that does not take it itself: the dialog's Enter event.
  void keyPressEvent(QKeyEvent* event) override;
  // Escape: one Cancel event, the window stays until the application thread closes it.
  void reject() override;
  // A shaded edit takes no input, so its release comes here: the click releases it.
  void mouseReleaseEvent(QMouseEvent* event) override;
  // A move over the dialog clears the status-bar text, as coming onto one of its controls does.
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  int m_number;
  std::vector<DialogItem> m_items;
};
