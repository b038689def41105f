/*
 * Collects what the film shows, where it is stored and how fast it plays. Clicks on the kind boxes
 * change only the page's controls; the options follow when OnWizardNext saves the page, derives
 * transientOrSteady and asks the sheet for the next page. Availability flags in the options decide
 * which kinds can be ticked. Hints arrive through ShowControlHint and end up as text in the
 * description box.
 */
#include "app/animation/ui/PageAnimateOpts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/animation/ui/PageAnimateStep.h"
#include "app/animation/ui/SheetAnimate.h"
#include "base/Messages.h"
#include "core/files/FileFilters.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/LabelledField.h"
#include "uikit/ui/StaticFileName.h"
#include "uikit/ui/StaticZELT.h"

namespace {

enum {
  IDD_ANIMATE_OPTIONS = 470,
  IDC_FILE_NAME = 2734,
  IDC_DATA_SET = 2731,
  IDC_PARTICLES = 2712,
  IDC_XSECTS = 2713,
  IDC_FLOW_TRACE = 2715,
  IDC_MOVING_VIEW = 2597,
  IDC_FRAMES_PER_SECOND = 3075,
  IDC_DESCRIPTION = 2332,
};

constexpr int kAnimationFileKind = 12;
constexpr const char* kInitialDescription = "Move the mouse over an option for a description.";

// Returns null for a control without a description; ShowDescription then falls back to the initial
// text.
const char* description(int id) {
  switch (id) {
    case IDC_DATA_SET: return "Show how a transient data set changes over time.";
    case IDC_PARTICLES: return "Show how pathlines grow over time.  Only forward tracking particle sets are animated.";
    case IDC_XSECTS:
      return "Move cross sections or iso-surfaces through your grid or mesh to help see the data on the interior.";
    case IDC_FLOW_TRACE: return "A flow trace animation helps you visualize a velocity field.  Requires a vector data set.";
    case IDC_MOVING_VIEW: return "Move the camera location as the animation plays.";
    default: return nullptr;
  }
}

// Does nothing if the lookup gives no button. QAbstractButton::setChecked does not emit clicked,
// so clearing a box from OnKindClicked does not enter that method again.
void setChecked(QWidget* page, int id, bool checked) {
  if (auto* box = dynamic_cast<QAbstractButton*>(kitDialogItem(page, id))) box->setChecked(checked);
}

}  // namespace

CPageAnimateOpts::CPageAnimateOpts(CSheetAnimate* sheet) : CPropertyPageZELT(IDD_ANIMATE_OPTIONS, sheet), m_sheet(sheet) {
  SetPageTitle("Animation Wizard - Options");
  auto* layout = new QVBoxLayout(this);
  auto* file = new CStaticFileName(IDC_FILE_NAME, this);
  std::string filter;
  fiBuildFilterString(kAnimationFileKind, &filter, nullptr);
  layout->addWidget(kitLabelledField(this, "Filename:", file));
  file->AttachBrowseButton(0, false, filter, "...");
  auto* kinds = new QGridLayout;
  auto* transient = new QGroupBox("Transient", this);
  auto* steady = new QGroupBox("Steady state", this);
  auto* transientBoxes = new QVBoxLayout(transient);
  auto* steadyBoxes = new QVBoxLayout(steady);
  const std::pair<const char*, int> transientKinds[] = {{"Data set", IDC_DATA_SET}, {"Particle tracking", IDC_PARTICLES}};
  const std::pair<const char*, int> steadyKinds[] = {{"Cross-sections / Iso-surfaces", IDC_XSECTS}, {"Flow trace", IDC_FLOW_TRACE}};
  // Adding a box to a group's layout makes the group box its parent in place of the page, as Qt
  // layouts do.
  for (const auto& [text, id] : transientKinds) transientBoxes->addWidget(new CToggleBoxZELT(text, id, this));
  for (const auto& [text, id] : steadyKinds) steadyBoxes->addWidget(new CToggleBoxZELT(text, id, this));
  kinds->addWidget(transient, 0, 0);
  kinds->addWidget(steady, 0, 1);
  layout->addLayout(kinds);
  layout->addWidget(new QLabel("(Can't do transient and steady state animation at the same time.)", this));
  layout->addWidget(new CToggleBoxZELT("Moving view", IDC_MOVING_VIEW, this));
  layout->addWidget(kitLabelledField(this, "Frames per second:", new CEditZELTInt(IDC_FRAMES_PER_SECOND, this)));
  auto* box = new CStaticZELT(IDC_DESCRIPTION, this);
  box->setWordWrap(true);
  box->setText(kInitialDescription);
  layout->addWidget(box);
  // Comes after the five boxes are created, since they are looked up by id. The lambda copies id
  // because the loop variable is gone by the time a click arrives.
  for (int id : {IDC_DATA_SET, IDC_PARTICLES, IDC_XSECTS, IDC_FLOW_TRACE, IDC_MOVING_VIEW})
    connect(dynamic_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this, id] { OnKindClicked(id); });
}

void CPageAnimateOpts::DoDataExchange(CDataExchange& dx) {
  CPropertyPageZELT::DoDataExchange(dx);
  EAnimationOpts& o = m_sheet->Options();
  dlgDDXFileName(dx, IDC_FILE_NAME, o.filmFileName);
  flExchangeCheck(dx, IDC_DATA_SET, o.animateDataSet);
  flExchangeCheck(dx, IDC_PARTICLES, o.animateParticles);
  flExchangeCheck(dx, IDC_XSECTS, o.animateCrossSections);
  flExchangeCheck(dx, IDC_FLOW_TRACE, o.animateFlowTrace);
  flExchangeCheck(dx, IDC_MOVING_VIEW, o.movingView);
  dlgDDXInt(dx, IDC_FRAMES_PER_SECOND, o.framesPerSecond);
}

bool CPageAnimateOpts::OnSetActive() {
  if (!CPropertyPageZELT::OnSetActive()) return false;
  // As the first page it offers Next and no Back.
  m_sheet->SetWizardButtons(WIZARD_NEXT);
  UpdateEnabling();
  return true;
}

// An unavailable kind is disabled but its tick is not touched here. Moving view depends on no
// availability flag.
void CPageAnimateOpts::UpdateEnabling() {
  const EAnimationOpts& o = m_sheet->Options();
  dlgEnableItem(this, IDC_DATA_SET, o.dataSetAvailable);
  dlgEnableItem(this, IDC_PARTICLES, o.particlesAvailable);
  dlgEnableItem(this, IDC_XSECTS, o.crossSectionsAvailable);
  dlgEnableItem(this, IDC_FLOW_TRACE, o.flowTraceAvailable);
  dlgEnableItem(this, IDC_MOVING_VIEW, true);
}

// Ticking a transient kind clears both steady ones, while data set and particles may stay ticked
// together. The steady kinds also exclude each other: ticking flow trace clears data set,
// particles and cross sections. Moving view goes with any kind, and unticking a box clears
// nothing.
void CPageAnimateOpts::OnKindClicked(int id) {
  if (dlgIsChecked(this, id)) {
    if (id == IDC_DATA_SET || id == IDC_PARTICLES) {
      setChecked(this, IDC_XSECTS, false);
      setChecked(this, IDC_FLOW_TRACE, false);
    } else if (id == IDC_XSECTS || id == IDC_FLOW_TRACE) {
      setChecked(this, IDC_DATA_SET, false);
      setChecked(this, IDC_PARTICLES, false);
      setChecked(this, id == IDC_XSECTS ? IDC_FLOW_TRACE : IDC_XSECTS, false);
    }
  }
  UpdateEnabling();
}

// Returns -1 on success and failure alike, so moving on rests with GetNextPage and not with the
// result.
int CPageAnimateOpts::OnWizardNext() {
  // The checks below read the options, so the controls have to be saved first; a failed save ends
  // the step here.
  if (!UpdateData(true)) return -1;
  EAnimationOpts& o = m_sheet->Options();
  // The film's frame rate: a film needs at least one frame a second.
  if (o.framesPerSecond < 1) {
    utMessage(MSG_ERROR, "Frames per second must be at least 1.");
    return -1;
  }
  // Either transient kind gives 0. Steady kinds, or a moving view alone, give 1, which makes the
  // Views page take its ticks from numberOfFrames instead of the frame times.
  o.transientOrSteady = o.animateDataSet || o.animateParticles ? 0 : 1;
  m_sheet->GetNextPage(ANIMATE_OPTIONS);
  return -1;
}

void CPageAnimateOpts::ShowControlHint(int id) {
  CPropertyPageZELT::ShowControlHint(id);
  ShowDescription(id);
}

void CPageAnimateOpts::ShowDescription(int id) {
  const char* text = description(id);
  auto* box = dynamic_cast<CStaticZELT*>(kitDialogItem(this, IDC_DESCRIPTION));
  if (!box) return;
  const QString wanted = text ? text : kInitialDescription;
  // The text is set only when it differs, so repeated hints for one control do not touch the box
  // again.
  if (box->text() != wanted) box->setText(wanted);
}
