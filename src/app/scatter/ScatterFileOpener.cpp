#include "app/scatter/ScatterFileOpener.h"

#include <cstdio>
#include <string>

#include "data/DataSetOwner.h"
#include "geom/scatter/ScatterSet.h"
#include "io/datafiles/dataset/DatasetFileDispatch.h"
#include "io/datafiles/scatter/ScatterCardFile.h"
#include "io/datafiles/scatter/ScatterTabularImport.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/kinds/FileKinds.h"

namespace {

// The kinds of the older tabular scatter point files (".sp2", ".sp3").
constexpr int kTabular2D = 73, kTabular3D = 74;

}  // namespace

void daInstallScatterFileReaders() {
  // The card readers report their own errors, naming the file without its folder, and keep what
  // they read before one.
  daSetFileReader(FK_SCATTER2D, [](const FileReadRequest& request) {
    scRead2DScatterPointFile(request.file, request.fileName);
    daReadCompanionDatasetFile(request.fullPath, OBJECT_SCAT2D);
    return true;
  });
  daSetFileReader(FK_SCATTER3D, [](const FileReadRequest& request) {
    scRead3DScatterPointFile(request.file, request.fileName);
    daReadCompanionDatasetFile(request.fullPath, OBJECT_SCAT3D);
    return true;
  });
  daSetFileReader(kTabular2D, [](const FileReadRequest& request) {
    return scImportTabularScatterFile(request.fullPath, SCATTER_KIND_2D);
  });
  daSetFileReader(kTabular3D, [](const FileReadRequest& request) {
    return scImportTabularScatterFile(request.fullPath, SCATTER_KIND_3D);
  });
  daSetProjectCardFileReader("scat2d", scRead2DScatterPointFile);
  daSetProjectCardFileReader("scat3d", scRead3DScatterPointFile);
}
