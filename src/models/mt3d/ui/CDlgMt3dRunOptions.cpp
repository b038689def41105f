/*
 * Lets the user pick the MODFLOW solution for a transport run and stores the choice as an option
 * code with an item path. The code is the index of the checked radio button: 0 for the current
 * solution, 1 for a single solution, 2 for a set. Each combo box is filled in the same order as
 * its item list, so a combo index leads straight back to the tree item. Opening the dialog
 * corrects codes that can't be honoured, and OK writes the shared options record.
 */
#include "models/mt3d/ui/CDlgMt3dRunOptions.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/project/ProjectState.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeServices.h"
#include "models/mt3d/files/TransportRunSolution.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_RUN_OPTIONS = 3410,
  IDC_CURRENT = 9,
  IDC_SINGLE = 2090,
  IDC_BATCH = 2091,
  IDC_SOLUTIONS = 2361,
  IDC_SETS = 2362
};

// Gives the position of the item, or 0 when it is null or not in the list, so the combo falls back
// to its first entry. In a list A, B, C, item C gives 2 and an unlisted item gives 0. Callers
// handle an empty list themselves.
int indexOf(const std::vector<ETreeItem*>& items, const ETreeItem* item) {
  const auto found = std::find(items.begin(), items.end(), item);
  return item && found != items.end() ? static_cast<int>(found - items.begin()) : 0;
}

}  // namespace

CDlgMt3dRunOptions::CDlgMt3dRunOptions(QWidget* parent)
    : CDialogZELT(IDD_RUN_OPTIONS, parent),
      m_radios{new QRadioButton("Use current MODFLOW solution/solution set.", this),
               new QRadioButton("Single run with selected MODFLOW solution.", this),
               new QRadioButton("Batch run with selected MODFLOW solution set.", this)},
      m_solutionCombo(new QComboBox(this)),
      m_setCombo(new QComboBox(this)) {
  setWindowTitle("Run Options");
  const int ids[] = {IDC_CURRENT, IDC_SINGLE, IDC_BATCH};
  for (int n = 0; n < 3; ++n) {
    setKitControlId(m_radios[n], ids[n]);
    connect(m_radios[n], &QRadioButton::clicked, this, [this] { enableCombos(); });
  }
  setKitControlId(m_solutionCombo, IDC_SOLUTIONS);
  setKitControlId(m_setCombo, IDC_SETS);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_radios[0]);
  layout->addWidget(m_radios[1]);
  layout->addWidget(m_solutionCombo);
  layout->addWidget(m_radios[2]);
  layout->addWidget(m_setCombo);
  layout->addLayout(kitHelpOkCancelRow(this));
}

// Also returns 0 when no button is checked, which means the current solution.
int CDlgMt3dRunOptions::radioValue() const {
  for (int n = 0; n < 3; ++n)
    if (m_radios[n]->isChecked()) return n;
  return 0;
}

void CDlgMt3dRunOptions::enableCombos() {
  const int value = radioValue();
  m_solutionCombo->setEnabled(value == 1);
  m_setCombo->setEnabled(value == 2);
}

bool CDlgMt3dRunOptions::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // The lists must stay unchanged while the dialog is open, since OnOK uses the combo indexes to
  // look items up in them.
  mtListRunChoices(m_solutions, m_sets);
  m_solutionCombo->clear();
  m_setCombo->clear();
  for (ETreeItem* solution : m_solutions) m_solutionCombo->addItem(QString::fromStdString(solution->GetName()));
  for (ETreeItem* set : m_sets) m_setCombo->addItem(QString::fromStdString(set->GetName()));
  int code = mtRunOptions().option;
  // A stored code outside 0 to 2 would index past the radio array below.
  if (code < 0 || code > 2) code = 0;
  const ETreeItem* chosen = code == 0 ? nullptr : mtGetRunSolution();
  // An empty list selects nothing (-1). The stored item is looked up only in the combo its code
  // belongs to; the other combo starts at its first entry.
  m_solutionCombo->setCurrentIndex(m_solutions.empty() ? -1 : code == 1 ? indexOf(m_solutions, chosen) : 0);
  m_setCombo->setCurrentIndex(m_sets.empty() ? -1 : code == 2 ? indexOf(m_sets, chosen) : 0);
  m_radios[1]->setEnabled(!m_solutions.empty());
  // A stored choice whose list is now empty falls back to the current solution, so a disabled
  // button is never the checked one.
  if (m_solutions.empty() && code == 1) code = 0;
  m_radios[2]->setEnabled(!m_sets.empty());
  if (m_sets.empty() && code == 2) code = 0;
  m_radios[code]->setChecked(true);
  // Called explicitly because setChecked does not emit clicked, the signal that otherwise triggers
  // it.
  enableCombos();
  return result;
}

void CDlgMt3dRunOptions::OnOK() {
  mtrunoptionsrec& options = mtRunOptions();
  options.option = radioValue();
  // Remains the stored path for option 0, and also when the selection turns out to be invalid.
  options.solution = "Undefined";
  // For option 0 this picks the set list, but the test below keeps it from being used.
  const std::vector<ETreeItem*>& items = options.option == 1 ? m_solutions : m_sets;
  const int selected = options.option == 1 ? m_solutionCombo->currentIndex() : m_setCombo->currentIndex();
  if (options.option != 0) {
    if (selected >= 0 && selected < static_cast<int>(items.size()))
      options.solution = ptGetItemNamePath(items[static_cast<std::size_t>(selected)]);
    else
      options.option = 0;
  }
  CDialogZELT::OnOK();
}

void mtEditRunOptions() {
  CDlgMt3dRunOptions dialog(QApplication::activeWindow());
  // OnOK has already written the options by now; only the modified flag is left to set.
  if (dialog.DoModal() == 1) setProjectModifiedFlags(PM_DATA, 1);
}
