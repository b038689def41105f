/*
 * Wraps a tool bar in a widget that a dialog can lay out and address by id. Loading fills the bar,
 * optionally makes its buttons exclusive and fits the widget to them; a triggered action then goes
 * to the parent widget as a notice.
 */
#include "uikit/ui/DialogToolBar.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>

#include "uikit/ui/KitControl.h"
#include "uikit/ui/KitNotices.h"

CDialogToolBar::CDialogToolBar(int id, QWidget* parent) : QWidget(parent), m_toolBar(new CToolBarInDialog(this)) {
  setKitControlId(this, id);
  m_toolBar->setContentsMargins(0, 0, 0, 0);
  // The control's size follows its buttons wherever a layout places it.
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_toolBar);
  connect(m_toolBar, &QToolBar::actionTriggered, this, [this](QAction* action) { ReportCommand(action); });
}

// The index runs over all actions, separators included, as it does in SetCheckedButton.
int CDialogToolBar::GetCheckedButton() const {
  const QList<QAction*> buttons = m_toolBar->actions();
  for (int i = 0; i < buttons.size(); ++i)
    if (buttons[i]->isChecked()) return i;
  return -1;
}

int CDialogToolBar::SetCheckedButton(int index) {
  const QList<QAction*> buttons = m_toolBar->actions();
  for (int i = 0; i < buttons.size(); ++i) {
    // A button that is not checkable cannot show as checked, so this comes first.
    if (i == index) buttons[i]->setCheckable(true);
    buttons[i]->setChecked(i == index);
  }
  return static_cast<int>(buttons.size());
}

bool CDialogToolBar::LoadToolBar(int resourceId, bool checkGroup, int checkedIndex) {
  hide();
  const bool loaded = m_toolBar->LoadToolBar(resourceId);
  // Must come before the new group is made, as it deletes every group under the bar.
  qDeleteAll(m_toolBar->findChildren<QActionGroup*>());  // the group of the buttons loaded before
  if (loaded && checkGroup) {
    auto* group = new QActionGroup(m_toolBar);
    for (QAction* action : m_toolBar->actions()) {
      // Separators stay out of the group but keep their index: after a button and a separator, the
      // next button is 2.
      if (action->isSeparator()) continue;
      action->setCheckable(true);
      group->addAction(action);
    }
  }
  m_toolBar->adjustSize();
  resize(m_toolBar->sizeHint());
  if (loaded && checkGroup) SetCheckedButton(checkedIndex);
  show();
  return loaded;
}

void CDialogToolBar::ReportCommand(QAction* action) {
  // The command id is read from the action's data; data that holds no number gives 0.
  sendKitNotice(parentWidget(), KIT_TOOLBAR_COMMAND, this, action->data().toInt());
}
