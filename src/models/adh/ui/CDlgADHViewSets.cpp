/*
 * Runs three list pages over the sets held in adSimulation(): the shared base page drives the
 * list, name box, count and Delete button, and each subclass reaches into its own vector of sets.
 * No page keeps a copy, so a list row is also the index into that vector, and the list is refilled
 * after a rename or deletion. OnInitDialog fills the list and asks ChooseOnOpening for the
 * starting row; later row changes go through Highlight and showSet. Code that moves the row itself
 * blocks the list's signals and does those two steps on its own.
 */
#include "models/adh/ui/CDlgADHViewSets.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/NodeStrings.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/adh/AdhSets.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListBoxZELT.h"
#include "uikit/ui/TabDialogZELT.h"
#include "wingui/draw/Primitives2D.h"

namespace {

// One template serves all three pages; the texts passed to the constructor tell them apart.
constexpr int kPageTemplate = 3185;
enum { kNodePage = 0, kEdgePage = 1, kFacePage = 2 };

QString numberText(int n) { return QString::asprintf("%d", n); }

// The last set whose member count equals the selection's, else none (and the first is shown).
template <class Set, class Count>
void chooseByCount(const std::vector<Set>& sets, int selectedCount, Count count, int& selected, int& shown) {
  // Only sizes are compared, not members. With sets of 4, 7 and 4 members and 4 items selected,
  // the later match overwrites the earlier one and selected ends as 2; with 5 items selected
  // nothing matches, so selected stays -1 and shown becomes 0.
  selected = -1;
  for (int i = 0; i < static_cast<int>(sets.size()); ++i)
    if (count(sets[i]) == selectedCount) selected = i;
  shown = selected < 0 ? 0 : selected;
}

int startPage() {
  switch (tnGetCurrentTool()) {
    case kToolSelect3DMeshBoundaryFaces: return kFacePage;
    case kToolSelect3DMeshNodeStrings: return kEdgePage;
    default: return kNodePage;
  }
}

}  // namespace

// Builds and connects the controls but leaves them empty. Filling waits for OnInitDialog, because
// SetCount, SetName and the other pure virtual methods cannot be called while the base part is
// under construction.
CDlgADHViewSetsPage::CDlgADHViewSetsPage(const char* title, const char* listLabel, const char* countLabel,
                                         const char* noneText, int listId)
    : CPropertyPageZELT(kPageTemplate),
      m_noneText(noneText),
      m_list(new CListBoxZELT(listId, this)),
      m_name(new CEditZELT(IDC_ADH_SET_NAME, this)),
      m_count(new QLabel(this)),
      m_delete(new CButtonZELT("Delete", IDC_ADH_DELETE_SET, this)) {
  SetPageTitle(title);
  setKitControlId(m_count, IDC_ADH_SET_COUNT);
  auto* sets = new QLabel(listLabel, this);
  setKitControlId(sets, IDC_ADH_SETS_LABEL);
  auto* name = new QLabel("Name:", this);
  setKitControlId(name, IDC_ADH_NAME_LABEL);
  auto* count = new QLabel(countLabel, this);
  setKitControlId(count, IDC_ADH_COUNT_LABEL);
  auto* fields = new QGridLayout;
  fields->addWidget(name, 0, 0);
  fields->addWidget(m_name, 0, 1);
  fields->addWidget(count, 1, 0);
  fields->addWidget(m_count, 1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sets);
  layout->addWidget(m_list, 1);
  layout->addLayout(fields);
  layout->addWidget(m_delete);
  connect(m_list, &QListWidget::currentRowChanged, this, [this](int) { OnSelchangeSetList(); });
  connect(m_delete, &QAbstractButton::clicked, this, [this] { OnDelete(); });
  connect(m_name, &QLineEdit::editingFinished, this, [this] { OnKillfocusName(); });
}

// Leaves the list without a current row, so a caller must read the old index beforehand and set a
// new row afterwards if it wants one. Signals are blocked because a row change here would run
// OnSelchangeSetList and alter the highlight on the mesh.
void CDlgADHViewSetsPage::fillList() {
  const QSignalBlocker quiet(m_list);
  m_list->clear();
  for (int i = 0; i < SetCount(); ++i) m_list->addItem(QString::fromStdString(SetName(i)));
  m_list->setCurrentRow(-1);
}

// The index must be a valid set position, since neither MemberCount nor SetName checks it.
void CDlgADHViewSetsPage::showSet(int index) {
  m_count->setText(numberText(MemberCount(index)));
  const QSignalBlocker quiet(m_name);
  m_name->setText(QString::fromStdString(SetName(index)));
}

bool CDlgADHViewSetsPage::OnInitDialog() {
  const bool result = CPropertyPageZELT::OnInitDialog();
  // Without sets the list holds the note as its single row and the controls are disabled. The
  // early return also keeps ChooseOnOpening from running, which reads sets[0] on the node and face
  // pages.
  if (SetCount() == 0) {
    const QSignalBlocker quiet(m_list);
    m_count->clear();
    m_count->setEnabled(false);
    m_list->clear();
    m_list->addItem(QString::fromStdString(m_noneText));
    m_list->setEnabled(false);
    m_name->setEnabled(false);
    m_delete->setEnabled(false);
    return result;
  }
  fillList();
  int selected = -1, shown = 0;
  ChooseOnOpening(selected, shown);
  {
    // ChooseOnOpening has already settled what the mesh shows, so this row change must not reach
    // Highlight.
    const QSignalBlocker quiet(m_list);
    m_list->setCurrentRow(selected);
  }
  // The shown set can differ from the selected row: when no set matches the mesh selection, no row
  // is current, yet the first set's name and count appear.
  showSet(shown);
  drFlush();
  return result;
}

void CDlgADHViewSetsPage::OnSelchangeSetList() {
  const int index = m_list->currentRow();
  // The row is -1 when nothing is current, and the note on an empty page is row 0 while SetCount()
  // is 0; both are turned away here.
  if (index < 0 || index >= SetCount()) return;
  Highlight(index);
  showSet(index);
  drFlush();
}

void CDlgADHViewSetsPage::OnDelete() {
  const int index = m_list->currentRow();
  if (index < 0 || index >= SetCount()) return;
  // This must come before DeleteSet, because the edge page still draws the set by its index. Once
  // the set is gone, old positions may no longer fit, hence the refill before a row is used again.
  BeforeDelete(index);
  DeleteSet(index);
  fillList();
  AfterDelete();
  if (SetCount() > 0) {
    {
      const QSignalBlocker quiet(m_list);
      // The first set becomes the chosen one whichever was deleted. With signals blocked,
      // Highlight and showSet run once, through the calls below.
      m_list->setCurrentRow(0);
    }
    Highlight(0);
    showSet(0);
  } else {
    const QSignalBlocker quiet(m_name);
    m_name->clear();
    m_count->clear();
    m_delete->setEnabled(false);
  }
  drFlush();
}

// editingFinished fires on Enter as well as on loss of focus. The text is stored as typed, with no
// test for an empty or duplicate name; sets are addressed by position here, not by name.
void CDlgADHViewSetsPage::OnKillfocusName() {
  const int index = m_list->currentRow();
  if (index < 0 || index >= SetCount()) return;
  RenameSet(index, m_name->text().toStdString());
  fillList();
}

// Node sets: the chosen set is the 3D mesh's node selection.
CDlgADHNodesViewSets::CDlgADHNodesViewSets()
    : CDlgADHViewSetsPage("Node Sets", "Node sets:", "Number of nodes in set:", "No Node Sets Exist",
                          IDC_ADH_NODE_SET_LIST) {}

// Read afresh on each call, so the bounds tests in the base page follow a deletion at once.
int CDlgADHNodesViewSets::SetCount() const { return static_cast<int>(adSimulation().nodeSets.size()); }
std::string CDlgADHNodesViewSets::SetName(int index) const { return adSimulation().nodeSets[index].name; }
void CDlgADHNodesViewSets::RenameSet(int index, const std::string& name) {
  adSimulation().nodeSets[index].name = name;
}
int CDlgADHNodesViewSets::MemberCount(int index) const {
  return static_cast<int>(adSimulation().nodeSets[index].nodes.size());
}

void CDlgADHNodesViewSets::ChooseOnOpening(int& selected, int& shown) {
  // Nodes already selected on the mesh are left alone and only matched to a set by their number.
  // With none selected, the first set is selected instead, which relies on the base page calling
  // this only when a set exists.
  const int count = static_cast<int>(seSelectedMeshNodes(me3DMesh()).size());
  const auto& sets = adSimulation().nodeSets;
  if (count > 0) {
    chooseByCount(sets, count, [](const adhnodesetrec& s) { return static_cast<int>(s.nodes.size()); }, selected,
                  shown);
    return;
  }
  selected = shown = 0;
  adSelectNodeSet(sets[0]);
}

void CDlgADHNodesViewSets::Highlight(int index) {
  // The clearing comes first so that nodes of the previously chosen set do not stay selected
  // beside the new ones.
  adClearNodeSelection();
  adSelectNodeSet(adSimulation().nodeSets[index]);
}

void CDlgADHNodesViewSets::DeleteSet(int index) { adDeleteNodeSet(index); }
// This matters most when the last set goes: OnDelete then makes no Highlight call that would clear
// the deleted set's nodes.
void CDlgADHNodesViewSets::AfterDelete() { adClearNodeSelection(); }

// Edge sets: the chosen set is the current edge set, drawn highlighted.
CDlgADHEdgesViewSets::CDlgADHEdgesViewSets()
    : CDlgADHViewSetsPage("Edge Sets", "Edge sets:", "Number of edges in set:", "No Edge Sets Exist",
                          IDC_ADH_SET_LIST) {}

int CDlgADHEdgesViewSets::SetCount() const { return static_cast<int>(adSimulation().edgeSets.size()); }
std::string CDlgADHEdgesViewSets::SetName(int index) const { return adSimulation().edgeSets[index].name; }
void CDlgADHEdgesViewSets::RenameSet(int index, const std::string& name) {
  adSimulation().edgeSets[index].name = name;
}
int CDlgADHEdgesViewSets::MemberCount(int index) const {
  return static_cast<int>(adSimulation().edgeSets[index].edges.size());
}

// Row and shown set are equal here, and the choice also becomes the current edge set. Without a
// current one the last set is taken, so three sets give index 2.
void CDlgADHEdgesViewSets::ChooseOnOpening(int& selected, int& shown) {
  const int current = adCurrentEdgeSet();
  if (current < 0) {
    selected = shown = SetCount() - 1;
    seClearNodeStrings(&meGet3DNodeStrings(), false);
  } else {
    selected = shown = current;
    adDrawEdgeSetHighlight(current);
  }
  adSetCurrentEdgeSet(selected);
  adDrawEdgeSetHighlight(selected);
}

void CDlgADHEdgesViewSets::Highlight(int index) { adMoveEdgeHighlight(index); }

void CDlgADHEdgesViewSets::BeforeDelete(int index) {
  adDrawEdgeSetHighlight(index);
  // No edge set is current during the removal, so the remembered index cannot point at a deleted
  // or shifted set.
  adSetCurrentEdgeSet(-1);
}

void CDlgADHEdgesViewSets::DeleteSet(int index) { adDeleteEdgeSet(index); }

// Face sets: the chosen set is the selection of boundary faces.
CDlgADHFacesViewSets::CDlgADHFacesViewSets()
    : CDlgADHViewSetsPage("Face Sets", "Face sets:", "Number of faces in set:", "No Face Sets Exist",
                          IDC_ADH_SET_LIST) {}

int CDlgADHFacesViewSets::SetCount() const { return static_cast<int>(adSimulation().faceSets.size()); }
std::string CDlgADHFacesViewSets::SetName(int index) const { return adSimulation().faceSets[index].name; }
void CDlgADHFacesViewSets::RenameSet(int index, const std::string& name) {
  adSimulation().faceSets[index].name = name;
}
int CDlgADHFacesViewSets::MemberCount(int index) const {
  return static_cast<int>(adSimulation().faceSets[index].faces.size());
}

void CDlgADHFacesViewSets::ChooseOnOpening(int& selected, int& shown) {
  // Follows the rule of the node page, with the number of selected boundary faces as the size to
  // match.
  const int count = seCountSelectedBoundaryFaces();
  const auto& sets = adSimulation().faceSets;
  if (count > 0) {
    chooseByCount(sets, count, [](const adhfacesetrec& s) { return static_cast<int>(s.faces.size()); }, selected,
                  shown);
    return;
  }
  selected = shown = 0;
  adSelectFaceSet(sets[0]);
}

void CDlgADHFacesViewSets::Highlight(int index) {
  adClearFaceSelection();
  adSelectFaceSet(adSimulation().faceSets[index]);
}

void CDlgADHFacesViewSets::DeleteSet(int index) { adDeleteFaceSet(index); }
void CDlgADHFacesViewSets::AfterDelete() { adClearFaceSelection(); }

CDlgADHViewSets::CDlgADHViewSets(QWidget* parent)
    : CDialogZELT(IDD_ADH_VIEW_SETS, parent), m_tabs(new CTabDialogZELT(startPage(), this)) {
  setWindowTitle("View Sets");
  setKitControlId(m_tabs, IDC_ADH_VIEW_TABS);
  // The order of these calls must stay that of kNodePage, kEdgePage and kFacePage, since
  // startPage() returns a position among them.
  m_tabs->AddItem(new CDlgADHNodesViewSets);
  m_tabs->AddItem(new CDlgADHEdgesViewSets);
  m_tabs->AddItem(new CDlgADHFacesViewSets);
  m_tabs->Attach();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs, 1);
  layout->addLayout(kitOkCancelRow(this));
}
