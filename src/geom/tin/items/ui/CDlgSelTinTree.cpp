/*
 * Shows the TIN branch of the explorer tree in a modal picker and hands back the TIN the user
 * settled on. AddBranch copies the nodes recursively into tree entries that each carry a pointer
 * to their node; OnItemSelected follows that pointer whenever the current entry changes and
 * remembers the TIN behind it. tnPickTin runs the dialog in the GUI thread, and the installed
 * chooser turns its result into GUID text.
 */
#include "geom/tin/items/ui/CDlgSelTinTree.h"

#include <QApplication>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/text/GuidText.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/TreeNodeIcons.h"
#include "geom/tin/Tin.h"
#include "geom/tin/items/TinTreeItem.h"
#include "geom/tin/TinModule.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

enum { IDD_SEL_TIN_TREE = 4490, IDC_TIN_TREE = 2834, TIN_ROOT_SLOT = 1 };
constexpr int kNodeRole = Qt::UserRole;

bool belongsInPicker(const ETreeItem* node) {
  const int kind = node->GetKind();
  return kind == TI_FOLDER || kind == TI_TIN || kind == TI_ROOT;
}

ETreeItem* nodeOf(const QTreeWidgetItem* entry) {
  return entry ? static_cast<ETreeItem*>(entry->data(0, kNodeRole).value<void*>()) : nullptr;
}

}  // namespace

CDlgSelTinTree::CDlgSelTinTree(QWidget* parent, const std::string& preselected)
    : CDialogZELT(IDD_SEL_TIN_TREE, parent), m_preselected(preselected), m_tree(new QTreeWidget(this)) {
  setWindowTitle("Select TIN");
  m_nFlags |= 0x1;
  m_tree->setHeaderHidden(true);
  m_tree->setIconSize(kTreeIconSize);
  setKitControlId(m_tree, IDC_TIN_TREE);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("TIN:", this));
  layout->addWidget(m_tree, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
  resize(260, 320);
  connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* entry) { OnItemSelected(entry); });
}

bool CDlgSelTinTree::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_tree->clear();
  m_chosen = nullptr;
  // Clearing the tree deleted the entries, so a pointer kept from an earlier fill would dangle
  // when OnItemSelected restores its icon.
  m_chosenEntry = nullptr;
  ETreeItem* root = ptGetRootItem(TIN_ROOT_SLOT);
  if (!root) return true;
  AddBranch(root, nullptr);
  if (QTreeWidgetItem* top = m_tree->topLevelItem(0)) top->setExpanded(true);
  return true;
}

void CDlgSelTinTree::AddBranch(ETreeItem* node, QTreeWidgetItem* parentEntry) {
  // A node of another kind is left out with everything below it, since its children are never
  // visited.
  if (!belongsInPicker(node)) return;
  auto* entry = parentEntry ? new QTreeWidgetItem(parentEntry) : new QTreeWidgetItem(m_tree);
  entry->setText(0, QString::fromStdString(node->GetName()));
  entry->setIcon(0, treeNodeIcon(*node));
  entry->setData(0, kNodeRole, QVariant::fromValue(static_cast<void*>(node)));
  for (ETreeItem* child = ptGetFirstChildItem(node); child; child = ptGetNextSiblingItem(child)) AddBranch(child, entry);
  const tinrec* tin = tnGetItemTin(node);
  // Making the entry current fires currentItemChanged, so OnItemSelected records the preselected
  // TIN and OK returns it without a click. An empty or unmatched GUID preselects nothing.
  if (tin && !m_preselected.empty() && utGuidToText(tin->guid) == m_preselected) {
    m_tree->setCurrentItem(entry);
    m_tree->scrollToItem(entry);
  }
}

// Only a TIN node changes the choice. The chosen one shows its selected icon even while the tree's
// selection is elsewhere; the one chosen before gets its own icons back.
void CDlgSelTinTree::OnItemSelected(QTreeWidgetItem* entry) {
  const ETreeItem* node = nodeOf(entry);
  tinrec* tin = tnGetItemTin(node);
  if (!tin) return;
  if (m_chosenEntry) m_chosenEntry->setIcon(0, treeNodeIcon(*nodeOf(m_chosenEntry)));
  m_chosen = tin;
  m_chosenEntry = entry;
  int normal = 0, selected = 0;
  node->GetIcons(normal, selected);
  entry->setIcon(0, treeEntryIcon(selected, selected));
}

tinrec* tnPickTin(const std::string& preselectedGuid) {
  tinrec* chosen = nullptr;
  // The lambda writes chosen by reference, so this call must not return before the dialog has
  // closed.
  ouRunInGuiThread([&] {
    CDlgSelTinTree dialog(QApplication::activeWindow(), preselectedGuid);
    // OK with no TIN chosen leaves null too, the same result as Cancel.
    if (dialog.DoModal() == 1) chosen = dialog.ChosenTin();
  });
  return chosen;
}

void tnInstallTinPicker() {
  tnInstallTinChooser([](const std::string& guid) -> std::optional<std::string> {
    const tinrec* tin = tnPickTin(guid);
    if (!tin) return std::nullopt;
    return utGuidToText(tin->guid);
  });
}
