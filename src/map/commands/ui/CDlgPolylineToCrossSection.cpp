/*
 * Turns arcs of the active coverage into screen polylines and hands each one to the cutters of the
 * object kinds ticked in a dialog. The command first moves the graphics selection into the arc
 * records, because the dialog's constructor reads their selected flags to pick its starting state.
 * OK reads the controls back and cuts arc by arc. The cutters are given pixels and not map
 * coordinates, so the result depends on the view in force when OK is pressed.
 */
#include "map/commands/ui/CDlgPolylineToCrossSection.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QVBoxLayout>

#include "core/commands/CommandRouter.h"
#include "core/commands/FrameGate.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "core/view/ViewTransform.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/solid/records/Solid.h"
#include "geom/xsect/XSectPolylineCuts.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "map/features/ui/FeatureSelectionBridge.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  IDD_POLYLINE_TO_CROSS_SECTION = 528,
  IDC_SELECTED_ARCS = 8,
  IDC_ALL_ARCS = 9,
  IDC_SOLIDS = 10,
  IDC_3D_MESH = 11,
  IDC_3D_GRID = 12,
  CMD_ARCS_TO_CROSS_SECTION = 37388
};

bool solidsExist() { return soGetSolidCount() > 0; }
bool meshExists() { return me3DMesh().nodes.numNodes > 0; }
bool gridExists() { return ge3DGrid().exists(); }

// Gives false without an active coverage. Points and nodes are kept in separate lists, so either
// one will do beside the arcs.
bool activeHasPointsAndArcs() {
  const coveragerec* c = feGetActiveCoverage();
  return c && (c->points.count > 0 || c->nodes.count > 0) && c->arcs.count > 0;
}

}  // namespace

CDlgPolylineToCrossSection::CDlgPolylineToCrossSection(QWidget* parent)
    : CDialogZELT(IDD_POLYLINE_TO_CROSS_SECTION, parent) {
  setWindowTitle("Arcs -> Cross Sections");
  auto* layout = new QVBoxLayout(this);
  auto* use = new QGroupBox("Use", this);
  auto* useLayout = new QVBoxLayout(use);
  m_allArcs = new CRadioButtonZELT("All arcs", IDC_ALL_ARCS, use);
  m_selectedArcs = new CRadioButtonZELT("Selected arcs only", IDC_SELECTED_ARCS, use);
  auto* group = new QButtonGroup(use);
  for (CRadioButtonZELT* b : {m_allArcs, m_selectedArcs}) group->addButton(b), useLayout->addWidget(b);
  layout->addWidget(use);
  auto* kinds = new QGroupBox("Make cross sections with", this);
  auto* kindsLayout = new QVBoxLayout(kinds);
  m_solidsBox = new CToggleBoxZELT("Solids", IDC_SOLIDS, kinds);
  m_meshBox = new CToggleBoxZELT("3D Mesh", IDC_3D_MESH, kinds);
  m_gridBox = new CToggleBoxZELT("3D Grid", IDC_3D_GRID, kinds);
  for (CToggleBoxZELT* b : {m_solidsBox, m_meshBox, m_gridBox}) kindsLayout->addWidget(b);
  layout->addWidget(kinds);
  layout->addLayout(kitHelpOkCancelRow(this));

  // Collected from the record flags, so the graphics selection must already have been taken into
  // the records. The list then decides the starting scope and whether "Selected arcs only" can be
  // chosen.
  if (coveragerec* active = feGetActiveCoverage())
    for (farcrec* arc = active->arcs.head; arc; arc = arc->next)
      if (arc->selected) m_selected.push_back(arc);
  m_scope = m_selected.empty() ? 0 : 1;
  // A kind starts on when it is the only kind of object there is.
  m_cutSolids = solidsExist() && !meshExists() && !gridExists();
  // With both a mesh and a grid, each of the three conditions fails, and the user has to tick a
  // kind before OK cuts anything.
  m_cutMesh = meshExists() && !solidsExist() && !gridExists();
  m_cutGrid = gridExists() && !solidsExist() && !meshExists();
}

bool CDlgPolylineToCrossSection::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // The constructor starts on scope 0 when nothing is selected, so the button disabled here is
  // never the one checked at the start.
  m_selectedArcs->setEnabled(!m_selected.empty());
  m_solidsBox->setEnabled(solidsExist());
  m_meshBox->setEnabled(meshExists());
  m_gridBox->setEnabled(gridExists());
  return true;
}

void CDlgPolylineToCrossSection::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // The buttons' ids run 9, 8: the group's index is read from the buttons themselves.
  if (dx.m_bSaveAndValidate)
    m_scope = m_selectedArcs->isChecked() ? 1 : 0;
  else
    (m_scope ? m_selectedArcs : m_allArcs)->setChecked(true);
  // Runs in both directions: the byte sets the box on opening and receives 0 or 1 on saving. A
  // disabled box keeps its byte at 0, since a kind only starts on when its objects exist.
  dlgDDXCheckByte(dx, IDC_SOLIDS, m_cutSolids);
  dlgDDXCheckByte(dx, IDC_3D_MESH, m_cutMesh);
  dlgDDXCheckByte(dx, IDC_3D_GRID, m_cutGrid);
}

void CDlgPolylineToCrossSection::OnOK() {
  // A failed read leaves the dialog open with nothing cut.
  if (!UpdateData(true)) return;
  if (coveragerec* active = feGetActiveCoverage())
    for (const farcrec* arc = active->arcs.head; arc; arc = arc->next) {
      // The arc's own flag is tested here, not membership in m_selected, which serves only to set
      // up the dialog.
      if (m_scope == 1 && !arc->selected) continue;
      // One polyline per arc serves the ticked kinds, so they cut along identical pixels. Three
      // arcs with solids and mesh ticked make six cutter calls.
      const std::vector<IntPoint2d> polyline = feArcScreenPolyline(arc);
      const int count = static_cast<int>(polyline.size());
      if (m_cutSolids) xsCutSolidsAlongPolyline(polyline.data(), count);
      if (m_cutMesh) xsCutMeshAlongPolyline(polyline.data(), count);
      if (m_cutGrid) xsCutGridAlongPolyline(polyline.data(), count);
    }
  m_selected.clear();
  drRequestRedraw(0);
  CDialogZELT::OnOK();
}

std::vector<IntPoint2d> feArcScreenPolyline(const farcrec* arc) {
  std::vector<IntPoint2d> polyline;
  for (const Point3d& p : feGetArcMpoints(arc)) {
    double sx = 0.0, sy = 0.0;
    // Only the screen x and y are kept. A point at (12.9, -0.7) becomes (12, 0), so close
    // neighbours can fall on the same pixel and both stay in the polyline.
    maWorldToScreen(p, &sx, &sy);
    polyline.push_back({static_cast<int>(sx), static_cast<int>(sy)});
  }
  return polyline;
}

bool feArcsToCrossSections() {
  // Has to come before the dialog is constructed, or its selected arcs would be those of an older
  // selection.
  if (coveragerec* active = feGetActiveCoverage()) feTakeSelectionIntoRecords(active);
  CDlgPolylineToCrossSection dialog(QApplication::activeWindow());
  if (dialog.DoModal() == 1) setProjectModifiedFlags(PM_DATA, 1);
  return true;
}

void feArcsToCrossSection() { feArcsToCrossSections(); }

void feInstallArcsToCrossSections() {
  cmSetCommandHandler(CMD_ARCS_TO_CROSS_SECTION, feArcsToCrossSection);
  // Evaluated anew whenever the rule is asked, so the command follows changes of the active
  // coverage and its contents.
  cmSetEnableRule(CMD_ARCS_TO_CROSS_SECTION, [] { return FrameAcceptsCommands() && activeHasPointsAndArcs(); });
}
