/*
 * Keeps a grid id and its i, j and k indices in step while either is edited, then selects the
 * cells or nodes they name. The dialog's members are the shared state: an edit reads them from the
 * fields, converts one form into the other, writes them back and ends in ShowMatches, which
 * rebuilds the match list from the indices. OK selects that list, so a typed id counts only
 * through the indices it was turned into.
 */
#include "edit/tools/ui/DlgFindNode.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "edit/selection/GridIdSearch.h"
#include "edit/selection/SelectionInfo.h"
#include "geom/grid/GridAdapters.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { IDD_FIND_NODE = 1195, IDC_ID = 4, IDC_I = 5, IDC_J = 6, IDC_K = 7, IDC_ID_LABEL = 8, IDC_ID_LIST = 12 };
constexpr int kListWidth = 195;  // pixels

// The cast is unchecked: id must belong to a control created as CEditZELTInt, not to one of the
// labels.
CEditZELTInt* intEdit(QWidget* dialog, int id) { return static_cast<CEditZELTInt*>(kitDialogItem(dialog, id)); }

}  // namespace

CDlgFindNode::CDlgFindNode(bool is2D, bool isCell, QWidget* parent)
    : CDialogZELT(IDD_FIND_NODE, parent), is2D(is2D), isCell(isCell) {
  setWindowTitle("Find Grid Cell");
  auto* grid = new QGridLayout;
  int row = 0;
  for (auto [label, editId] : {std::pair{"i:", IDC_I}, {"j:", IDC_J}, {"k:", IDC_K}}) {
    grid->addWidget(new QLabel(label, this), row, 0);
    auto* edit = new CEditZELTInt(editId, this);
    connect(edit, &QLineEdit::editingFinished, this, [this] { IndexChanged(); });
    grid->addWidget(edit, row++, 1);
  }
  auto* idLabel = new QLabel(isCell ? "Cell ID" : "Node ID", this);
  setKitControlId(idLabel, IDC_ID_LABEL);
  grid->addWidget(idLabel, row, 0);
  auto* idEdit = new CEditZELTInt(IDC_ID, this);
  connect(idEdit, &QLineEdit::editingFinished, this, [this] { IdChanged(); });
  grid->addWidget(idEdit, row, 1);
  auto* list = new QLabel(this);
  setKitControlId(list, IDC_ID_LIST);
  // Shares its place with the id field; ShowMatches keeps exactly one of the two visible.
  grid->addWidget(list, row, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(kitOkCancelRow(this));
}

bool CDlgFindNode::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // The nodes found are drawn and described at their elevations, which a changed grid has yet to get.
  geRefreshGridElevations(is2D);
  int counts[3];
  seGridIndexCounts(is2D, isCell, counts);
  intEdit(this, IDC_I)->SetIntRange(0, counts[0]);
  intEdit(this, IDC_J)->SetIntRange(0, counts[1]);
  intEdit(this, IDC_K)->SetIntRange(0, counts[2]);
  intEdit(this, IDC_K)->setEnabled(!is2D);
  // Ids start at 1, as 0 is a wildcard only for indices: counts of 10, 5 and 4 allow ids 1 to 200.
  intEdit(this, IDC_ID)->SetIntRange(1, counts[0] * counts[1] * counts[2]);
  UpdateData(false);
  IndexChanged();
  return true;
}

void CDlgFindNode::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXInt(dx, IDC_I, i);
  dlgDDXInt(dx, IDC_J, j);
  dlgDDXInt(dx, IDC_K, k);
  dlgDDXInt(dx, IDC_ID, id);
}

void CDlgFindNode::IdChanged() {
  UpdateData(true);
  int ijk[3];
  // When the lookup fails, i, j and k keep their values, and the matches still follow those.
  if (seGridIndicesOfId(is2D, isCell, id, ijk)) i = ijk[0], j = ijk[1], k = ijk[2];
  UpdateData(false);
  ShowMatches();
}

void CDlgFindNode::IndexChanged() {
  UpdateData(true);
  matches_ = seGetGridIdsInRange(is2D, isCell, i, j, is2D ? 1 : k);
  // With no match or several, id keeps its last value.
  if (matches_.size() == 1) id = matches_.front();
  UpdateData(false);
  ShowMatches();
}

void CDlgFindNode::ShowMatches() {
  matches_ = seGetGridIdsInRange(is2D, isCell, i, j, is2D ? 1 : k);
  // In 3D, i = 2, j = 3, k = 0 is not single, so the list replaces the id field; in 2D k is
  // ignored.
  const bool single = i != 0 && j != 0 && (is2D || k != 0);
  auto* list = static_cast<QLabel*>(kitDialogItem(this, IDC_ID_LIST));
  const QFontMetrics metrics(list->font());
  list->setText(QString::fromStdString(seGridIdListText(matches_, [&metrics](const std::string& text) {
    return metrics.horizontalAdvance(QString::fromStdString(text)) <= kListWidth;
  })));
  list->setVisible(!single);
  intEdit(this, IDC_ID)->setVisible(single);
}

void CDlgFindNode::OnOK() {
  if (!UpdateData(true)) return;
  ShowMatches();
  seSelectFoundGridIds(is2D, isCell, matches_);
  EndDialog(1);
}

void seFindGridCellOrNode(bool is2D, bool isCell) {
  CDlgFindNode dialog(is2D, isCell);
  if (dialog.DoModal() != 1) return;
  ewUpdateXYZFBar();
  drRequestRedraw(0);
}
