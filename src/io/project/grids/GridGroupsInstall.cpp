#include "io/project/grids/GridGroups.h"

#include <string>
#include <vector>

#include "base/Messages.h"
#include "geom/grid/GridRecord.h"
#include "io/project/GroupItems.h"
#include "io/project/ProjectReader.h"
#include "io/project/grids/HufSetGroups.h"
#include "io/project/grids/ModflowGridGroup.h"
#include "models/modflow/tree/HufSets.h"
#include "io/project/ProjectWriter.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedGrids.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGrid.h"

namespace {

bool writeGridModule(ProjectWriteContext& context, bool is2D) {
  if (!geGrid(is2D).exists()) return true;
  hid_t opened = -1;
  zqCreateGenericGroup(context.file, is2D ? "2DGridModule" : "3DGridModule", &opened);
  const H5Handle module(opened, H5Gclose);
  return is2D ? daiWriteHdf52DGrid(module.get(), context) : daiWriteHdf53DGrid(module.get(), context);
}

// The first grid group of each dimension goes to its reader; a failed read is reported and the
// project read goes on.
bool readGridGroups(ProjectReadContext& context) {
  int count = 0, longest = 0;
  zqGetNumGridGroups(context.file, &count, &longest);
  if (count <= 0) return true;
  std::vector<std::string> paths;
  zqGetGridGroupPaths(context.file, count, longest, &paths);
  bool seen2D = false, seen3D = false;
  for (const std::string& path : paths) {
    const H5Handle group = h5OpenGroup(context.file, path.c_str());
    int dimensions = 0;
    if (!group.valid() || xfGetNumberOfDimensions(group.get(), &dimensions) < 0) continue;
    if (dimensions == 2 && !seen2D) {
      seen2D = true;
      if (!fdiRead2DGridGroup(group.get(), context)) utMessage(MSG_WARNING, "Could not read 2d grid data.");
    } else if (dimensions == 3 && !seen3D) {
      seen3D = true;
      if (!fdiRead3DGridGroup(group.get(), context)) utMessage(MSG_WARNING, "Could not read 3d grid data.");
    }
  }
  return true;
}

}  // namespace

void daInstallGridProjectGroups() {
  daSetProjectGroupWriter(ProjectWriteStep::Grid2D, [](ProjectWriteContext& c) { return writeGridModule(c, true); });
  daSetProjectGroupWriter(ProjectWriteStep::Grid3D, [](ProjectWriteContext& c) { return writeGridModule(c, false); });
  daSetProjectGroupReader(ProjectReadStep::Grids, readGridGroups);
  // After the model files: the simulation the porosities, zone budget ids and HUF sets belong to
  // exists by then. A project without zone budget ids keeps those the simulation has.
  hufInstallSetReader();
  // A text project, or an older one, holds the HUF set datasets flat in the HUF folder: their names
  // say which simulation and set each belongs to.
  daAddProjectReadEndHook(mfRebuildHufSets);
  daSetProjectGroupReader(ProjectReadStep::GridModule3D, [](ProjectReadContext& context) {
    if (!daiHasItem(context.file, "3DGridModule")) return true;
    const H5Handle module = h5OpenGroup(context.file, "3DGridModule");
    if (!module.valid()) return false;
    const bool porosity = mfReadProjectPorosity(module.get());
    mfReadZoneBudgetIds(module.get(), context.path);
    return hufReadProjectSets(module.get()) && porosity;
  });
}
