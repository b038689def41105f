/*
 * Lets the user assign three scalar datasets to X, Y and Z and passes them, in component order, to
 * fnConvertScalarsToVector. The assignment lives in m_rows, not in the radio buttons: a click
 * changes m_rows through Choose, and ShowRows then sets the buttons from it. OnOK turns the
 * assignment round, from component to row, and keeps the converted dataset in m_result.
 * fnCreateVectorDataSet opens the dialog only for exactly three scalars.
 */
#include "data/tools/ui/DlgScalarFuncsToVecFunc.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "uikit/ui/DialogButtons.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeItem.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/KitControl.h"

namespace {
enum { IDD_SCALAR_TO_VECTOR = 4562, IDC_NEW_NAME = 125 };
constexpr int kNameIds[3] = {3162, 3163, 3164};
// Indexed by row, then by component, like m_buttons.
constexpr int kButtonIds[3][3] = {{3143, 3144, 3145}, {3155, 3156, 3157}, {3158, 3159, 3160}};
constexpr const char* kComponents[3] = {"X", "Y", "Z"};
}  // namespace

CDlgScalarFuncsToVecFunc::CDlgScalarFuncsToVecFunc(const std::vector<ETreeItem*>& items, QWidget* parent)
    : CDialogZELT(IDD_SCALAR_TO_VECTOR, parent), m_items(items), m_name(new QLineEdit(this)) {
  setWindowTitle("Create a Vector Data Set");
  setKitControlId(m_name, IDC_NEW_NAME);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("New data set name:", this), 0, 0);
  grid->addWidget(m_name, 0, 1, 1, 4);
  grid->addWidget(new QLabel("Scalar data set:", this), 1, 1);
  grid->addWidget(new QLabel("Direction:", this), 1, 2, 1, 3);
  for (int row = 0; row < 3; ++row) {
    auto* name = new QLineEdit(this);
    name->setReadOnly(true);
    setKitControlId(name, kNameIds[row]);
    // A missing or null item leaves its name field blank, so the dialog can be built with fewer
    // than three items.
    if (row < static_cast<int>(m_items.size()) && m_items[row]) name->setText(QString::fromStdString(m_items[row]->GetName()));
    grid->addWidget(name, row + 2, 1);
    // Each row is its own exclusive group; the rows are kept a permutation by ShowRows.
    auto* group = new QButtonGroup(this);
    for (int c = 0; c < 3; ++c) {
      m_buttons[row][c] = new QRadioButton(kComponents[c], this);
      setKitControlId(m_buttons[row][c], kButtonIds[row][c]);
      group->addButton(m_buttons[row][c]);
      grid->addWidget(m_buttons[row][c], row + 2, c + 2);
      // The clicked signal comes from the user only, not from setChecked, so ShowRows can set
      // buttons without calling Choose again. All rows are refreshed because a choice in one row
      // can change another.
      connect(m_buttons[row][c], &QRadioButton::clicked, this, [this, row, c] {
        m_rows.Choose(row, c);
        ShowRows();
      });
    }
  }
  auto* buttons = kitOkCancelRow(this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  ShowRows();
}

void CDlgScalarFuncsToVecFunc::ShowRows() {
  // Checking one button per row is enough; the row's exclusive group unchecks the other two.
  for (int row = 0; row < 3; ++row) m_buttons[row][m_rows.ComponentOf(row)]->setChecked(true);
}

void CDlgScalarFuncsToVecFunc::OnOK() {
  std::vector<ETreeItem*> xyz;
  for (int c = 0; c < 3; ++c) {
    // If rows 0, 1 and 2 are set to Y, Z and X, RowOf gives 2, 0 and 1, so xyz holds items 2, 0
    // and 1. A row without an item passes null.
    const int row = m_rows.RowOf(c);
    xyz.push_back(row < static_cast<int>(m_items.size()) ? m_items[row] : nullptr);
  }
  // The conversion reports its own refusals; the dialog closes either way.
  m_result = fnConvertScalarsToVector(xyz, m_name->text().toStdString());
  const DataSetItemServices& services = fnGetDataSetItemServices();
  if (services.setProjectModified) services.setProjectModified();
  if (services.requestRedraw) services.requestRedraw();
  CDialogZELT::OnOK();
}

void fnCreateVectorDataSet(const std::vector<ETreeItem*>& selection) {
  const std::vector<ETreeItem*> scalars = fnSelectedScalarItems(selection);
  // What counts is the list fnSelectedScalarItems returns, not the size of the selection.
  if (scalars.size() != 3) {
    // The conversion refuses such a selection with its message, creating nothing.
    fnConvertScalarsToVector(scalars, std::string());
    return;
  }
  CDlgScalarFuncsToVecFunc dialog(scalars);
  dialog.DoModal();
}
