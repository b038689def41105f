/*
 * Drives display themes in the running program as a user would, through context menus, modal
 * dialogs, clicks and the explorer tree. A command that opens a dialog comes back after the dialog
 * has closed, so each test registers with whenModal what is to be done in the dialog before it
 * runs the command. The results are then read from the theme object, the explorer entry and the
 * global display settings. Selecting a theme in the explorer applies it, which decides where a
 * test may change those settings.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <vector>

#include "app/frame/RunningProgramFixture.h"
#include "core/project/ProjectState.h"
#include "core/view/ViewRecord.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "display/ColorRampSettings.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/themes/DisplayTheme.h"
#include "uikit/ui/KitControl.h"

namespace {

// Command numbers passed to ptRunContextCommand together with the menu they belong to.
enum { kNewDisplayTheme = 38616, kUpdateDisplayTheme = 38617, kThemeProperties = 38618 };

std::vector<std::string> menuTexts(const ContextMenu& menu) {
  std::vector<std::string> texts;
  for (const MenuEntry& entry : menu.entries) texts.push_back(entry.text);
  return texts;
}

// The whole text must match, so an entry that merely begins with the given text does not count.
bool offers(const ContextMenu& menu, const char* text) {
  const std::vector<std::string> texts = menuTexts(menu);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

QWidget* item(QWidget* dialog, int id) { return kitDialogItem(dialog, id); }

class DisplayThemeProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up before the program is started on top of it.
    RunningProgramFixture::SetUp();
    start({"zelt"});
  }
  QTreeWidgetItem* entryOf(ETreeItem* node) { return app->frame()->explorerTree()->EntryOf(node); }
  // Goes through the tree's click handling, so the effects of a selection take place as well, not
  // just the highlight.
  void selectInExplorer(ETreeItem* node) {
    app->frame()->explorerTree()->Tree()->SelectByClick(entryOf(node), Qt::NoModifier);
  }
  // The one theme of the explorer; null when there is not exactly one.
  static EDisplayTheme* onlyTheme() {
    const std::vector<EDisplayTheme*> themes = dpGetDisplayThemes();
    return themes.size() == 1 ? themes.front() : nullptr;
  }
};

TEST_F(DisplayThemeProgramTest, ACapturedThemeMadeActiveRestoresTheCapturedLook) {
  cnGetContourOptions(0).interval = 3.0;
  paGetColorRampSettings().method = kRampIntensity;
  maSetZMagnification(2.0);

  ETreeItem* root = ptGetOrCreateRootItem(SLOT_DISPLAY_THEMES);
  const ContextMenu rootMenu = ptPrepareContextMenu(root, 0, 0);
  ASSERT_TRUE(offers(rootMenu, "New Display Theme"));

  // Filled in by the dialog handlers and checked after the command returns, when both dialogs are
  // gone.
  std::string proposedName;
  std::string refusal;
  whenModal([&](QWidget* dialog) {
    auto* name = qobject_cast<QLineEdit*>(item(dialog, 125));
    proposedName = name->text().toStdString();
    name->clear();
    // An empty name is refused with a warning; the dialog stays open for a name.
    whenModal([&, dialog, name](QWidget* box) {
      refusal = qobject_cast<QMessageBox*>(box)->text().toStdString();
      qobject_cast<QMessageBox*>(box)->accept();
      // The second attempt waits until the properties dialog is the active modal widget again, so
      // the name is not typed while the warning is still up. If the dialog had closed with the
      // warning, the wait would fail with the message given.
      whenReady([dialog] { return QApplication::activeModalWidget() == dialog; },
                [dialog, name] {
                  name->setText("Captured");
                  qobject_cast<QPushButton*>(item(dialog, 1))->click();
                },
                "the properties dialog did not stay open");
    });
    // This click brings up the warning, so the handler for the warning has to be registered above
    // it.
    qobject_cast<QPushButton*>(item(dialog, 1))->click();
  });
  ptRunContextCommand(rootMenu, kNewDisplayTheme);

  EXPECT_EQ(proposedName, "Display (1)");
  EXPECT_EQ(refusal, "You must give the Display Theme a name");
  EDisplayTheme* theme = onlyTheme();
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->GetName(), "Captured");
  // The name typed at the second attempt must reach both the theme and its entry in the tree.
  EXPECT_EQ(entryOf(theme->GetTreeItem())->text(0), "Captured");
  const ContextMenu themeMenu = ptPrepareContextMenu(theme->GetTreeItem(), 0, 0);
  EXPECT_EQ(menuTexts(themeMenu), (std::vector<std::string>{"Delete", "Duplicate", "Rename", "",
                                                            "Update With Current Display", "Properties..."}));

  // Moves all three settings away from their captured values, so that each check below shows a
  // restored value and not a leftover.
  cnGetContourOptions(0).interval = 9.0;
  paGetColorRampSettings().method = kRampHue;
  maSetZMagnification(1.0);
  // There is no call to Apply here: the selection by itself brings back 3, the intensity ramp and
  // the magnification 2.
  selectInExplorer(theme->GetTreeItem());
  EXPECT_EQ(cnGetContourOptions(0).interval, 3.0);
  EXPECT_EQ(paGetColorRampSettings().method, kRampIntensity);
  EXPECT_DOUBLE_EQ(maGetZMagnification(), 2.0);
}

TEST_F(DisplayThemeProgramTest, UpdateAndPropertiesActOnTheSelectedTheme) {
  cnGetContourOptions(0).interval = 3.0;
  // Confirms the dialog with the proposed name left as it is.
  whenModal([](QWidget* dialog) { qobject_cast<QPushButton*>(item(dialog, 1))->click(); });
  ptRunContextCommand(ptPrepareContextMenu(ptGetOrCreateRootItem(SLOT_DISPLAY_THEMES), 0, 0), kNewDisplayTheme);
  EDisplayTheme* theme = onlyTheme();
  ASSERT_NE(theme, nullptr);
  selectInExplorer(theme->GetTreeItem());

  // Set after the selection on purpose: selecting applies the theme and would put the interval
  // back to the captured 3. The update now takes 7 into the theme.
  cnGetContourOptions(0).interval = 7.0;
  const ContextMenu menu = ptPrepareContextMenu(theme->GetTreeItem(), 0, 0);
  ptRunContextCommand(menu, kUpdateDisplayTheme);

  // No TIN in the project: its check boxes are off and disabled.
  bool tinsEnabled = true, tinContoursEnabled = true, tinsChecked = true;
  // The three results start as true and are expected to be false, so the test fails if this
  // handler does not run.
  whenModal([&](QWidget* dialog) {
    auto* tins = qobject_cast<QCheckBox*>(item(dialog, 2897));
    tinsEnabled = tins->isEnabled();
    tinsChecked = tins->isChecked();
    tinContoursEnabled = item(dialog, 2891)->isEnabled();
    qobject_cast<QCheckBox*>(item(dialog, 2883))->setChecked(false);  // View
    qobject_cast<QPushButton*>(item(dialog, 1))->click();
  });
  ptRunContextCommand(menu, kThemeProperties);
  EXPECT_FALSE(tinsEnabled);
  EXPECT_FALSE(tinsChecked);
  EXPECT_FALSE(tinContoursEnabled);
  // Unchecking View in the dialog reaches the theme's data once the dialog is confirmed.
  EXPECT_EQ(theme->GetData().generalFlags[kThemeView], 0);
  EXPECT_EQ(theme->GetData().moduleFlags[0], 0);

  cnGetContourOptions(0).interval = 9.0;
  // Gives back the 7 stored by the update, even though View was switched off in between.
  ASSERT_TRUE(theme->Apply());
  EXPECT_EQ(cnGetContourOptions(0).interval, 7.0);
}

// A double click on a theme opens its properties: what the user confirms there is a change of the
// project (asked about on closing), what the user cancels is none.
TEST_F(DisplayThemeProgramTest, ADoubleClickEditsThePropertiesAndAConfirmedEditChangesTheProject) {
  whenModal([](QWidget* dialog) { qobject_cast<QPushButton*>(item(dialog, 1))->click(); });
  ptRunContextCommand(ptPrepareContextMenu(ptGetOrCreateRootItem(SLOT_DISPLAY_THEMES), 0, 0), kNewDisplayTheme);
  EDisplayTheme* theme = onlyTheme();
  ASSERT_NE(theme, nullptr);

  // Button 2 cancels and button 1 confirms. The cancelled edit has to come first: it expects View
  // to be still on, which the confirmed edit turns off for good.
  const struct {
    int button;
    bool changed;
  } cases[] = {{2, false}, {1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Wipes the marks left by creating the theme and by the round before, so that a mark found
    // below comes from this edit.
    setProjectModifiedFlags(PM_ALL, 0);
    whenModal([&c](QWidget* dialog) {
      qobject_cast<QCheckBox*>(item(dialog, 2883))->setChecked(false);  // View
      qobject_cast<QPushButton*>(item(dialog, c.button))->click();
    });
    // Stands for the double click, and returns once the handler above has closed the dialog.
    theme->GetTreeItem()->Open();
    EXPECT_EQ(theme->GetData().generalFlags[kThemeView], c.changed ? 0 : 1);
    // Only the confirmed edit may mark the project's data as modified; the cancelled one leaves
    // the flags at 0.
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, c.changed);
  }
}

// New > Display Theme of the explorer's blank area: once the dialog is confirmed the new theme's
// entry is selected with its name open for typing.
TEST_F(DisplayThemeProgramTest, ANewThemeFromTheBlankAreaIsSelectedForItsName) {
  whenModal([](QWidget* dialog) { qobject_cast<QPushButton*>(item(dialog, 1))->click(); });
  ptDoBlankAreaAction("Display Theme");
  EDisplayTheme* theme = onlyTheme();
  ASSERT_NE(theme, nullptr);
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  // The new theme is the whole selection, with nothing else selected beside it.
  EXPECT_EQ(selected, std::vector<ETreeItem*>{theme->GetTreeItem()});
  ExplorerTreeCtrl* tree = app->frame()->explorerTree()->Tree();
  // The label editor may open some events later, so events are processed until it is visible. Qt's
  // item views make their editors children of the viewport, which is why it is searched for there.
  EXPECT_TRUE(processUntil([tree] {
    const QLineEdit* editor = tree->viewport()->findChild<QLineEdit*>();
    return editor && editor->isVisible();
  })) << "the label editor is open";
}

}  // namespace
