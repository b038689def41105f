#include "app/tin/ui/TinModuleInstall.h"

#include <QApplication>

#include "app/prefs/ui/CDlgPreferences.h"
#include "app/project/DeleteAllData.h"
#include "app/tin/TinCommands.h"
#include "app/tin/TinFileOpener.h"
#include "app/tin/TinMarkers.h"
#include "app/tin/TinMaterialLinks.h"
#include "edit/properties/ui/CDlgSelectionInfo.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/items/TinTreeItem.h"
#include "geom/tin/items/ui/CDlgSelTinTree.h"

namespace {

// The TIN page of the preferences.
constexpr int kTinPreferencesPage = 3;

}  // namespace

void tnInstallTinInterface() {
  static const bool registered = [] {
    daRegisterDeletion(DeletionStep::Selections, [](int) { seUnselectAll(); });
    return true;
  }();
  (void)registered;
  tnInstallMaterialLinks();
  seInstallTinSelections();
  tnInstallTinTreeItems();
  seInstallPropertySheet();
  tnInstallTinPicker();
  daInstallTinFileOpener();
  tnInstallTinMarkers();
  tnInstallTinCommands([] { EditPreferences(kTinPreferencesPage, QApplication::activeWindow()); });
}
