#include "geom/grid/ui/ModelSymbolsPage.h"

#include <QHBoxLayout>

#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"

CDlgModelSymbolsPage::CDlgModelSymbolsPage(int templateId, const char* caption, QWidget* parent, int moduleKind)
    : CDlgDispOptsMeshPage(templateId, caption, moduleKind, parent) {}

void CDlgModelSymbolsPage::AddCheckButtons() {
  auto* row = new QHBoxLayout;
  auto* all = new CButtonZELT("Check All", IDC_CHECK_ALL, this);
  auto* none = new CButtonZELT("Check None", IDC_CHECK_NONE, this);
  row->addWidget(all);
  row->addWidget(none);
  AddLayoutRow(row);
  m_layout->addStretch();
  connect(all, &QAbstractButton::clicked, this, [this] { checkAll(true); });
  connect(none, &QAbstractButton::clicked, this, [this] { checkAll(false); });
}

void CDlgModelSymbolsPage::checkAll(bool on) {
  for (CToggleBoxZELT* box : findChildren<CToggleBoxZELT*>()) box->setChecked(on);
}
