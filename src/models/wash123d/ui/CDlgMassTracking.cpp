/*
 * Edits the particle tracking settings of three components in one modal dialog with three
 * identical groups. The index g links everything: it selects the title, the control ids, the
 * record in tracks and the flag in m_on, always in the order 3D transport, 2D flow, 1D flow.
 * wsDoMassTracking fills the dialog in that order and must read tracks back in the same order.
 */
#include "models/wash123d/ui/CDlgMassTracking.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/femwater/ui/FemwaterDialogRows.h"
#include "models/wash123d/WashSimulation.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"

CDlgMassTracking::CDlgMassTracking(const EWsMassTracking& transport3D, const EWsMassTracking& flow2D,
                                   const EWsMassTracking& flow1D, bool on3D, bool on2D, bool on1D, QWidget* parent)
    : CDialogZELT(IDD, parent), tracks{transport3D, flow2D, flow1D}, m_on{on3D, on2D, on1D} {
  setWindowTitle("WASH123D Mass Tracking");
  auto* layout = new QVBoxLayout(this);
  const char* titles[3] = {"3D Transport", "2D Flow", "1D Flow"};
  for (int g = 0; g < 3; ++g) {
    // Each group takes three consecutive ids: 1001 to 1003 for 3D transport, 1004 to 1006 for 2D
    // flow and 1007 to 1009 for 1D flow.
    const int id = IDC_FIRST + g * IDS_PER_GROUP;
    auto* box = new QGroupBox(titles[g], this);
    layout->addWidget(box);
    auto* grid = new QGridLayout(box);
    fwAddIntRow(grid, this, "Number of grids for subelement tracking:", id);
    auto* average = new CRadioButtonZELT("Average velocity of starting and ending points", id + 1, this);
    auto* start = new CRadioButtonZELT("Velocity of the starting point", id + 2, this);
    fwPairRadios(this, average, start);
    grid->addWidget(average, 1, 0, 1, 2);
    grid->addWidget(start, 2, 0, 1, 2);
  }
  layout->addLayout(kitHelpOkCancelRow(this));
}

// Enables or greys all three controls of a group together, according to its component's flag.
bool CDlgMassTracking::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  for (int g = 0; g < 3; ++g)
    for (int k = 0; k < IDS_PER_GROUP; ++k) dlgEnableItem(this, IDC_FIRST + g * IDS_PER_GROUP + k, m_on[g]);
  return result;
}

// Disabled groups are exchanged too, so their controls show the stored values and hand them back.
void CDlgMassTracking::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  for (int g = 0; g < 3; ++g) {
    const int id = IDC_FIRST + g * IDS_PER_GROUP;
    dlgDDXInt(dx, id, tracks[g].trackingGrids);
    fwDDXRadioPair(dx, id + 1, id + 2, tracks[g].velocityChoice);
  }
}

bool wsDoMassTracking() {
  if (!wsSimulation) return false;
  EWsSimulation& s = *wsSimulation;
  CDlgMassTracking dialog(s.track3DTransport, s.track2DFlow, s.track1DFlow, s.model3DTransport, s.model2DFlow,
                          s.model1DFlow);
  // Any result other than 1 drops the dialog's copies and leaves the simulation and its modified
  // flags alone.
  if (dialog.DoModal() != 1) return false;
  s.track3DTransport = dialog.tracks[0];
  s.track2DFlow = dialog.tracks[1];
  s.track1DFlow = dialog.tracks[2];
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}
