/*
 * Runs a complete solve from the menu command to the redraw. aemSolve checks the active model and
 * the executable, builds the mesh, writes the input, runs MODAEM and hands the folder and element
 * maps to aemReadSolution. The maps live for this one call and connect the numbers in the script
 * with the arcs that receive the flows. An ioError from a step inside the try block ends the solve
 * with a message.
 */
#include "models/modaem/ui/AemSolveCommand.h"

#include <filesystem>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/io/IoExceptions.h"
#include "base/progress/Progress.h"
#include "base/text/PathParts.h"
#include "core/prefs/ModelExecutables.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "models/modaem/AemGlobal.h"
#include "models/modaem/AemMeshLayout.h"
#include "models/modaem/AemModelCoverages.h"
#include "models/modaem/AemPointFiles.h"
#include "models/modaem/AemScript.h"
#include "models/modaem/AemSolution.h"
#include "models/modaem/ui/CDlgAemWrapper.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

bool activeModelIsModaem() {
  const coveragerec* active = feGetActiveCoverage();
  if (!active || !active->treeItem) return false;
  // dynamic_cast gives null for a missing ancestor as well as for an item of another class, so one
  // test covers both.
  const auto* model = dynamic_cast<const ETreeItemConMod*>(ptFindAncestorOfKind(active->treeItem, TI_CONMOD));
  return model && model->GetModel() && model->GetModel()->GetModel() == "MODAEM";
}

// A "modaem_debug.txt" beside the executable keeps the coordinates unshifted and every work file.
bool debugMarkerPresent() {
  std::string folder;
  ouExtractFilePath(GetModelExecutablePath(MODEL_MODAEM), folder);
  std::error_code error;
  return std::filesystem::is_regular_file(folder + "modaem_debug.txt", error);
}

}  // namespace

void aemSolve() {
  if (!activeModelIsModaem()) {
    utMessage(MSG_WARNING,
              "The active coverage is not a coverage of a MODAEM conceptual model.  Make one active to solve.");
    return;
  }
  if (!CheckModelExecutable(GetModelExecutablePath(MODEL_MODAEM), GetModelName(MODEL_MODAEM))) return;
  EWaitCursor wait;
  wait.Begin();
  AemElementMaps maps;
  aemBuildBackgroundMesh();
  // Read anew for each solve and set before aemComputeOffset, because the marker decides whether
  // coordinates are shifted.
  aemDebugMode = debugMarkerPresent();
  try {
    std::vector<ETreeItem*> items;
    aemGetModelCoverages(items);
    aemComputeOffset(items);
    std::string folder;
    // Fills in folder, which is empty until here; the steps below depend on it.
    aemWriteMeshPointFiles(folder, items, maps);
    aemDeleteResultFiles(folder);
    // The run dialog takes the user's input: no wait cursor over it.
    wait.End();
    // When the run does not succeed, no results are read and the working files are not removed.
    if (!aemRunModaem(folder)) return;
    aemReadSolution(folder, maps);
    drRequestRedraw(0);
  } catch (const ioError& e) {
    utMessage(MSG_ERROR, std::string(e.what()) + " MODAEM will not be executed.");
  }
}
