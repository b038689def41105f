#include "geom/tin/items/TinObjectCommands.h"

#include <filesystem>

#include "core/files/FileDialogs.h"
#include "core/files/FileFilters.h"
#include "geom/tin/Tin.h"
#include "geom/tin/VertexDataSets.h"
#include "io/datafiles/tin/TinCardFile.h"
#include "wingui/dialogs/UserQuestions.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The largest single-precision value: the bound of the offset prompt.
constexpr double kFloatLimit = 3.4028234663852886e38;
// Digits as a maximum, trailing zeros dropped.
constexpr int kRealEditFlags = 4;

}  // namespace

ETreeItem* tnDuplicateTin(tinrec* tin, ETreeItem* parent) {
  if (!tin) return nullptr;
  double offset = 10.0;
  if (!utAskReal(offset, -1, -kFloatLimit, kFloatLimit, "Z offset:", "Duplicate TIN", 0, kRealEditFlags)) return nullptr;
  tinrec* copy = tnCopyTin(tin, parent);
  if (!copy) return nullptr;
  for (vertexrec* v = copy->vertices.head; v; v = v->next) v->z += offset;
  copy->centroid.z += offset;  // the mean of the vertices moves with them
  // Its elevations are taken again where its vertices now stand, for its contours, its summary and
  // the values Data Set Info edits.
  if (copy->vertices.scalars.secondActive()) vrBuildVertexElevationFunction(copy->vertices, copy->treeItem);
  drRequestRedraw(0);
  return copy->treeItem;
}

void tnExportTins(const std::string& fileName, const std::vector<tinrec*>& tins) {
  std::string folder;
  std::string chosen = fileName;
  if (!fiGetSaveFileName("Export TINs", folder, chosen, FI_TIN_FILE, nullptr)) return;
  if (tins.empty()) return;
  bool failed = false;
  daWriteTINFile((std::filesystem::path(folder) / chosen).string(), tins, failed);
}
