#include "app/tin/TinFileOpener.h"

#include <cstdio>
#include <vector>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "geom/tin/Tin.h"
#include "io/datafiles/dataset/DatasetFileDispatch.h"
#include "io/datafiles/tin/TinCardFile.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/kinds/FileKinds.h"

namespace {

// Whether the dataset's current step holds the vertices' z, each at its id.
bool holdsVertexElevations(functionrec& dataset, const vertexlistrec& list) {
  std::vector<float> values;
  std::vector<unsigned char> flags;
  if (!dataset.GetScalarValues(dataset.GetCurrentTimestep(), values, flags)) return false;
  for (const vertexrec* v = list.head; v; v = v->next) {
    const auto k = static_cast<std::size_t>(v->id - 1);
    if (v->id < 1 || k >= values.size() || values[k] != static_cast<float>(v->z)) return false;
  }
  return true;
}

}  // namespace

void daInstallTinFileReader() {
  // The card reader answers whether it failed; the TINs read before a failure stay.
  daSetFileReader(FK_TIN, [](const FileReadRequest& request) {
    if (daiReadTINData(request.file, request.fileName)) return false;
    daReadCompanionDatasetFile(request.fullPath, OBJECT_TIN);
    // The card reader settled the active TIN's vertices; after the companion datasets its
    // elevations are made again from the vertices. A companion dataset shown that does not hold
    // them (a concentration, say) keeps its values: the elevations then get a dataset of their own.
    if (tinrec* active = tnGetActiveTin()) {
      functionlisttype& scalars = active->vertices.scalars;
      if (scalars.secondActive() && !holdsVertexElevations(*scalars.secondActive(), active->vertices))
        scalars.setSecondActive(nullptr);
      active->vertices.changed = true;
    }
    return true;
  });
  daSetProjectCardFileReader("tin", [](std::FILE* file, const std::string& path) { daiReadTINData(file, path); });
}
