/*
 * Keeps a page's value tables in a list of ids and uses it to find a table or to route a grid's
 * notices. Derived pages add their tables and radio buttons while being built, and fill them
 * later. The helpers at the end work on the rows a table has at that moment, so they must follow
 * its Fill.
 */
#include "models/mt3d/ui/Seam3dTablePage.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "models/mt3d/ui/SheetCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// In the order of the options 0, 1, 2.
constexpr int kDeathRadios[] = {15, 12, 13};

}  // namespace

Seam3dTablePage::Seam3dTablePage(int templateId, const std::string& title) : CPropertyPageZELT(templateId) {
  SetPageTitle(title);
}

Seam3dValueTable& Seam3dTablePage::AddTable(int id, const char* caption, QBoxLayout* layout) {
  auto* group = new QGroupBox(caption, this);
  auto* inner = new QVBoxLayout(group);
  auto* grid = new CSpreadSheetZELT(this);
  setKitControlId(grid, id);
  inner->addWidget(grid);
  layout->addWidget(group, 1);
  // Each table is held by pointer, so the reference returned here stays valid when m_tables grows.
  m_tables.push_back({id, std::make_unique<Seam3dValueTable>(grid)});
  return *m_tables.back().table;
}

Seam3dValueTable* Seam3dTablePage::Table(int id) const {
  for (const Entry& e : m_tables)
    if (e.id == id) return e.table.get();
  return nullptr;
}

int Seam3dTablePage::OnGridNotify(QWidget* grid, int code, int row, int column) {
  for (const Entry& e : m_tables) {
    // The sender is matched by its widget; a notice from a grid that is not in the list is
    // ignored.
    if (e.table->Grid() != grid) continue;
    if (code == GRID_CELL_CHANGED)
      OnButton(e.id, row);
    else
      e.table->OnNotify(code, row, column);
  }
  return 0;
}

void Seam3dTablePage::AddDeathOptionRadios(QBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  for (auto [id, text] : {std::pair{15, "Calculated by model"}, {12, "No death"}, {13, "Constant"}}) {
    auto* radio = new CRadioButtonZELT(text, id, this);
    row->addWidget(radio);
  }
  layout->addLayout(row);
}

void Seam3dTablePage::SetDeathOption(int option) {
  // Option i belongs to the radio button kDeathRadios[i], so option 1 checks button 12. A value
  // outside 0 to 2 checks none.
  for (int i = 0; i < 3; ++i)
    if (auto* radio = qobject_cast<QAbstractButton*>(kitDialogItem(this, kDeathRadios[i]))) radio->setChecked(i == option);
}

int Seam3dTablePage::DeathOption() const {
  for (int i = 0; i < 3; ++i)
    if (auto* radio = qobject_cast<QAbstractButton*>(kitDialogItem(const_cast<Seam3dTablePage*>(this), kDeathRadios[i]));
        radio && radio->isChecked())
      return i;
  // With no button checked, the answer is the same as for "Calculated by model".
  return 0;
}

void mtiEnableDeathRateCells(Seam3dValueTable& table, bool constant) {
  // Row 0 is the title row, so value cells start at row 1.
  for (int r = 1; r <= table.Rows(); ++r) mtiSetSheetCellEnabled(table.Grid(), r, 1, constant);
  table.Grid()->Refresh();
}

void mtiSetEditButtons(Seam3dValueTable& table, int column) {
  for (int r = 1; r <= table.Rows(); ++r) mtiSetSheetButton(table.Grid(), r, column, "Edit...");
  table.Grid()->Refresh();
}
