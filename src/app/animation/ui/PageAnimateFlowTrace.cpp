/*
 * Builds the frame count field and four number fields and exchanges them with the sheet's options,
 * leaving page changes to CPageAnimateStep.
 */
#include "app/animation/ui/PageAnimateFlowTrace.h"

#include <QVBoxLayout>

#include "app/animation/ui/SheetAnimate.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/LabelledField.h"

namespace {

// IDC_FRAME_COUNT must equal the id flFrameCountField gives its edit, or the exchange below would
// miss it.
enum {
  IDD_ANIMATE_FLOW_TRACE = 4480,
  IDC_FRAME_COUNT = 2763,
  IDC_PARTICLE_DENSITY = 10,
  IDC_DECAY_RATIO = 12,
  IDC_MAGNITUDE_LIMIT = 14,
  IDC_VELOCITY_SCALE = 16,
};

}  // namespace

CPageAnimateFlowTrace::CPageAnimateFlowTrace(CSheetAnimate* sheet)
    : CPageAnimateStep(IDD_ANIMATE_FLOW_TRACE, ANIMATE_FLOW_TRACE, sheet) {
  SetPageTitle("Animation Wizard - Flow Trace");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(flFrameCountField(this));
  const std::pair<const char*, int> fields[] = {{"Avg. number of particles per triangle:", IDC_PARTICLE_DENSITY},
                                                {"Decay ratio:", IDC_DECAY_RATIO},
                                                {"Velocity magnitude limit:", IDC_MAGNITUDE_LIMIT},
                                                {"Velocity scale:", IDC_VELOCITY_SCALE}};
  // The id ties each edit to its line in DoDataExchange, so a field added here needs a line there
  // too.
  for (const auto& [label, id] : fields) layout->addWidget(kitLabelledField(this, label, new CEditZELTFloat(id, this)));
  layout->addStretch();
}

bool CPageAnimateFlowTrace::OnInitDialog() {
  // The constructor has already created the spin control; its range, partner and position are set
  // here.
  flInitFrameCountSpin(this, m_sheet->Options().numberOfFrames);
  return CPageAnimateStep::OnInitDialog();
}

void CPageAnimateFlowTrace::DoDataExchange(CDataExchange& dx) {
  CPageAnimateStep::DoDataExchange(dx);
  EAnimationOpts& o = m_sheet->Options();
  // The Particle Tracking and Views pages exchange the same member, so a count saved here carries
  // over to them.
  dlgDDXInt(dx, IDC_FRAME_COUNT, o.numberOfFrames);
  dlgDDXDouble(dx, IDC_PARTICLE_DENSITY, o.particlesPerTriangle, -1);
  dlgDDXDouble(dx, IDC_DECAY_RATIO, o.decayRatio, -1);
  dlgDDXDouble(dx, IDC_MAGNITUDE_LIMIT, o.velocityMagnitudeLimit, -1);
  dlgDDXDouble(dx, IDC_VELOCITY_SCALE, o.velocityScale, -1);
}
