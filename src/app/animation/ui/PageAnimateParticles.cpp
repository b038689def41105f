/*
 * Builds the frame count field and the clock check box and exchanges both with the sheet's
 * options.
 */
#include "app/animation/ui/PageAnimateParticles.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/animation/ui/SheetAnimate.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"

namespace {

// The frame count id must stay equal to the one in PageAnimateStep.cpp, where the edit is created.
enum { IDD_ANIMATE_PARTICLES = 4482, IDC_FRAME_COUNT = 2763, IDC_DISPLAY_CLOCK = 50 };

}  // namespace

CPageAnimateParticles::CPageAnimateParticles(CSheetAnimate* sheet)
    : CPageAnimateStep(IDD_ANIMATE_PARTICLES, ANIMATE_PARTICLES, sheet) {
  SetPageTitle("Animation Wizard - Particle Tracking");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(flFrameCountField(this));
  layout->addWidget(new CToggleBoxZELT("Display clock", IDC_DISPLAY_CLOCK, this));
  layout->addWidget(new QLabel("Only forward-tracking particle sets will be displayed.", this));
  layout->addStretch();
}

bool CPageAnimateParticles::OnInitDialog() {
  flInitFrameCountSpin(this, m_sheet->Options().numberOfFrames);
  return CPageAnimateStep::OnInitDialog();
}

void CPageAnimateParticles::DoDataExchange(CDataExchange& dx) {
  CPageAnimateStep::DoDataExchange(dx);
  EAnimationOpts& o = m_sheet->Options();
  dlgDDXInt(dx, IDC_FRAME_COUNT, o.numberOfFrames);
  // The Data Sets page exchanges displayClock too, so the tick saved last on either page holds.
  flExchangeCheck(dx, IDC_DISPLAY_CLOCK, o.displayClock);
}
