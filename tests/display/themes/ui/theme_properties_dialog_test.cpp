/*
 * Plays a user's session in the theme properties dialog: switch on auto-update, type names into
 * the grid, empty some, delete a row and confirm. The steps run inside the modal dialog and store
 * what they see in local variables, which are checked after DoModal returns.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>

#include "display/themes/ui/CDlgDispTemplates.h"
#include "support/ModalDialogs.h"
#include "support/SheetTyping.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { kAutoUpdate = 2345, kGrid = 3021, kDelete = 17, kOk = 1 };

// Types into a name cell of the object-name grid as a user does.
void typeName(QTableWidget* grid, int row, const QString& text) {
  // Names stand in column 1, and typing goes to the current cell, so that cell has to be chosen
  // first.
  grid->setCurrentCell(row, 1);
  typeIntoCurrentCell(grid, text);
}

QStringList namesIn(const QTableWidget* grid) {
  QStringList names;
  // A cell without an item shows as "?", which keeps it apart from the empty row, whose text is
  // "".
  for (int row = 0; row < grid->rowCount(); ++row) names << (grid->item(row, 1) ? grid->item(row, 1)->text() : "?");
  return names;
}

TEST(ThemePropertiesDialog, TheObjectNameGridTakesTypedNamesAndDeletesSelectedRows) {
  ensureApplication();
  EDisplayThemeData data;
  CDlgDispTemplates dialog("Theme", data);
  QStringList afterAdd, afterEmptyEdit, afterDelete;
  // These start opposite to what is expected, so they pass only if the handler has set them.
  bool gridEnabledBefore = true, deleteOnEmptyRow = true;
  int currentAfterAdd = -1;
  whenModal([&](QWidget* shown) {
    auto* grid = qobject_cast<QTableWidget*>(kitDialogItem(shown, kGrid));
    ASSERT_NE(grid, nullptr);
    gridEnabledBefore = grid->isEnabled();
    // The grid is disabled until this box is checked, so this must precede any typing.
    qobject_cast<QCheckBox*>(kitDialogItem(shown, kAutoUpdate))->click();
    typeName(grid, 0, "Top");
    currentAfterAdd = grid->currentRow();
    typeName(grid, 1, "base");
    afterAdd = namesIn(grid);
    // Row 0 holds a name and gets it back; row 2 is the empty row, which stays as it was.
    typeName(grid, 0, "");
    typeName(grid, 2, "");
    afterEmptyEdit = namesIn(grid);
    grid->setCurrentCell(2, 1);
    deleteOnEmptyRow = kitDialogItem(shown, kDelete)->isEnabled();
    // Deleting row 0 moves "base" up and leaves the empty row last.
    grid->setCurrentCell(0, 1);
    qobject_cast<QPushButton*>(kitDialogItem(shown, kDelete))->click();
    afterDelete = namesIn(grid);
    qobject_cast<QPushButton*>(kitDialogItem(shown, kOk))->click();
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_FALSE(gridEnabledBefore) << "the grid follows the auto-update check box";
  EXPECT_EQ(currentAfterAdd, 1) << "the new empty row is selected";
  EXPECT_EQ(afterAdd, (QStringList{"Top", "base", ""}));
  EXPECT_EQ(afterEmptyEdit, (QStringList{"Top", "base", ""}))
      << "an emptied name comes back; an empty new row adds nothing";
  EXPECT_FALSE(deleteOnEmptyRow);
  EXPECT_EQ(afterDelete, (QStringList{"base", ""}));
  // Read from the dialog's own data after confirming; the empty row does not become a name.
  EXPECT_EQ(dialog.m_data.objectNames, (std::vector<std::string>{"base"}));
  EXPECT_TRUE(dialog.m_data.autoUpdate);
}

}  // namespace
