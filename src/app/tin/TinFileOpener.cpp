#include "app/tin/TinFileOpener.h"

#include <cstdio>

#include "base/io/LineReader.h"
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
  daSetProjectCardReader("tin", [](const std::string& path, std::string&) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return;
    ioSetLineNumber(file, 0);
    daiReadTINData(file, path);
    std::fclose(file);
  });
}
