// The TIN picker: it shows the TIN branch of the explorer, opens on the preselected TIN, and only a
// TIN node becomes the choice.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>

#include "base/text/GuidText.h"
#include "data/tree/ui/TreeNodeIcons.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/items/TinTreeItem.h"
#include "geom/tin/items/ui/CDlgSelTinTree.h"
#include "geom/tin/records/TinFixture.h"
#include "support/ModalDialogs.h"

namespace {

class TinPickerGuiTest : public TinTest {
 protected:
  void SetUp() override {
    ensureApplication();
    TinTest::SetUp();
    tnInstallTinTreeItems();
  }
  void TearDown() override {
    TinTest::TearDown();
    tnSetTreeItemLink({});
  }
  static QPushButton* okButton(QWidget* dialog) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == "OK") return button;
    return nullptr;
  }
};

TEST_F(TinPickerGuiTest, OpensOnThePreselectedTinAndOnlyTinsAreChosen) {
  tnNewTin(true, nullptr, "a");
  tinrec* b = tnNewTin(true, nullptr, "b");
  CDlgSelTinTree dialog(nullptr, utGuidToText(b->guid));
  whenModal([&](QWidget* modal) {
    QTreeWidget* tree = dialog.Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), "TIN Data");
    ASSERT_EQ(root->childCount(), 2);
    // Each entry shows its explorer icons: a TIN's normal one, and its selected one while selected.
    int normal = 0, selected = 0;
    b->treeItem->GetIcons(normal, selected);
    const QIcon icon = root->child(0)->icon(0);
    EXPECT_EQ(icon.pixmap(kTreeIconSize, QIcon::Normal).toImage(), treeIconPixmap(normal).toImage());
    EXPECT_EQ(icon.pixmap(kTreeIconSize, QIcon::Selected).toImage(), treeIconPixmap(selected).toImage());
    EXPECT_EQ(dialog.ChosenTin(), b);
    tree->setCurrentItem(root);  // the root is no TIN: the choice stays
    EXPECT_EQ(dialog.ChosenTin(), b);
    // The chosen TIN keeps its selected icon while the tree's selection is elsewhere, and gives it
    // back when another TIN is chosen.
    const auto shown = [](QTreeWidgetItem* entry) { return entry->icon(0).pixmap(kTreeIconSize).toImage(); };
    EXPECT_EQ(shown(root->child(1)), treeIconPixmap(selected).toImage());
    tree->setCurrentItem(root->child(0));
    EXPECT_EQ(shown(root->child(1)), treeIconPixmap(normal).toImage());
    EXPECT_EQ(shown(root->child(0)), treeIconPixmap(selected).toImage());
    okButton(modal)->click();
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(dialog.ChosenTin()->name, "a");
}

TEST_F(TinPickerGuiTest, ADeletedTinLeavesNothingChosen) {
  tnNewTin(true, nullptr, "a");
  tinrec* gone = tnNewTin(true, nullptr, "gone");
  const std::string guid = utGuidToText(gone->guid);
  tnDeleteTin(gone);
  CDlgSelTinTree dialog(nullptr, guid);
  whenModal([&](QWidget* modal) { okButton(modal)->click(); });
  EXPECT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(dialog.ChosenTin(), nullptr);
}

}  // namespace
