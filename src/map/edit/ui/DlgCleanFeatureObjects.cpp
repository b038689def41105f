/*
 * Runs Clean on the active coverage through a dialog that offers three general repairs and two for
 * the selection. What is selected decides which boxes start ticked: points come before arcs, and
 * with neither the kept settings apply. After OK the repairs run first, then the selection marks
 * in the records are adjusted, the settings are stored, and the marks are handed back as the
 * current selection before the redraw.
 */
#include "map/edit/ui/DlgCleanFeatureObjects.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "edit/selection/MapSelections.h"
#include "map/edit/CoverageClean.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/ui/FeatureSelectionBridge.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  IDD_CLEAN_OPTIONS = 1313,
  IDC_SNAP_NODES = 3,
  IDC_INTERSECT_ARCS = 4,
  IDC_REMOVE_DANGLING = 5,
  IDC_SNAP_SELECTED = 6,
  IDC_INTERSECT_SELECTED = 7,
  IDC_TOLERANCE = 10,
  IDC_MINIMUM_LENGTH = 11,
  IDC_TOLERANCE_LABEL = 20,
  IDC_MINIMUM_LENGTH_LABEL = 21,
};
constexpr int kCleanFeatureObjectsDecimals = 6;
// Fixed for every run; the tolerance typed in the dialog is a separate argument and its field is
// tied to the snapping box.
constexpr double kIntersectionTolerance = 1e-6;

// The label gets an id of its own so that it can be enabled and disabled together with its edit.
QHBoxLayout* labelledEdit(QWidget* dialog, const char* text, int labelId, int editId) {
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(text, dialog);
  setKitControlId(label, labelId);
  row->addWidget(label);
  row->addWidget(new CEditZELTFloat(editId, dialog));
  return row;
}

// Clears the marks of nodes and free points only; arcs keep theirs.
void unselectPoints(coveragerec* coverage) {
  for (fpointlist* list : {&coverage->nodes, &coverage->points})
    for (fpointrec* p = list->head; p; p = p->next) p->selected = 0;
}

}  // namespace

CDlgCleanFeatureObjects::CDlgCleanFeatureObjects(QWidget* parent) : CDialogZELT(IDD_CLEAN_OPTIONS, parent) {
  setWindowTitle("Clean Options");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new CToggleBoxZELT("Snap nodes", IDC_SNAP_NODES, this));
  layout->addLayout(labelledEdit(this, "Tolerance:", IDC_TOLERANCE_LABEL, IDC_TOLERANCE));
  layout->addWidget(new CToggleBoxZELT("Snap selected nodes", IDC_SNAP_SELECTED, this));
  layout->addWidget(new CToggleBoxZELT("Intersect arcs", IDC_INTERSECT_ARCS, this));
  layout->addWidget(new CToggleBoxZELT("Intersect selected arcs", IDC_INTERSECT_SELECTED, this));
  layout->addWidget(new CToggleBoxZELT("Remove dangling arcs", IDC_REMOVE_DANGLING, this));
  layout->addLayout(labelledEdit(this, "Minimum length:", IDC_MINIMUM_LENGTH_LABEL, IDC_MINIMUM_LENGTH));
  layout->addLayout(kitHelpOkCancelRow(this));
  // These two boxes each control an edit field. They are looked up by id, so the loop must follow
  // the creation of the controls. The clicked signal comes from the user's clicks and not from
  // setChecked, which is why OnInitDialog sets the first state itself.
  for (int id : {IDC_SNAP_NODES, IDC_REMOVE_DANGLING})
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this] { UpdateEnabledControls(); });
}

bool CDlgCleanFeatureObjects::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // Must come after the base class's set-up, because it reads the check boxes as they stand in the
  // dialog.
  UpdateEnabledControls();
  return result;
}

void CDlgCleanFeatureObjects::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXCheckByte(dx, IDC_SNAP_NODES, m_snapNodes);
  dlgDDXCheckByte(dx, IDC_SNAP_SELECTED, m_snapSelectedNodes);
  dlgDDXCheckByte(dx, IDC_INTERSECT_ARCS, m_intersectArcs);
  dlgDDXCheckByte(dx, IDC_INTERSECT_SELECTED, m_intersectSelectedArcs);
  dlgDDXCheckByte(dx, IDC_REMOVE_DANGLING, m_removeDanglingArcs);
  dlgDDXDouble(dx, IDC_TOLERANCE, m_tolerance, kCleanFeatureObjectsDecimals);
  dlgDDXDouble(dx, IDC_MINIMUM_LENGTH, m_minimumLength, kCleanFeatureObjectsDecimals);
}

// The two selection boxes depend on flags that stay fixed while the dialog is open; the edits
// follow the boxes and change with each click. With Snap nodes ticked and Remove dangling arcs
// clear, Tolerance is open and Minimum length is not.
void CDlgCleanFeatureObjects::UpdateEnabledControls() {
  dlgSetItemEnabled(this, IDC_SNAP_SELECTED, m_pointsSelected);
  dlgSetItemEnabled(this, IDC_INTERSECT_SELECTED, !m_pointsSelected && m_arcsSelected);
  const bool snap = dlgIsChecked(this, IDC_SNAP_NODES);
  const bool dangling = dlgIsChecked(this, IDC_REMOVE_DANGLING);
  dlgSetItemEnabled(this, IDC_TOLERANCE, snap);
  dlgSetItemEnabled(this, IDC_TOLERANCE_LABEL, snap);
  dlgSetItemEnabled(this, IDC_MINIMUM_LENGTH, dangling);
  dlgSetItemEnabled(this, IDC_MINIMUM_LENGTH_LABEL, dangling);
}

void feCleanFeatureObjects() {
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return;
  // Has to precede the counting below, which reads the selected marks in the records.
  feTakeSelectionIntoRecords(coverage);
  feCleanSettings& settings = feGetCleanSettings();
  CDlgCleanFeatureObjects dialog(QApplication::activeWindow());
  dialog.m_snapNodes = settings.snapNodes;
  dialog.m_intersectArcs = settings.intersectArcs;
  dialog.m_removeDanglingArcs = settings.removeDanglingArcs;
  dialog.m_tolerance = settings.tolerance;
  dialog.m_minimumLength = settings.minimumLength;
  int selectedPoints = 0, selectedArcs = 0;
  for (const fpointlist* list : {&coverage->nodes, &coverage->points})
    for (const fpointrec* p = list->head; p; p = p->next) selectedPoints += p->selected != 0;
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) selectedArcs += arc->selected != 0;
  // Points win over arcs: with three nodes and two arcs selected only this branch runs, and Snap
  // selected nodes is the one box ticked.
  if (selectedPoints > 0) {
    dialog.m_pointsSelected = true;
    dialog.m_snapSelectedNodes = 1;
    // The general repairs start unticked so that a plain OK touches just the selection; their
    // boxes stay enabled, and the user can still add them.
    dialog.m_snapNodes = dialog.m_intersectArcs = dialog.m_removeDanglingArcs = dialog.m_intersectSelectedArcs = 0;
  } else if (selectedArcs > 0) {
    dialog.m_arcsSelected = true;
    dialog.m_intersectSelectedArcs = 1;
    dialog.m_snapNodes = dialog.m_intersectArcs = dialog.m_removeDanglingArcs = dialog.m_snapSelectedNodes = 0;
  }
  // Leaving here on Cancel keeps the stored settings as they were.
  if (dialog.DoModal() != 1) return;
  feCleanCoverage(dialog.m_snapNodes, dialog.m_tolerance, dialog.m_intersectArcs, dialog.m_removeDanglingArcs,
                  dialog.m_minimumLength, dialog.m_snapSelectedNodes, dialog.m_intersectSelectedArcs, coverage,
                  kIntersectionTolerance);
  if (dialog.m_pointsSelected) unselectPoints(coverage);
  if (dialog.m_arcsSelected)
    for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) arc->selected = 1;
  // Both lengths are kept after every OK, even when their fields were disabled.
  settings.tolerance = dialog.m_tolerance;
  settings.minimumLength = dialog.m_minimumLength;
  // With a selection, the general boxes were cleared by this command and not by the user. Storing
  // them then would replace the usual choice: a kept Snap nodes would be off at the next Clean
  // without a selection.
  if (!dialog.m_pointsSelected && !dialog.m_arcsSelected) {
    settings.snapNodes = dialog.m_snapNodes;
    settings.intersectArcs = dialog.m_intersectArcs;
    settings.removeDanglingArcs = dialog.m_removeDanglingArcs;
  }
  // Comes after the changes to the marks above, so that the selection handed back includes them.
  fePutRecordSelection(coverage);
  drRequestRedraw(0);
}
