/*
 * Makes a node, face or edge set from the mesh selection, with the current tool deciding the kind.
 * OnInitDialog uses the tool to choose the labels and the count, and createOnce uses it again to
 * choose the function that makes the set. Both OK and "View Sets..." go through createOnce, whose
 * m_created flag prevents a second set and is what Created() reports to the command.
 */
#include "models/adh/ui/CDlgADHCreateSet.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/NodeStrings.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/adh/AdhSets.h"
#include "models/adh/ui/CDlgADHViewSets.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

QLabel* aDHCreateSetLabel(const char* text, int id, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  setKitControlId(l, id);
  return l;
}

}  // namespace

CDlgADHCreateSet::CDlgADHCreateSet(QWidget* parent)
    : CDialogZELT(IDD_ADH_CREATE_SET, parent), m_name(new CEditZELT(IDC_ADH_CREATE_NAME, this)) {
  setWindowTitle("Create Node/Face/Edge Set");
  auto* fields = new QGridLayout;
  fields->addWidget(aDHCreateSetLabel("Node set name:", IDC_ADH_CREATE_NAME_LABEL, this), 0, 0);
  fields->addWidget(m_name, 0, 1);
  fields->addWidget(aDHCreateSetLabel("Number of selected nodes:", IDC_ADH_CREATE_COUNT_LABEL, this), 1, 0);
  fields->addWidget(aDHCreateSetLabel("123", IDC_ADH_CREATE_COUNT, this), 1, 1);
  auto* viewSets = new CButtonZELT("View Sets...", IDC_ADH_CREATE_VIEW_SETS, this);
  connect(viewSets, &QAbstractButton::clicked, this, [this] { OnViewSets(); });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(viewSets);
  layout->addLayout(kitOkCancelRow(this));
}

bool CDlgADHCreateSet::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  m_name->setText("newset");
  const char* nameLabel = nullptr;
  const char* countLabel = nullptr;
  int count = 0;
  // The labels and the count are chosen together, so the number shown is of the same kind as the
  // set that createOnce will make.
  switch (tnGetCurrentTool()) {
    case kToolSelect3DMeshNodeStrings:
      nameLabel = "Edge set name:", countLabel = "Number of selected edges:", count = seCountSelectedEdges();
      break;
    case kToolSelect3DMeshBoundaryFaces:
      nameLabel = "Face set name:", countLabel = "Number of selected faces:", count = seCountSelectedBoundaryFaces();
      break;
    case kToolSelect3DMeshNodes:
    // Both node tools share one selection of mesh nodes and lead to a node set.
    case kToolSelect3DMeshBoundaryNodes:
      nameLabel = "Node set name:", countLabel = "Number of selected nodes:";
      count = static_cast<int>(seSelectedMeshNodes(me3DMesh()).size());
      break;
    default: return result;
  }
  dlgSetItemText(this, IDC_ADH_CREATE_NAME_LABEL, nameLabel);
  dlgSetItemText(this, IDC_ADH_CREATE_COUNT_LABEL, countLabel);
  dlgSetItemText(this, IDC_ADH_CREATE_COUNT, QString::asprintf("%d", count));
  return result;
}

void CDlgADHCreateSet::createOnce() {
  // OK after "View Sets..." arrives here a second time and must not make the set again. A name
  // edited in between has no effect, since the set already has its name.
  if (m_created) return;
  const std::string name = m_name->text().toStdString();
  switch (tnGetCurrentTool()) {
    case kToolSelect3DMeshNodes:
    case kToolSelect3DMeshBoundaryNodes: adCreateNodeSet(name); break;
    case kToolSelect3DMeshBoundaryFaces: adCreateFaceSet(name); break;
    case kToolSelect3DMeshNodeStrings: adCreateEdgeSet(name); break;
    // Returning before the flag is set keeps Created() false, so the command does not ask for a
    // redraw.
    default: return;  // no set for any other tool
  }
  m_created = true;
}

void CDlgADHCreateSet::OnOK() {
  createOnce();
  CDialogZELT::OnOK();
}

void CDlgADHCreateSet::OnViewSets() {
  // The set is made before View Sets opens, and closing this dialog with Cancel afterwards does
  // not remove it.
  createOnce();
  CDlgADHViewSets sets(this);
  sets.DoModal();
}
