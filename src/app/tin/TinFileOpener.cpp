#include "app/tin/TinFileOpener.h"

#include <cstdio>

#include "data/DataSetOwner.h"
#include "geom/tin/Tin.h"
#include "io/datafiles/dataset/DatasetFileDispatch.h"
#include "io/datafiles/tin/TinCardFile.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/kinds/FileKinds.h"

void daInstallTinFileReader() {
  // The card reader answers whether it failed; the TINs read before a failure stay.
  daSetFileReader(FK_TIN, [](const FileReadRequest& request) {
    if (daiReadTINData(request.file, request.fileName)) return false;
    daReadCompanionDatasetFile(request.fullPath, OBJECT_TIN);
    // The card reader settled the active TIN's vertices; after the companion datasets its
    // elevations are made again from the vertices.
    if (tinrec* active = tnGetActiveTin()) active->vertices.changed = true;
    return true;
  });
  daSetProjectCardFileReader("tin", [](std::FILE* file, const std::string& path) { daiReadTINData(file, path); });
}
