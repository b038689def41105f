/*
 * Builds a tab page for each source/sink kind over one shared data object, which supplies the
 * selected ids, the period count and the times. Boundary condition access begins in the
 * constructor and ends in the destructor.
 */
#include "models/modflow/packages/ui/CDlgMFSourceSinks.h"

#include <QVBoxLayout>

#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/packages/ui/CDlgMFSourceSinksTab.h"
#include "models/modflow/simulation/Simulation.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TabDialogZELT.h"

CDlgMFSourceSinks::CDlgMFSourceSinks(const std::vector<gridcellrec*>& cells, QWidget* parent)
    : CDialogZELT(286, parent), m_data(cells) {
  setWindowTitle("MODFLOW Source/Sink");
  EMfModelData* data = mfModelData().get();
  if (data) data->BeginBcAccess();
  // Without a simulation the pages take the steady layout.
  const bool transient = mfSimulation() && mfSimulation()->steadyState == 0;
  m_tabs = new CTabDialogZELT(m_data.FirstPageWithEntries(), this);
  setKitControlId(m_tabs, IDC_TABS);
  bool dates = false;
  const std::vector<double> times = m_data.PeriodTimes(&dates);
  for (int k = 0; k < kSourceSinkPages; ++k) {
    // Each page receives a pointer into m_data and edits its entries there, which is why
    // ApplyToModel needs no collecting step.
    m_pages[k] = new CDlgMFSourceSinksTab(&m_data.Page(k), m_data.SelectedIds(), m_data.NumPeriods(), times, transient,
                                          dates);
    m_tabs->AddItem(m_pages[k]);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
  resize(720, 420);
}

CDlgMFSourceSinks::~CDlgMFSourceSinks() {
  // Balances the BeginBcAccess of the constructor.
  if (EMfModelData* data = mfModelData().get()) data->EndBcAccess();
}

bool CDlgMFSourceSinks::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_tabs->Attach();
  return true;
}
