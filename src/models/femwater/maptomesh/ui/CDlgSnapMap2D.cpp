/*
 * Lets the user edit a copy of the snap options and gives it back only on OK. Signals from the
 * controls write into that copy, and one routine pushes the copy into the buttons when code
 * changes it. Opening the dialog resets most choices according to the selection and fits the texts
 * to the direction.
 */
#include "models/femwater/maptomesh/ui/CDlgSnapMap2D.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

enum {
  IDD_SNAP_MAP_2D = 905, IDC_TOLERANCE = 4, IDC_SNAP_ALL = 3126, IDC_SNAP_SELECTED = 3127, IDC_VERTICES = 3215,
  IDC_ACTIVE_COVERAGE = 3216, IDC_VISIBLE_COVERAGES = 3217,
};

}  // namespace

CDlgSnapMap2D::CDlgSnapMap2D(const FmSnapOptions& initial, QWidget* parent)
    : CDialogZELT(IDD_SNAP_MAP_2D, parent),
      options(initial),
      m_selected(new CRadioButtonZELT("Snap selected points and nodes", IDC_SNAP_SELECTED, this)),
      m_all(new CRadioButtonZELT("Snap all points and nodes", IDC_SNAP_ALL, this)),
      m_vertices(new CToggleBoxZELT("Include arc verticies", IDC_VERTICES, this)),
      m_tolerance(new CEditZELTFloat(IDC_TOLERANCE, this)),
      m_active(new CRadioButtonZELT("Snap active coverage", IDC_ACTIVE_COVERAGE, this)),
      m_visible(new CRadioButtonZELT("Snap all visible coverages", IDC_VISIBLE_COVERAGES, this)) {
  setWindowTitle("Map -> 2DMesh");
  auto* snapping = new QGroupBox("Snapping Options", this);
  auto* snappingLayout = new QVBoxLayout(snapping);
  auto* snapGroup = new QButtonGroup(this);
  // QButtonGroup is exclusive by default; a separate group for each pair keeps a snapping choice
  // from clearing a coverage choice.
  for (CRadioButtonZELT* b : {m_selected, m_all}) snapGroup->addButton(b), snappingLayout->addWidget(b);
  snappingLayout->addWidget(m_vertices);
  auto* toleranceRow = new QHBoxLayout;
  toleranceRow->addWidget(new QLabel("Tolerance:", this));
  toleranceRow->addWidget(m_tolerance);
  snappingLayout->addLayout(toleranceRow);
  auto* coverages = new QGroupBox("Coverage Options", this);
  auto* coverageLayout = new QVBoxLayout(coverages);
  auto* coverageGroup = new QButtonGroup(this);
  for (CRadioButtonZELT* b : {m_active, m_visible}) coverageGroup->addButton(b), coverageLayout->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(snapping);
  layout->addWidget(coverages);
  layout->addLayout(kitOkCancelRow(this));

  // One connection serves both buttons: choosing m_selected unchecks m_all, whose toggled(false)
  // clears snapAll.
  connect(m_all, &QRadioButton::toggled, this, [this](bool on) { options.snapAll = on; });
  connect(m_vertices, &QCheckBox::toggled, this, [this](bool on) { options.includeVertices = on; });
  connect(m_tolerance, &QLineEdit::textEdited, this, [this] { options.tolerance = m_tolerance->GetDouble(); });
  connect(m_active, &QRadioButton::clicked, this, [this] { options.allVisibleCoverages = false; });
  // setChecked does not emit clicked, so showOptions can set these buttons without running this
  // handler again.
  connect(m_visible, &QRadioButton::clicked, this, [this] {
    // Every visible coverage cannot go with a selection of the active one.
    options.allVisibleCoverages = true;
    options.snapAll = true;
    showOptions();
  });
}

// An exclusive group refuses to uncheck its checked button, so both buttons of a pair are set: the
// one given true clears the other.
void CDlgSnapMap2D::showOptions() {
  m_all->setChecked(options.snapAll);
  m_selected->setChecked(!options.snapAll);
  m_selected->setEnabled(options.selectionExists && !options.allVisibleCoverages);
  m_vertices->setChecked(options.includeVertices);
  m_active->setChecked(!options.allVisibleCoverages);
  m_visible->setChecked(options.allVisibleCoverages);
}

// Of the caller's options only direction, selectionExists and tolerance survive; the rest are set
// afresh. With a selection, snapAll starts false and m_selected is enabled; without one, snapAll
// starts true and m_selected is disabled.
bool CDlgSnapMap2D::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  const bool toMesh = options.direction == FM_SNAP_MAP_TO_MESH;
  setWindowTitle(toMesh ? "Snap Map Points/Nodes -> 2DMesh" : "Snap 2DMesh -> Map");
  m_all->setText(toMesh ? "Snap All Points and Nodes" : "Snap All 2DMesh Nodes");
  m_selected->setText(toMesh ? "Snap Selected Points and Nodes" : "Snap Selected 2DMesh Nodes");
  options.snapAll = !options.selectionExists;
  options.allVisibleCoverages = false;
  options.includeVertices = false;
  m_tolerance->SetDouble(options.tolerance, -1);
  showOptions();
  return result;
}

// Reads the field once more, so a text changed by something other than typing, which textEdited
// does not report, is still taken.
void CDlgSnapMap2D::OnOK() {
  options.tolerance = m_tolerance->GetDouble();
  EndDialog(1);
}

// The 1 is the value OnOK passes to EndDialog; on another result the caller's options stay as they
// were.
bool fmDoSnapOptionsDialog(FmSnapOptions& options) {
  CDlgSnapMap2D dialog(options, QApplication::activeWindow());
  if (dialog.DoModal() != 1) return false;
  options = dialog.options;
  return true;
}
