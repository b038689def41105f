// The materials editor window: the placeholder of an empty list, New, Copy, names and OK/Cancel.
#include "data/materials/ui/CDlgMaterialsEditor.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <map>
#include <string>
#include <vector>
#include <QTreeWidget>

#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialClients.h"
#include "data/materials/MaterialSettings.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"

namespace {

// The editor works on the global list and the global display settings. Mode 2 resets the latter,
// so each test begins with the legend off. Registered material users are not reset here, so a test
// that adds one has to remove it itself.
class MaterialsEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    mlDeleteAllMaterials();
    mlMaterialSettings(2);
  }
  void TearDown() override { SetUp(); }
  RecordingUserInterface ui;

  static QWidget* item(QWidget* dialog, int id) {
    QWidget* w = kitDialogItem(dialog, id);
    EXPECT_NE(w, nullptr) << id;
    return w;
  }
  // The click acts at once, so its effect can be checked on the next line. Qt ignores a click on a
  // disabled button, so a step made through one changes nothing.
  static void click(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(item(dialog, id))->click(); }
  static QTreeWidget* rows(QWidget* dialog) { return qobject_cast<QTreeWidget*>(item(dialog, IDC_MATERIALS_LIST)); }
  // Runs the editor with the actions done on it once it is up; the editor's result.
  static bool runEditor(std::function<void(QWidget*)> actions) {
    // The actions have to be handed over before the editor opens, because mlEditMaterials returns
    // only when the window is closed. They must therefore end by clicking 1, which accepts, or 2,
    // which cancels.
    whenModal(std::move(actions));
    return mlEditMaterials(-1);
  }
};

// The enabled states are collected inside the window and compared after it has closed, when the
// widgets can no longer be asked. Before New, only New itself is enabled; afterwards the rest
// follow, except the moves, which need a second row.
TEST_F(MaterialsEditorTest, AnEmptyListOpensOnThePlaceholderUntilNew) {
  std::map<int, bool> before, after;
  const int ids[] = {IDC_MATERIAL_DELETE, IDC_MATERIAL_COPY, IDC_MATERIAL_MOVE_UP, IDC_MATERIAL_MOVE_DOWN,
                     IDC_MATERIAL_COLOR,  IDC_MATERIAL_TABS, IDC_MATERIAL_NEW};
  const bool accepted = runEditor([&](QWidget* dialog) {
    for (int id : ids) before[id] = item(dialog, id)->isEnabled();
    click(dialog, IDC_MATERIAL_NEW);
    for (int id : ids) after[id] = item(dialog, id)->isEnabled();
    ASSERT_EQ(rows(dialog)->topLevelItemCount(), 1);
    EXPECT_EQ(rows(dialog)->topLevelItem(0)->text(0), "material_1");
    EXPECT_EQ(rows(dialog)->topLevelItem(0)->text(1), "1");
    click(dialog, 1);
  });
  for (int id : {IDC_MATERIAL_DELETE, IDC_MATERIAL_COPY, IDC_MATERIAL_MOVE_UP, IDC_MATERIAL_MOVE_DOWN,
                 IDC_MATERIAL_COLOR, IDC_MATERIAL_TABS})
    EXPECT_FALSE(before[id]) << id;
  EXPECT_TRUE(before[IDC_MATERIAL_NEW]);
  for (int id : {IDC_MATERIAL_DELETE, IDC_MATERIAL_COPY, IDC_MATERIAL_COLOR, IDC_MATERIAL_TABS}) EXPECT_TRUE(after[id]) << id;
  EXPECT_FALSE(after[IDC_MATERIAL_MOVE_UP]) << "a single row moves nowhere";
  EXPECT_TRUE(accepted);
  ASSERT_EQ(mlGetNumMaterials(), 1);
  EXPECT_EQ(mlGetDefaultMaterialId(), 1) << "the selected row becomes the default";
}

// Row 2 is id 3, and its copy is appended as row 4 with id 5. The copy is the current row when OK
// is clicked, and so it also becomes the default material. One click on the legend switch turns it
// on, as SetUp left it off.
TEST_F(MaterialsEditorTest, CopyAddsARowAndOkReplacesTheList) {
  for (int id : {1, 2, 3, 4}) mlAddMaterial(id);
  mlGetMaterialByIndex(2)->name = "sand";
  const bool accepted = runEditor([&](QWidget* dialog) {
    rows(dialog)->setCurrentItem(rows(dialog)->topLevelItem(2));
    click(dialog, IDC_MATERIAL_COPY);
    ASSERT_EQ(rows(dialog)->topLevelItemCount(), 5);
    EXPECT_EQ(rows(dialog)->currentItem(), rows(dialog)->topLevelItem(4)) << "the copy becomes current";
    click(dialog, IDC_MATERIAL_LEGEND);
    click(dialog, 1);
  });
  EXPECT_TRUE(accepted);
  ASSERT_EQ(mlGetNumMaterials(), 5);
  EXPECT_EQ(mlGetMaterialByIndex(4)->name, "Copy of sand");
  EXPECT_EQ(mlGetMaterialByIndex(4)->id, 5);
  EXPECT_EQ(mlGetDefaultMaterialId(), 5);
  EXPECT_TRUE(mlIsLegendOn()) << "the legend switch is the editor's";
}

// OK is clicked while the new row has no name, which must give one message and leave the window
// up. The visibility is noted before the second click, the Cancel that really closes it. The new
// row must then be gone from the global list.
TEST_F(MaterialsEditorTest, AnEmptyNameKeepsTheEditorOpenAndCancelAfterNewChangesNothing) {
  mlAddMaterial(1);
  bool stayedOpen = false;
  const bool accepted = runEditor([&](QWidget* dialog) {
    click(dialog, IDC_MATERIAL_NEW);
    rows(dialog)->topLevelItem(1)->setText(0, "");
    click(dialog, 1);
    stayedOpen = dialog->isVisible();
    click(dialog, 2);
  });
  EXPECT_FALSE(accepted);
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Please provide a name for each Material");
  ASSERT_EQ(mlGetNumMaterials(), 1);
  EXPECT_EQ(mlGetMaterialByIndex(0)->name, "material_1");
}

// The name typed in row 1 loses its asterisk and becomes sand. Moving up puts id 2 in row 0 ahead
// of material_1, and the copy of the still current row is added last. If the move or the copy
// rebuilt the rows from names stored earlier, material_2 would come back.
TEST_F(MaterialsEditorTest, ANameTypedInARowStaysThroughMoveAndCopy) {
  mlAddMaterial(1);
  mlAddMaterial(2);
  std::vector<std::string> shown;
  const bool accepted = runEditor([&](QWidget* dialog) {
    rows(dialog)->setCurrentItem(rows(dialog)->topLevelItem(1));
    rows(dialog)->topLevelItem(1)->setText(0, "sa*nd");
    click(dialog, IDC_MATERIAL_MOVE_UP);
    click(dialog, IDC_MATERIAL_COPY);
    for (int r = 0; r < rows(dialog)->topLevelItemCount(); ++r) shown.push_back(rows(dialog)->topLevelItem(r)->text(0).toStdString());
    click(dialog, 1);
  });
  EXPECT_EQ(shown, (std::vector<std::string>{"sand", "material_1", "Copy of sand"})) << "the typed name, cleaned, moves and is copied";
  EXPECT_TRUE(accepted);
  ASSERT_EQ(mlGetNumMaterials(), 3);
  EXPECT_EQ(mlGetMaterialByIndex(0)->name, "sand");
  EXPECT_EQ(mlGetMaterialByIndex(0)->id, 2);
  EXPECT_EQ(mlGetMaterialByIndex(2)->name, "Copy of sand");
}

// The three texts are invalid characters alone, blanks alone, and a mixture of both. An empty name
// blocks OK, so each round leaves by Cancel.
TEST_F(MaterialsEditorTest, ANameOfNothingButInvalidCharactersOrBlanksIsEmptiedWithAWarning) {
  for (const char* typed : {"*?", "   ", " / "}) {
    mlDeleteAllMaterials();
    mlAddMaterial(1);
    // The same recorder serves all three rounds, so the count of one message below needs a fresh
    // start each time.
    ui.messages.clear();
    // The starting text is not a possible result, so the check fails if the actions never run.
    std::string shown = "unchanged";
    runEditor([&](QWidget* dialog) {
      rows(dialog)->topLevelItem(0)->setText(0, typed);
      shown = rows(dialog)->topLevelItem(0)->text(0).toStdString();
      click(dialog, 2);
    });
    EXPECT_EQ(shown, "") << '"' << typed << '"';
    ASSERT_EQ(ui.messages.size(), 1u) << '"' << typed << '"';
    EXPECT_NE(ui.messages[0].text.find("The entire name is composed of the following invalid characters:"),
              std::string::npos)
        << '"' << typed << '"';
  }
}

TEST_F(MaterialsEditorTest, OnlyTheNameOfARowOpensForEditing) {
  mlAddMaterial(1);
  // Both flags start at the value that fails, so the test cannot pass unless the actions have run.
  bool nameOpens = false, idOpens = true;
  runEditor([&](QWidget* dialog) {
    QTreeWidget* list = rows(dialog);
    QTreeWidgetItem* row = list->topLevelItem(0);
    list->editItem(row, 1);
    // indexWidget returns the open editor of a cell, or null if editItem did not open one.
    idOpens = list->indexWidget(list->model()->index(0, 1)) != nullptr;
    list->editItem(row, 0);
    nameOpens = list->indexWidget(list->model()->index(0, 0)) != nullptr;
    click(dialog, 2);
  });
  EXPECT_FALSE(idOpens) << "the id is the material's, not the user's to type";
  EXPECT_TRUE(nameOpens);
}

// The window opens on row 1, the default with id 2, which the registered function reports as used.
// The queued OK lets the deletion through, and only id 1 is left.
TEST_F(MaterialsEditorTest, DeletingAUsedMaterialAsksAndTheDefaultMovesOn) {
  mlAddMaterial(1);
  mlAddMaterial(2);  // the default
  mlRegisterMaterialUser(ML_TINS, [](int id) { return id == 2; });
  ui.queueAnswer(IDOK);
  const bool accepted = runEditor([&](QWidget* dialog) {
    EXPECT_EQ(rows(dialog)->currentItem(), rows(dialog)->topLevelItem(1)) << "opens on the default";
    click(dialog, IDC_MATERIAL_DELETE);
    EXPECT_EQ(rows(dialog)->topLevelItemCount(), 1);
    // With no row selected, OK has no row to make the default, so the deleted default has to be
    // replaced by a remaining material.
    rows(dialog)->clearSelection();
    click(dialog, 1);
  });
  // The fixture does not clear registered users, so without this call the function for id 2 would
  // still answer in later tests of the process.
  mlResetMaterialClients();
  EXPECT_TRUE(accepted);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].buttons, MessageButtons::OkCancel);
  EXPECT_EQ(mlGetDefaultMaterialId(), 1);
  EXPECT_EQ(mlGetNumMaterials(), 1) << "no material_2 comes back as the default";
}

}  // namespace
