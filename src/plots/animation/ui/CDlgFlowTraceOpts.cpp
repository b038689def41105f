/*
 * Runs the modal editing of the flow trace options. The function at the end loads the current
 * options, the dialog works on its own copy of them, and OK stores that copy and marks the project
 * modified. The control ids tie each edit field to its range and to its option member.
 */
#include "plots/animation/ui/CDlgFlowTraceOpts.h"

#include <QApplication>
#include <QVBoxLayout>
#include <limits>

#include "core/project/ProjectState.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/LabelledField.h"

namespace {

// Each field id is used three times: to create the edit, to set its range and to exchange its
// value. A new option needs its id in all three places.
enum {
  IDD_FLOW_TRACE_OPTIONS = 4322,
  IDC_PARTICLE_DENSITY = 10,
  IDC_DECAY_RATE = 12,
  IDC_MAX_MAGNITUDE = 14,
  IDC_VELOCITY_SCALE = 16,
};

constexpr int kProjectModifiedBit = 1;

}  // namespace

CDlgFlowTraceOpts::CDlgFlowTraceOpts(const EFlowTraceOpts& options, QWidget* parent)
    : CDialogZELT(IDD_FLOW_TRACE_OPTIONS, parent), m_options(options) {
  setWindowTitle("Flow Trace Options");
  auto* layout = new QVBoxLayout(this);
  const std::pair<const char*, int> fields[] = {{"Avg. number of particles per triangle:", IDC_PARTICLE_DENSITY},
                                                {"Decay ratio:", IDC_DECAY_RATE},
                                                {"Velocity magnitude limit:", IDC_MAX_MAGNITUDE},
                                                {"Velocity scale:", IDC_VELOCITY_SCALE}};
  for (const auto& [label, id] : fields) layout->addWidget(kitLabelledField(this, label, new CEditZELTFloat(id, this)));
  layout->addLayout(kitOkCancelRow(this));
}

// The lower bound keeps zero and negative values out. The trail drawing divides by the decay rate:
// with 3 frames and 0.5, one position fades by 255 / (3 * 0.5) = 170.
bool CDlgFlowTraceOpts::OnInitDialog() {
  for (int id : {IDC_PARTICLE_DENSITY, IDC_DECAY_RATE, IDC_MAX_MAGNITUDE, IDC_VELOCITY_SCALE})
    if (auto* edit = dynamic_cast<CEditZELTFloat*>(kitDialogItem(this, id)))
      edit->SetDoubleRange(0.0001, std::numeric_limits<float>::max());
  return CDialogZELT::OnInitDialog();
}

void CDlgFlowTraceOpts::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_PARTICLE_DENSITY, m_options.particleDensity, -1);
  dlgDDXDouble(dx, IDC_DECAY_RATE, m_options.decayRate, -1);
  dlgDDXDouble(dx, IDC_MAX_MAGNITUDE, m_options.maxDMagnitude, -1);
  dlgDDXDouble(dx, IDC_VELOCITY_SCALE, m_options.velocityScale, -1);
}

int flEditFlowTraceOptions() {
  EFlowTraceOpts options;
  options.LoadCurrent(true);
  CDlgFlowTraceOpts dialog(options, QApplication::activeWindow());
  // Any result but 1 returns before the store, so the edited copy is dropped and the project stays
  // unmodified.
  if (dialog.DoModal() != 1) return 0;
  dialog.m_options.Exchange(false);
  setProjectModifiedFlags(kProjectModifiedBit, 1);
  return 1;
}
