/*
 * Carries out the UTEXAS export for the item selected in the project tree. exportSelected takes a
 * dataset to exportDataSet and the 2D mesh root to exportProfileLines. Both ask for a file through
 * askForFile and then compare the filter that comes back with what the item can supply, so a
 * mismatch ends in a warning and not in a file. The command and the tree's menu entry share one
 * condition, that a simulation exists.
 */
#include "models/seep2d/ui/Seep2dUtexasCommand.h"

#include <vector>

#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/files/FileDialogs.h"
#include "data/DataSet.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/RootItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "models/seep2d/Seep2dSolutionKinds.h"
#include "models/seep2d/Seep2dUtexas.h"

namespace {

enum { kExportUtexas = 38636, kUtexasFileKind = 68, kPorePressureFilter = 0, kProfileLinesFilter = 1 };
constexpr int k2DMeshRootSlot = 4;

// The chosen path and filter, the filter preselected; false on Cancel.
bool askForFile(const std::string& name, int& filter, std::string& path) {
  // The folder and file name are joined without adding a separator, so the folder has to come back
  // ending in one. On Cancel the path is left alone.
  std::string folder, file = name;
  if (!fiGetSaveFileName("Export UTEXAS Files", folder, file, kUtexasFileKind, &filter)) return false;
  path = folder + file;
  return true;
}

void exportDataSet(const ETreeItemFunc& node) {
  functionrec* dataset = node.GetDataSet();
  // A dataset of another kind ends the command silently, before a file is asked for.
  if (!dataset || solutionKind(*dataset) != SEEP_KIND_PORE_PRESSURE) return;
  int filter = kPorePressureFilter;
  std::string path;
  if (!askForFile(node.GetName() + ".upp", filter, path)) return;
  // The filter was only preselected and may have been changed in the dialog, so it is checked
  // again before anything is written.
  if (filter == kPorePressureFilter)
    spExportUTEXASPorePressures(path, dataset);
  else
    utMessage(MSG_WARNING, "UTEXAS profile lines can only be exported from the 2D Mesh folder.");
}

void exportProfileLines(const ETreeItem& root) {
  // A 2D mesh can exist without a SEEP2D simulation, and then there is nothing to export.
  if (!spSimulationExists()) return;
  int filter = kProfileLinesFilter;
  std::string path;
  if (!askForFile(root.GetName() + ".upl", filter, path)) return;
  if (filter == kProfileLinesFilter)
    spExportUTEXASProfileLines(path);
  else
    utMessage(MSG_WARNING, std::string("UTEXAS pore pressure data set ") + "\n" + " can only be " +
                               "exported from the pore pressure data set menu in the SEEP2D " + " solution folder.");
}

// Only the first selected item counts: with three datasets selected, one is exported. Items that
// are neither a dataset nor the 2D mesh root are ignored.
void exportSelected() {
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  if (selected.empty()) return;
  ETreeItem* node = selected.front();
  if (auto* dataset = dynamic_cast<ETreeItemFunc*>(node); dataset && dataset->GetKind() == TI_FUNC)
    exportDataSet(*dataset);
  else if (node == ptGetRootItem(k2DMeshRootSlot))
    exportProfileLines(*node);
}

}  // namespace

void spInstallUtexasExportCommand() {
  cmSetCommandHandler(kExportUtexas, exportSelected);
  cmSetEnableRule(kExportUtexas, spSimulationExists);
  ptSetUtexasExportAvailable(spSimulationExists);
}
