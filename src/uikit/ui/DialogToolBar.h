#pragma once
// A tool bar placed in a dialog like any other control: it grows a flat tool bar from a tool-bar
// resource, takes the size of its buttons, and reports each button's command to its dialog
// (KIT_TOOLBAR_COMMAND with the command id). Disabling it disables every button.
#include <QWidget>

#include "uikit/ui/ToolBarInDialog.h"

class CDialogToolBar : public QWidget {
 public:
  CDialogToolBar(int id, QWidget* parent);

  CToolBarInDialog* GetToolBar() { return m_toolBar; }
  // Index of the first checked button, -1 when none.
  int GetCheckedButton() const;
  // Checks that button and unchecks every other; answers the number of buttons.
  int SetCheckedButton(int index);
  // Loads the resource's buttons and fits the control around them. With checkGroup the buttons
  // form a group of which one is checked at a time, starting with checkedIndex. False, leaving
  // the control as it was, when there is no such resource.
  bool LoadToolBar(int resourceId, bool checkGroup, int checkedIndex);

 private:
  void ReportCommand(QAction* action);

  CToolBarInDialog* m_toolBar;  // child of this control
};
