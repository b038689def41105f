/*
 * Edits the film's key views by keeping three things in step: the key views in the sheet's
 * options, the time line's markers, and a working copy of the selected view shown in the grid.
 * Markers are mapped to key views through m_markerViews, because a view beyond the last frame has
 * no marker. Typed numbers reach the options through CommitGrid, which therefore runs before
 * another view is selected, before the display is updated and before Back or Finish.
 */
#include "app/animation/ui/PageAnimateCamera.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>
#include <limits>

#include "app/animation/ui/SheetAnimate.h"
#include "app/animation/ui/TimeLineCtrlAnim.h"
#include "base/Messages.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/StaticZELT.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The frame count and spin ids must equal those in PageAnimateStep.cpp, where flFrameCountField
// creates the two controls.
enum {
  IDD_ANIMATE_VIEWS = 4481,
  IDC_FRAME_COUNT = 2763,
  IDC_FRAME_SPIN = 2764,
  IDC_TIME = 2232,
  IDC_TIME_LINE = 33,
  IDC_VIEW_GRID = 2765,
  IDC_UPDATE_VIEW = 2766,
  IDC_UPDATE_DISPLAY = 1799,
};

constexpr int kGraphicsWindow = 0;
constexpr int kTicksWithoutFrames = 40;
constexpr int kTimeLineHeight = 50;
constexpr const char* kRowLabels[] = {"Bearing:", "Dip:", "At X:", "At Y:", "At Z:", "Width:"};

// The order of the numbers must match kRowLabels, and row must be 0 to 5.
double* viewNumber(ECameraView& view, int row) {
  double* numbers[] = {&view.bearing, &view.dip, &view.lookAtX, &view.lookAtY, &view.lookAtZ, &view.width};
  return numbers[row];
}

}  // namespace

CPageAnimateCamera::CPageAnimateCamera(CSheetAnimate* sheet)
    : CPageAnimateStep(IDD_ANIMATE_VIEWS, ANIMATE_VIEWS, sheet),
      m_timeLine(new CTimeLineCtrlAnim(IDC_TIME_LINE, this, this)),
      m_grid(new CSpreadSheetZELT(this)) {
  SetPageTitle("Animation Wizard - Views");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(flFrameCountField(this));
  layout->addWidget(new CStaticZELT(IDC_TIME, this));
  dlgSetItemText(this, IDC_TIME, "Time:");
  auto* instructions = new QLabel(
      "Add a new view by double-clicking on the timeline.  Remove a view by dragging it off the timeline.  Move views "
      "to a different frame by dragging.",
      this);
  instructions->setWordWrap(true);
  layout->addWidget(instructions);
  m_timeLine->setMinimumHeight(kTimeLineHeight);
  m_timeLine->setFocusPolicy(Qt::StrongFocus);
  layout->addWidget(m_timeLine);
  setKitControlId(m_grid, IDC_VIEW_GRID);
  m_grid->SetColumnCount(2);
  m_grid->SetFixedColumnCount(1);
  m_grid->SetRowCount(6);
  for (int row = 0; row < 6; ++row) m_grid->SetItemText(row, 0, kRowLabels[row]);
  layout->addWidget(m_grid, 1);
  auto* updateView = new CButtonZELT("Update Selected View", IDC_UPDATE_VIEW, this);
  auto* updateDisplay = new CButtonZELT("Update Display", IDC_UPDATE_DISPLAY, this);
  layout->addWidget(updateView);
  layout->addWidget(updateDisplay);
  connect(updateView, &QPushButton::clicked, this, [this] { OnUpdateSelectedView(); });
  connect(updateDisplay, &QPushButton::clicked, this, [this] { OnUpdateDisplay(); });
  connect(dynamic_cast<QLineEdit*>(kitDialogItem(this, IDC_FRAME_COUNT)), &QLineEdit::textChanged, this,
          [this] { OnFrameCountChanged(); });
}

bool CPageAnimateCamera::OnInitDialog() {
  EAnimationOpts& o = m_sheet->Options();
  // The frame times must be built before they are counted: a transient film has one tick per frame
  // time, while a steady one takes numberOfFrames.
  o.BuildFrameTimes();
  const int frames = o.transientOrSteady == 1 ? o.numberOfFrames : static_cast<int>(o.frameTimes.size());
  SetFrameTicks(frames);
  if (o.keyViews.empty()) {
    ECameraView view;
    view.FromCurrentView();
    o.keyViews.push_back(view);
  }
  // Needs the ticks set above, since a view gets a marker only if its frame is below the tick
  // count.
  RebuildMarkers();
  m_selected = -1;
  flInitFrameCountSpin(this, o.numberOfFrames);
  CPageAnimateStep::OnInitDialog();
  FillGrid();
  UpdateControls();
  // Set last, so text changes made while the controls are first filled do not reach the options
  // through OnFrameCountChanged.
  m_initialised = true;
  return true;
}

void CPageAnimateCamera::DoDataExchange(CDataExchange& dx) {
  CPageAnimateStep::DoDataExchange(dx);
  dlgDDXInt(dx, IDC_FRAME_COUNT, m_sheet->Options().numberOfFrames);
}

void CPageAnimateCamera::SetFrameTicks(int frames) {
  // Tick i stands for frame i; a count of 0 gives 40 ticks, 0 to 39.
  const int count = frames > 0 ? frames : kTicksWithoutFrames;
  m_ticks.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) m_ticks[static_cast<std::size_t>(i)] = i;
  m_timeLine->SetTicks(m_ticks);
}

// Views at frames 0, 50 and 10 with 40 ticks give markers at 0 and 10 and m_markerViews {0, 2};
// the view at frame 50 stays in the options without a marker.
void CPageAnimateCamera::RebuildMarkers() {
  const std::vector<ECameraView>& views = m_sheet->Options().keyViews;
  std::vector<double> markers;
  m_markerViews.clear();
  for (std::size_t v = 0; v < views.size(); ++v)
    if (views[v].frame >= 0 && static_cast<std::size_t>(views[v].frame) < m_ticks.size()) {
      markers.push_back(views[v].frame);
      m_markerViews.push_back(static_cast<int>(v));
    }
  const int selected = m_timeLine->GetSelectedMarker();
  m_timeLine->SetMarkers(markers);
  // The line keeps its selection only while the marker still stands for the selected view.
  if (selected >= 0 && ViewOfMarker(selected) != m_selected) m_timeLine->CTimeLineCtrl::SelectMarker(-1);
}

int CPageAnimateCamera::ViewOfMarker(int marker) const {
  return marker >= 0 && static_cast<std::size_t>(marker) < m_markerViews.size() ? m_markerViews[static_cast<std::size_t>(marker)] : -1;
}

void CPageAnimateCamera::SelectView(int marker) {
  const int view = ViewOfMarker(marker);
  if (view != m_selected) {
    // CommitGrid writes to the view that m_selected names, so it has to run before m_selected
    // changes.
    CommitGrid();
    m_selected = view;
    if (view >= 0) m_working = m_sheet->Options().keyViews[static_cast<std::size_t>(view)];
  }
  FillGrid();
  UpdateControls();
}

// The new view starts as a copy of the last key view, or of the current graphics view if there is
// none. The time line must have appended its marker at the end, so that the marker index matches
// the entry pushed onto m_markerViews here.
void CPageAnimateCamera::AddView(int marker, int frame) {
  std::vector<ECameraView>& views = m_sheet->Options().keyViews;
  ECameraView view = views.empty() ? ECameraView() : views.back();
  if (views.empty()) view.FromCurrentView();
  view.frame = frame;
  views.push_back(view);
  m_markerViews.push_back(static_cast<int>(views.size()) - 1);
  // The qualified call runs the base class's version and skips any override; SelectView then does
  // the page's part.
  m_timeLine->CTimeLineCtrl::SelectMarker(marker);
  SelectView(marker);
}

void CPageAnimateCamera::MoveView(int marker, int frame) {
  const int view = ViewOfMarker(marker);
  if (view < 0 || frame < 0) return;
  m_sheet->Options().keyViews[static_cast<std::size_t>(view)].frame = frame;
  if (view == m_selected) m_working.frame = frame;
  FillGrid();
}

void CPageAnimateCamera::RemoveView(int marker) {
  std::vector<ECameraView>& views = m_sheet->Options().keyViews;
  const int view = ViewOfMarker(marker);
  if (view < 0) return;
  if (views.size() == 1) {
    utMessage(MSG_ERROR, "There must be at least one view defined.");
    // Puts the marker of the remaining view back on the line.
    RebuildMarkers();
    return;
  }
  // Indexes above the removed view drop by one: removing marker 1 from m_markerViews {0, 1, 3}
  // with view 3 selected leaves {0, 2} and selection 2. Removing the selected view itself leaves
  // no selection and a blank grid.
  views.erase(views.begin() + view);
  if (m_selected == view)
    m_selected = -1;
  else if (m_selected > view)
    --m_selected;
  m_markerViews.erase(m_markerViews.begin() + marker);
  for (int& v : m_markerViews)
    if (v > view) --v;
  FillGrid();
  UpdateControls();
}

void CPageAnimateCamera::CommitGrid() {
  if (m_selected < 0) return;
  for (int row = 0; row < 6; ++row) {
    const std::string text = m_grid->GetItemText(row, 1);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Text that does not start with a number leaves the old value in place; "12abc" gives 12.
    if (end != text.c_str()) *viewNumber(m_working, row) = value;
  }
  ECameraView& view = m_sheet->Options().keyViews[static_cast<std::size_t>(m_selected)];
  // The frame is kept from the key view, since the grid has no row for it.
  const int frame = view.frame;
  view = m_working;
  view.frame = frame;
}

void CPageAnimateCamera::FillGrid() {
  for (int row = 0; row < 6; ++row)
    m_grid->SetItemText(row, 1, m_selected < 0 ? std::string() : std::to_string(*viewNumber(m_working, row)));
}

void CPageAnimateCamera::UpdateControls() {
  const EAnimationOpts& o = m_sheet->Options();
  // The count can be edited here only while none of the four other kinds is animated.
  const bool otherCount = o.animateDataSet || o.animateParticles || o.animateCrossSections || o.animateFlowTrace;
  dlgEnableItem(this, IDC_FRAME_COUNT, !otherCount);
  dlgEnableItem(this, IDC_FRAME_SPIN, !otherCount);
  const bool selected = m_selected >= 0;
  for (int id : {IDC_TIME, IDC_UPDATE_VIEW, IDC_UPDATE_DISPLAY}) dlgEnableItem(this, id, selected);
  m_grid->setEnabled(selected);
}

// Runs on each change of the text, so typing 100 into an empty field passes through 1 and 10.
// Views whose markers vanish meanwhile stay in the options and get markers again as the count
// grows.
void CPageAnimateCamera::OnFrameCountChanged() {
  EAnimationOpts& o = m_sheet->Options();
  auto* edit = dynamic_cast<CEditZELTInt*>(kitDialogItem(this, IDC_FRAME_COUNT));
  if (!m_initialised || o.transientOrSteady != 1 || !edit) return;
  const int frames = edit->GetInt();
  if (frames < 1 || frames == o.numberOfFrames) return;
  o.numberOfFrames = frames;
  SetFrameTicks(frames);
  if (m_selected >= static_cast<int>(o.keyViews.size())) m_selected = -1;
  RebuildMarkers();
}

void CPageAnimateCamera::OnUpdateSelectedView() {
  if (m_selected < 0) return;
  ECameraView& view = m_sheet->Options().keyViews[static_cast<std::size_t>(m_selected)];
  // Saved and put back, so the view keeps its place in the film whatever FromCurrentView does to
  // the frame.
  const int frame = view.frame;
  view.FromCurrentView();
  view.frame = frame;
  m_working = view;
  FillGrid();
}

void CPageAnimateCamera::OnUpdateDisplay() {
  // Commits first, so that Apply uses the numbers just typed.
  CommitGrid();
  drSetCurrentGraphicsWindow(kGraphicsWindow, -1);
  m_working.Apply();
  drRequestRedraw(kGraphicsWindow);
}

bool CPageAnimateCamera::OnSetActive() {
  if (!CPageAnimateStep::OnSetActive()) return false;
  // The kinds chosen on the Options page may have changed since the page was last shown.
  UpdateControls();
  return true;
}

int CPageAnimateCamera::OnWizardBack() {
  CommitGrid();
  return CPageAnimateStep::OnWizardBack();
}

bool CPageAnimateCamera::OnWizardFinish() {
  CommitGrid();
  return CPageAnimateStep::OnWizardFinish();
}
