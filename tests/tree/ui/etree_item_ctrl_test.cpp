// The node chooser: which explorer nodes it shows, where, and how it finds and selects them.
#include <QApplication>

#include "data/tree/ui/ETreeItemCtrl.h"
#include "data/tree/ui/TreeNodeIcons.h"
#include "tree/TreeFixture.h"

namespace {
int argc = 1;
char name[] = "zelt-test";
char* argv[] = {name, nullptr};

// A TIN holding a dataset, a folder with a dataset and a vector dataset in it, and a text file.
class ETreeItemCtrlTest : public TreeTest {
 protected:
  static void SetUpTestSuite() {
    // Qt widgets need a QApplication, and a process may have one at most, so an instance that
    // already exists is reused. It is never deleted and keeps using argc and argv, which is why
    // those live at namespace scope.
    if (!qApp) new QApplication(argc, argv);
  }
  void SetUp() override {
    TreeTest::SetUp();
    tin = add<TestObjectNode>(nullptr, TI_CONMOD, "tin");
    head = add<TestObjectNode>(tin, TI_FUNC, "head");
    folder = add<TestObjectNode>(tin, TI_CONMOD, "folder");
    conc = add<TestObjectNode>(folder, TI_FUNC, "conc");
    velocity = add<TestObjectNode>(folder, TI_VFUNC, "velocity");
    notes = add<TestObjectNode>(tin, TI_TXTFILE, "notes");
  }
  // Each entry's name, indented by its depth.
  std::vector<std::string> shown() const {
    std::vector<std::string> names;
    // The iterator walks parents before their children, in display order, so the list reads like
    // the tree on screen. It takes a non-const widget, hence the cast; the entries are only read.
    for (QTreeWidgetItemIterator it(const_cast<CETreeItemCtrl*>(&ctrl)); *it; ++it) {
      int depth = 0;
      for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++depth;
      names.push_back(std::string(depth, '.') + (*it)->text(0).toStdString());
    }
    return names;
  }
  ETreeItem* selected() const { return CETreeItemCtrl::GetNode(ctrl.currentItem()); }

  // Built with the fixture object, which gtest creates after SetUpTestSuite, so the application
  // exists by then.
  CETreeItemCtrl ctrl{1, nullptr};
  ETreeItem *tin, *head, *folder, *conc, *velocity, *notes;
};

TEST_F(ETreeItemCtrlTest, SubtreeCopiesTheProjectTreeAndSelectsTheLastEntry) {
  ctrl.AddSubtree(tin, true, nullptr);
  EXPECT_EQ(shown(), (std::vector<std::string>{"tin", ".head", ".folder", "..conc", "..velocity", ".notes"}));
  EXPECT_EQ(selected(), notes);
  EXPECT_EQ(ctrl.GetSelectedCount(), 1);

  ctrl.clear();
  ctrl.AddItem(tin, nullptr);
  // With false, folder gets no entry of its own. Its children go below tin, the first top-level
  // entry, because no parent is passed.
  ctrl.AddSubtree(folder, false, nullptr);
  EXPECT_EQ(shown(), (std::vector<std::string>{"tin", ".conc", ".velocity"})) << "under the first top-level entry";
}

TEST_F(ETreeItemCtrlTest, SubtreeOfKindsLiftsMatchesOutOfOtherNodes) {
  // folder is of neither kind, so it gets no entry and conc and velocity move up one level to tin.
  // tin itself is shown whatever its kind, because the flag asks for the top node.
  ctrl.AddSubtreeOfKinds(tin, {TI_FUNC, TI_VFUNC}, true, nullptr);
  EXPECT_EQ(shown(), (std::vector<std::string>{"tin", ".head", ".conc", ".velocity"}));

  ctrl.clear();
  QTreeWidgetItem* top = ctrl.AddItem(folder, nullptr);
  // tin is left out here, and its one vector dataset, two levels down in the project tree, lands
  // directly below the given entry.
  ctrl.AddSubtreeOfKind(tin, TI_VFUNC, false, top);
  EXPECT_EQ(shown(), (std::vector<std::string>{"folder", ".velocity"}));
}

TEST_F(ETreeItemCtrlTest, SelectItemFindsTheNodeOrLeavesTheSelection) {
  ctrl.AddSubtree(tin, true, nullptr);
  QTreeWidgetItem* entry = ctrl.SelectItem(conc);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(CETreeItemCtrl::GetNode(entry), conc);
  EXPECT_EQ(selected(), conc);
  EXPECT_EQ(ctrl.GetSelectedCount(), 1);

  // This node never gets an entry, so the search fails and conc has to stay selected.
  TestObjectNode outside(TI_FUNC, "outside");
  EXPECT_EQ(ctrl.SelectItem(&outside), nullptr);
  EXPECT_EQ(ctrl.SelectItem(head, entry), nullptr) << "head is not below conc";
  EXPECT_EQ(selected(), conc);

  ETreeItem* other = add<TestObjectNode>(nullptr, TI_FUNC, "second top");
  ctrl.AddItem(other, nullptr);
  // Moves the selection into the first top-level branch, so that finding other means leaving that
  // branch.
  ctrl.SelectItem(head);
  EXPECT_EQ(ctrl.SelectItem(other), ctrl.topLevelItem(1)) << "a later top-level entry is found too";
}

TEST_F(ETreeItemCtrlTest, SelectFirstOfKindKeepsAMatchingSelectionElseWalksDown) {
  ctrl.AddSubtree(tin, true, nullptr);
  ctrl.SelectItem(velocity);
  EXPECT_EQ(ctrl.SelectFirstOfKind(TI_VFUNC, nullptr), velocity);
  EXPECT_EQ(selected(), velocity);

  ctrl.SelectItem(tin);
  EXPECT_EQ(ctrl.SelectFirstOfKind(TI_FUNC, nullptr), head) << "from the selection to its first child";
  // child(1) is folder, and the search starts there. conc is of kind TI_FUNC and is passed over.
  EXPECT_EQ(ctrl.SelectFirstOfKinds({TI_VFUNC, TI_TXTFILE}, ctrl.topLevelItem(0)->child(1)), velocity)
      << "from folder down to conc, then along to velocity";
  EXPECT_EQ(selected(), velocity);
  // tin was made with the kind TI_CONMOD, so no entry matches TI_TIN; a failed search must leave
  // velocity selected.
  EXPECT_EQ(ctrl.SelectFirstOfKind(TI_TIN, ctrl.topLevelItem(0)), nullptr);
  EXPECT_EQ(selected(), velocity);
}

// Compares rendered pixels, since QPixmap has no comparison of its own.
bool showsIcon(const QIcon& icon, QIcon::Mode mode, int index) {
  return icon.pixmap(kTreeIconSize, mode).toImage() == treeIconPixmap(index).toImage();
}

TEST_F(ETreeItemCtrlTest, EntriesShowTheNodesNormalIconAndTheirActiveIconWhenSelected) {
  ETreeItem* array = add<IconObjectNode>(tin, TI_FUNC, "array");
  QTreeWidgetItem* entry = ctrl.AddItem(array, nullptr);
  EXPECT_EQ(ctrl.iconSize(), kTreeIconSize);
  ASSERT_FALSE(entry->icon(0).isNull());
  EXPECT_TRUE(showsIcon(entry->icon(0), QIcon::Normal, 7));
  EXPECT_TRUE(showsIcon(entry->icon(0), QIcon::Selected, 18));
  // Without this difference the two checks above could pass with the icons swapped.
  EXPECT_FALSE(treeIconPixmap(7).toImage() == treeIconPixmap(18).toImage()) << "icons of two indices differ";
  EXPECT_TRUE(ctrl.AddItem(head, nullptr)->icon(0).isNull()) << "icon index 0: no icon";
}

}  // namespace
