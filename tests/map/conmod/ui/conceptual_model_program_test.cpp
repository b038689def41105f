// Conceptual models in the running program: "New" > "Conceptual Model" in the explorer (the new
// model selected with its properties open), Duplicate... from the model's menu, and a coverage
// dropped onto the model.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <algorithm>
#include <string>
#include <vector>

#include "app/frame/RunningProgramFixture.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeEditing.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageBuilder.h"

namespace {

// Takes one conceptual model through the explorer of a started program: made from the blank-area
// menu, duplicated from its context menu, then given a coverage by a drop. Handlers passed to
// whenModal answer the dialogs, so each is registered ahead of the call that opens its dialog.
// After a menu command the test waits with processUntil for the tree or the coverage list to
// change, while the drop is checked as soon as it returns.
enum { kDuplicate = 38307 };

class ConceptualModelProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    // Coverages live in the global feCoverageList, not in the fixture, so they are freed here,
    // ahead of the base class's own clean-up.
    CoverageBuilder::FreeCoverageList();
    RunningProgramFixture::TearDown();
  }
  static std::vector<ETreeItemConMod*> models() {
    std::vector<ETreeItem*> items;
    ptFindItemsOfKind(ptGetMapRoot(), TI_CONMOD, items);
    std::vector<ETreeItemConMod*> found;
    // The downcast rests on the search by TI_CONMOD; the pointers are the tree's own nodes, not
    // copies.
    for (ETreeItem* item : items) found.push_back(static_cast<ETreeItemConMod*>(item));
    return found;
  }
  static coveragerec* newCoverage(const char* name, ETreeItem* parent) {
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, parent);
    c->SetName(name);
    return c;
  }
};

TEST_F(ConceptualModelProgramTest, NewDuplicateAndDropReachTheModelsFromTheExplorer) {
  start({"zelt"});
  std::vector<std::string> texts;
  ptGetBlankAreaMenuTexts(texts);
  ASSERT_NE(std::find(texts.begin(), texts.end(), "Conceptual Model"), texts.end());
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  // The new model's properties open at once; Cancel keeps the model as made.
  std::string title;
  whenModal([&title](QWidget* dialog) {
    // The title is kept outside the handler and compared after the wait, when the dialog is
    // already closed.
    title = dialog->windowTitle().toStdString();
    qobject_cast<QDialog*>(dialog)->reject();
  });
  ptDoBlankAreaAction("Conceptual Model");
  ASSERT_TRUE(processUntil([] { return models().size() == 1; }));
  EXPECT_EQ(title, "Conceptual Model Properties");
  ETreeItemConMod* model = models().front();
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  EXPECT_EQ(selected, std::vector<ETreeItem*>{model}) << "its entry is selected";
  EXPECT_EQ(model->GetKind(), 35);
  EXPECT_EQ(ptGetParentItem(model), ptGetMapRoot());
  CDlgTreeKVX* explorer = app->frame()->explorerTree();
  ASSERT_NE(explorer->EntryOf(model), nullptr);
  EXPECT_EQ(explorer->EntryOf(model)->text(0).toStdString(), "New Model");

  // A child is needed before duplicating, to show that the copy takes the model's coverages along.
  newCoverage("wells", model);
  explorer->Tree()->SelectByClick(explorer->EntryOf(model), Qt::NoModifier);
  const ContextMenu menu = ptPrepareContextMenu(model, 0, 0);
  ASSERT_EQ(menu.kind, ContextMenu::Resource);
  ASSERT_TRUE(std::any_of(menu.entries.begin(), menu.entries.end(),
                          [](const MenuEntry& e) { return e.id == kDuplicate && e.text == "Duplicate..."; }));
  ptRunContextCommand(menu, kDuplicate);
  // One model with one coverage becomes two of each; waiting for both counts ensures the child
  // exists before the copy is examined.
  ASSERT_TRUE(processUntil([] { return models().size() == 2 && feCoverageList.count == 2; }));
  ETreeItemConMod* copy = models().back();
  EXPECT_EQ(copy->GetName(), "New Model (2)");
  ETreeItem* copied = ptGetFirstChildItem(copy);
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->GetName(), "wells");
  EXPECT_NE(explorer->EntryOf(copied), nullptr);

  // Made outside any model, so it starts with "NONE"; the "MODFLOW" read after the drop therefore
  // comes from its new parent.
  coveragerec* loose = newCoverage("rivers", ptGetMapRoot());
  EXPECT_EQ(fcGetCoverageAtts(loose)->GetConModName(), "NONE");
  // Into a model asks first.
  whenModal([](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::Yes)->click();
  });
  ASSERT_TRUE(ptDropSelection(model, loose->treeItem, {loose->treeItem}));
  EXPECT_EQ(ptGetParentItem(loose->treeItem), model);
  EXPECT_EQ(fcGetCoverageAtts(loose)->GetConModName(), "MODFLOW");
}

}  // namespace
