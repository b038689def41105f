/*
 * Keeps a tree widget in step with the project tree and turns the user's actions in it into calls
 * on that tree. The project tree leads: it reports changes through observer methods such as
 * itemInserted and selectionChanged, which update the entry found in m_entries. The other way,
 * OnTreeNotice, label edits and the two callbacks given to the widget go from entry to node with
 * NodeOf and call the tree's services. While m_mirroring is set, notices and label changes are
 * ignored, so the view's own updates don't come back as user actions.
 */
#include "data/tree/ui/DlgTreeKVX.h"

#include <QEvent>
#include <QFont>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include "core/prefs/Preferences.h"
#include "data/tree/ExplorerActions.h"
#include "data/tree/TreeEditing.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "data/tree/ui/TreeNodeIcons.h"
#include "platform/BusyState.h"
#include "uikit/TristateCheck.h"
#include "uikit/ui/TreeChecks.h"

namespace {
// Sets the view from the tree without taking the view's signals for the user's doing.
struct Mirroring {
  explicit Mirroring(bool& flag) : flag(flag), was(flag) { flag = true; }
  ~Mirroring() { flag = was; }
  bool& flag;
  // The earlier value is put back rather than false, because these objects nest: itemInserted
  // still needs the flag after CreateEntry has ended its own.
  bool was;
};

// Calls itself for submenus. A command's id travels in the action's data, where OnRightClick reads
// it once the menu has closed.
void addEntries(QMenu* menu, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& e : entries) {
    if (e.kind == MenuEntry::Separator) {
      menu->addSeparator();
    } else if (e.kind == MenuEntry::Submenu) {
      addEntries(menu->addMenu(QString::fromStdString(e.text)), e.children);
    } else {
      QAction* action = menu->addAction(QString::fromStdString(e.text));
      action->setData(e.id);
      action->setEnabled(e.enabled);
      // The test asks whether the entry has a check state at all, the dereference what it is. A
      // state of false still gives a checkable entry, shown unticked.
      if (e.checked) {
        action->setCheckable(true);
        action->setChecked(*e.checked);
      }
    }
  }
}
}  // namespace

CDlgTreeKVX::CDlgTreeKVX(QWidget* parent) : QWidget(parent) {
  setWindowTitle("Project Explorer");
  // The first callback handles drops, the second a toggle of the check box. The next check state
  // is worked out from the node, not from what the entry shows.
  m_tree = new ExplorerTreeCtrl(
      this, [this](QTreeWidgetItem* target, QTreeWidgetItem* dragged) { OnDrop(target, dragged); },
      [this](QTreeWidgetItem* entry) {
        if (ETreeItem* node = NodeOf(entry)) ptSetItemCheck(node, toggledCheck(ptGetItemCheck(node)));
      });
  m_tree->EnableCheckBoxes(true);
  m_tree->SetMultipleSelection(true);
  m_tree->SetBranchWrap(true);
  m_tree->setIconSize(kTreeIconSize);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_tree);
  setMinimumSize(20, 50);
  // Qt emits itemChanged for a new icon, font or flag as well as for an edited text, so ShowState
  // would set it off without the guard.
  connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* entry, int) {
    if (!m_mirroring) OnLabelEdited(entry);
  });
  m_tree->installEventFilter(this);
  m_tree->viewport()->installEventFilter(this);
  ptTree().SetObserver(this);
  // Nodes that exist before the window does get their entries the same way as later ones. A parent
  // must come before its children, or itemInserted would find no parent entry and put the child at
  // the top level.
  for (ETreeIterator it(nullptr); it.Current(); it.Next()) itemInserted(it.Current());
}

// Ends the tree's reports before the window and its entries are gone.
CDlgTreeKVX::~CDlgTreeKVX() { ptTree().SetObserver(nullptr); }

// Drops key and mouse input while the program is busy, since returning true ends the event's
// handling. Paint and other events pass, so the view still redraws.
bool CDlgTreeKVX::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
      if (ouIsBusy()) return true;
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

// Gives null for a node without an entry, which includes a null node; itemInserted relies on this
// for top-level items.
QTreeWidgetItem* CDlgTreeKVX::EntryOf(const ETreeItem* node) const {
  auto it = m_entries.find(node);
  return it == m_entries.end() ? nullptr : it->second;
}

// The entry carries its node as a plain pointer in its user data, set in CreateEntry. A null entry
// gives a null node.
ETreeItem* CDlgTreeKVX::NodeOf(const QTreeWidgetItem* entry) const {
  return entry ? static_cast<ETreeItem*>(entry->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

std::vector<ETreeItem*> CDlgTreeKVX::NodesOf(const std::vector<QTreeWidgetItem*>& entries) const {
  std::vector<ETreeItem*> nodes;
  for (QTreeWidgetItem* e : entries)
    if (ETreeItem* n = NodeOf(e)) nodes.push_back(n);
  return nodes;
}

// Brings the whole look of an entry up to date from its node: name, check, bold for the active
// node, icon and whether the label can be edited.
void CDlgTreeKVX::ShowState(QTreeWidgetItem* entry, ETreeItem* node) {
  Mirroring mirroring(m_mirroring);
  entry->setText(0, QString::fromStdString(node->GetName()));
  TreeChecks::ShowCheck(entry, ptGetItemCheck(node));
  const bool active = ptIsActiveItem(node);
  QFont font = entry->font(0);
  font.setBold(active);
  entry->setFont(0, font);
  // The active node of its class shows its active icon, selected or not.
  int normal = 0, activeIcon = 0;
  node->GetIcons(normal, activeIcon);
  if (normal > 0) {
    // With normal icon 5 and active icon 6, an active node shows 6 and an inactive one 5. If the
    // active icon is 0, both show 5.
    const int shown = active && activeIcon > 0 ? activeIcon : normal;
    entry->setIcon(0, treeEntryIcon(shown, shown));
  }
  // Without this flag Qt doesn't toggle the check itself, so a change of check has to go through
  // the node.
  Qt::ItemFlags flags = entry->flags() & ~Qt::ItemIsUserCheckable;
  entry->setFlags(node->CanRename() ? flags | Qt::ItemIsEditable : flags & ~Qt::ItemIsEditable);
}

QTreeWidgetItem* CDlgTreeKVX::CreateEntry(ETreeItem* node) {
  Mirroring mirroring(m_mirroring);
  auto* entry = new QTreeWidgetItem;
  entry->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(node)));
  // A node that can have children shows its expander even while it has none.
  entry->setChildIndicatorPolicy(node->CanHaveChildren() ? QTreeWidgetItem::ShowIndicator
                                                         : QTreeWidgetItem::DontShowIndicatorWhenChildless);
  m_entries[node] = entry;
  return entry;
}

void CDlgTreeKVX::itemInserted(ETreeItem* item) {
  Mirroring mirroring(m_mirroring);
  QTreeWidgetItem* entry = CreateEntry(item);
  // The node already has its place in the project tree, so its sibling index there is the position
  // the entry needs here.
  const int index = ptGetSiblingIndex(item);
  if (QTreeWidgetItem* parent = EntryOf(ptGetParentItem(item)))
    parent->insertChild(index, entry);
  else
    m_tree->insertTopLevelItem(index, entry);
  ShowState(entry, item);
}

void CDlgTreeKVX::itemRemoving(ETreeItem* item) {
  Mirroring mirroring(m_mirroring);
  QTreeWidgetItem* entry = EntryOf(item);
  // The map must lose the pointer before the entry dies. Deleting an entry also deletes its child
  // entries, so their nodes must be out of the map by then too.
  m_entries.erase(item);
  delete entry;
}

void CDlgTreeKVX::itemMoved(ETreeItem* item) {
  Mirroring mirroring(m_mirroring);
  QTreeWidgetItem* entry = EntryOf(item);
  if (!entry) return;
  // A top-level entry has no parent item and can only be taken out through the widget, hence the
  // two branches.
  QTreeWidgetItem* oldParent = entry->parent();
  if (oldParent)
    oldParent->removeChild(entry);
  else
    m_tree->takeTopLevelItem(m_tree->indexOfTopLevelItem(entry));
  EntryOf(ptGetParentItem(item))->insertChild(ptGetSiblingIndex(item), entry);
  entry->setExpanded(true);
  // Taking the entry out of the view dropped the selection of the moved nodes; show it again.
  for (ETreeIterator it(item); it.Current(); it.Next()) {
    // One selected node in the moved branch is enough: selectionChanged shows the whole selection
    // again, so the loop can stop there.
    if (ptTree().IsSelected(it.Current())) {
      selectionChanged();
      break;
    }
  }
}

void CDlgTreeKVX::itemChanged(ETreeItem* item) {
  if (QTreeWidgetItem* entry = EntryOf(item)) ShowState(entry, item);
}

void CDlgTreeKVX::selectionChanged() {
  Mirroring mirroring(m_mirroring);
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  m_tree->ClearSelection(true);
  for (ETreeItem* node : selected)
    if (QTreeWidgetItem* entry = EntryOf(node)) entry->setSelected(true);
  // NoUpdate moves the current item, where keyboard steps start, without altering the selection
  // just set. With several nodes selected the current item is left alone.
  if (selected.size() == 1) m_tree->setCurrentItem(EntryOf(selected.front()), 0, QItemSelectionModel::NoUpdate);
}

void CDlgTreeKVX::expandItem(ETreeItem* item) {
  if (QTreeWidgetItem* entry = EntryOf(item)) entry->setExpanded(true);
}

void CDlgTreeKVX::ensureVisible(ETreeItem* item) {
  if (QTreeWidgetItem* entry = EntryOf(item)) m_tree->scrollToItem(entry);
}

void CDlgTreeKVX::collapseAll() { m_tree->collapseAll(); }

void CDlgTreeKVX::editLabel(ETreeItem* item) {
  QTreeWidgetItem* entry = EntryOf(item);
  if (!entry) return;
  m_tree->setFocus();
  m_tree->scrollToItem(entry);
  m_tree->editItem(entry, 0);
}

void CDlgTreeKVX::OnSelectionChanged(QTreeWidgetItem* entry, bool pending) {
  // The project tree gets the new selection first, so that the calls below, which may ask for it,
  // don't see the old one. This also holds for a pending change.
  ptTree().SetSelection(NodesOf(m_tree->GetSelectedItems()));
  ETreeItem* node = NodeOf(entry);
  // A click on no node, or on one whose parent is being deleted, must not make anything active.
  if (!node || ptIsBeingDeleted(ptGetParentItem(node), nullptr)) return;
  if (!pending) {
    // A pending change skips activation, the module switch and the selection action; they wait for
    // a notice that isn't pending.
    node->MakeActive();
    // Read at each selection, so that a change made in any Preferences dialog holds at once.
    if (prefsrec().general.changeModuleOnTreeSelection) node->SwitchToModule();
    ptRunSelectionAction(node);
  }
  // Null names no single item, and CDlgTimeStepKVX takes it as a reason to reload without asking
  // which item is active.
  ptTree().NotifyActiveChanged(nullptr);
}

void CDlgTreeKVX::OnLabelEdited(QTreeWidgetItem* entry) {
  ETreeItem* node = NodeOf(entry);
  if (!node) return;
  const std::string typed = entry->text(0).toStdString();
  // An edit that ends with the old name, or a change that left the text alone, is no rename.
  if (typed == node->GetName()) return;
  // The rename may be refused. Either way ShowState writes the node's own name back, so the label
  // doesn't keep a text the node hasn't taken.
  if (ptRenameByUser(node, typed)) {
    ShowState(entry, node);
    return;
  }
  ShowState(entry, node);
  // The old name is back; the user gets the edit again.
  QTimer::singleShot(0, this, [this, node] { editLabel(node); });
}

// The caller deletes the menu after use, as OnRightClick does; otherwise it lives as long as its
// parent.
QMenu* CDlgTreeKVX::BuildMenu(const ContextMenu& menu, QWidget* parent) const {
  auto* popup = new QMenu(parent);
  addEntries(popup, menu.entries);
  return popup;
}

void CDlgTreeKVX::OnRightClick(QTreeWidgetItem* entry, const QPoint& screenPoint) {
  // A click on empty space has a null entry and goes on, to ask for the menu without a node. An
  // entry that has no node gets no menu.
  if (entry && !NodeOf(entry)) return;
  const ContextMenu menu = ptPrepareContextMenu(NodeOf(entry), screenPoint.x(), screenPoint.y());
  if (menu.kind == ContextMenu::None) return;
  QMenu* popup = BuildMenu(menu, this);
  QAction* chosen = popup->exec(screenPoint);
  // Zero stands for a menu closed without a choice, so a command with the id 0 would not run.
  const int id = chosen ? chosen->data().toInt() : 0;
  delete popup;
  // Runs after the popup is deleted, which is why the id was copied out of the action first.
  if (id) ptRunContextCommand(menu, id);
}

void CDlgTreeKVX::OnDrop(QTreeWidgetItem* target, QTreeWidgetItem* dragged) {
  ptDropSelection(NodeOf(target), NodeOf(dragged), NodesOf(m_tree->GetSelectedItems()));
}

long CDlgTreeKVX::OnTreeNotice(QTreeWidget*, TreeNotice notice, const TreeNoticeArgs& args) {
  // Zero tells the widget that the notice was not handled. Without this test, the selection shown
  // by selectionChanged would be sent back to the project tree.
  if (m_mirroring) return 0;
  switch (notice) {
    case TREE_SEL_CHANGED:
      // The value 1 marks the selection change as pending.
      OnSelectionChanged(args.item, args.value == 1);
      return 1;
    case TREE_CONTEXT_MENU:
      OnRightClick(args.item, args.point);
      return 1;
    case TREE_DELETE_ITEM:
      return ptDeleteByKey(NodeOf(args.item)) ? 1 : 0;
    // In this notice args.item is the target and args.first the dragged entry; the whole selection
    // is judged with them.
    case TREE_CAN_DROP:
      return ptCanDrop(NodeOf(args.first), NodeOf(args.item), NodesOf(m_tree->GetSelectedItems())) ? 1 : 0;
    case TREE_PARENT_DROPS:
      return 1;  // the explorer tree's drop handler moves the nodes, and the entries follow them
    case TREE_DELETE_SELECTED:
      ptDeleteNodes(NodesOf(args.items));
      return 1;
    case TREE_ACTIVATE: {
      // A double click opens the node (its dialog, file or summary) when it alone is selected.
      ETreeItem* node = NodeOf(args.item);
      // With two or more entries selected a double click opens nothing and counts as not handled.
      if (!node || m_tree->GetSelectedCount() >= 2) return 0;
      node->Open();
      return 1;
    }
    default:
      return 0;
  }
}
