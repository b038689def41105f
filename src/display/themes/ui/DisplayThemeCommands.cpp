#include "display/themes/ui/DisplayThemeCommands.h"

#include <QApplication>

#include <vector>

#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/tools/SolutionQueries.h"
#include "data/tree/ExplorerActions.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/themes/DisplayTheme.h"
#include "display/themes/DisplayThemeTreeItem.h"
#include "display/themes/ui/CDlgDispTemplates.h"
#include "wingui/os/GuiThreadCall.h"
#include "zopa/ZQexception.h"

namespace {

enum { CMD_DUPLICATE = 38307, CMD_NEW_DISPLAY_THEME = 38616, CMD_UPDATE_DISPLAY_THEME = 38617,
       CMD_DISPLAY_THEME_PROPERTIES = 38618 };

const char* const kWriteFailed = "Unable to write the display theme file.";

// Runs work that writes theme files and says whether it changed the project; a failed write is
// told, never passed on to the command loop.
template <typename Work>
void writingThemes(Work work) {
  try {
    if (work()) setProjectModifiedFlags(PM_DATA, 1);
  } catch (const ZQexception&) {
    utMessage(MSG_ERROR, kWriteFailed);
  }
}

// The theme of the one selected explorer node, or null when none or several are selected.
EDisplayTheme* selectedTheme() {
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  return selected.size() == 1 ? dpGetItemDisplayTheme(selected.front()) : nullptr;
}

bool editInDialog(std::string& name, EDisplayThemeData& data) {
  return ouCallInGuiThread([&] {
           CDlgDispTemplates dialog(name, data, QApplication::activeWindow());
           if (dialog.DoModal() != 1) return 0;
           name = dialog.m_name;
           data = dialog.m_data;
           return 1;
         }) == 1;
}

void newTheme() {
  writingThemes([] { return dpNewDisplayTheme() != nullptr; });
}

void duplicateSelected() {
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  writingThemes([&] {
    bool copied = false;
    for (ETreeItem* item : selected) copied = item->Duplicate(ptGetParentItem(item)) || copied;
    return copied;
  });
}

}  // namespace

void dpInstallDisplayThemeCommands() {
  dpSetDisplayThemeEditor(editInDialog);
  cmSetCommandHandler(CMD_NEW_DISPLAY_THEME, newTheme);
  cmSetCommandHandler(CMD_DUPLICATE, duplicateSelected);
  cmSetCommandHandler(CMD_UPDATE_DISPLAY_THEME, [] {
    if (EDisplayTheme* theme = selectedTheme()) writingThemes([theme] {
        theme->UpdateFromDisplay();
        return true;
      });
  });
  cmSetCommandHandler(CMD_DISPLAY_THEME_PROPERTIES, [] {
    if (EDisplayTheme* theme = selectedTheme()) theme->EditProperties();
  });
  // From the explorer's blank area the new entry is selected with its name open for typing.
  ptSetExplorerAction("Display Theme", [](const std::vector<ETreeItem*>&) {
    EDisplayTheme* created = nullptr;
    writingThemes([&created] { return (created = dpNewDisplayTheme()) != nullptr; });
    if (created) ptShowNewEntry(created->GetTreeItem(), true);
  });
  ptSetSelectionAction([](ETreeItem* node) {
    // A solution folder shows its active dataset with that dataset's themes, then its own.
    if (node->GetKind() == TI_SOLUTION)
      if (const functionrec* active = fnGetActiveSolutionDataSet(node)) dpApplyDisplayThemesForName(active->GetName());
    dpApplyDisplayThemesForName(node->GetName());
  });
}
