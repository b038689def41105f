#include "app/solid/SolidProjectGroups.h"

#include <algorithm>
#include <stdexcept>

#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidGroups.h"
#include "io/project/MeshGroupReaders.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectWriter.h"

namespace {

// A solid whose stored triangles cannot be read would be saved empty: the save fails instead, and
// the old project file stays.
void refuseUnreadableSolids() {
  for (solidrec* solid : soGetSolids())
    if (!soGetSolidTriList(solid) && !solid->triangles.FileName().empty())
      throw std::runtime_error("the triangles of the solid \"" + solid->name + "\" could not be read");
}

bool writeSolids(ProjectWriteContext& context) {
  refuseUnreadableSolids();
  // The solids take the written groups as their place once the file has its final name.
  return soWriteSolidModule(context.file, context.compression, context.path,
                            [](solidrec& solid, const std::string& groupPath) {
                              daiOnProjectFileRenamed([&solid, groupPath](const std::string& finalPath) {
                                const std::vector<solidrec*> solids = soGetSolids();
                                if (std::find(solids.begin(), solids.end(), &solid) != solids.end())
                                  soCommitSolidPlace(solid, finalPath, groupPath);
                              });
                            });
}

}  // namespace

void daInstallSolidProjectGroups() {
  daSetProjectGroupWriter(ProjectWriteStep::Solids, writeSolids);
  daSetProjectMeshGroupReader("Solid", [](hid_t group, ProjectReadContext& context) {
    return daiReadHdf5Solid(group, context.path);
  });
}
