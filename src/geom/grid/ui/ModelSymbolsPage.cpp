/*
 * Adds two buttons that set or clear the page's check boxes together. AddCheckButtons stores the
 * ids to act on, and checkAll looks the boxes up at each click.
 */
#include "geom/grid/ui/ModelSymbolsPage.h"

#include <QHBoxLayout>
#include <algorithm>

#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/KitControl.h"

CDlgModelSymbolsPage::CDlgModelSymbolsPage(int templateId, const char* caption, QWidget* parent, int moduleKind)
    : CDlgDispOptsMeshPage(templateId, caption, moduleKind, parent) {}

void CDlgModelSymbolsPage::AddCheckButtons(std::vector<int> checkIds) {
  m_checkIds = std::move(checkIds);
  auto* row = new QHBoxLayout;
  auto* all = new CButtonZELT("Check All", IDC_CHECK_ALL, this);
  auto* none = new CButtonZELT("Check None", IDC_CHECK_NONE, this);
  row->addWidget(all);
  row->addWidget(none);
  AddLayoutRow(row);
  // The stretch closes the layout, so rows belong before this call.
  m_layout->addStretch();
  connect(all, &QAbstractButton::clicked, this, [this] { checkAll(true); });
  connect(none, &QAbstractButton::clicked, this, [this] { checkAll(false); });
}

void CDlgModelSymbolsPage::checkAll(bool on) {
  for (CToggleBoxZELT* box : findChildren<CToggleBoxZELT*>())
    if (m_checkIds.empty() || std::find(m_checkIds.begin(), m_checkIds.end(), kitControlId(box)) != m_checkIds.end())
      box->setChecked(on);
}
