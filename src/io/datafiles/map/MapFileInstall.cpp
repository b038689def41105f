#include "io/datafiles/map/MapFileInstall.h"

#include <cstdio>

#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectSaver.h"
#include "io/project/kinds/FileKinds.h"
#include "io/datafiles/map/MapFileReader.h"
#include "io/datafiles/map/MapFileWriter.h"
#include "map/conmod/ConceptModelFile.h"

void daInstallMapFiles() {
  // The coverages read before a card that ends the read stay, so the open counts as done.
  daSetFileReader(FK_MAP, [](const FileReadRequest& request) {
    feReadMapFile(request.file, request.fullPath);
    return true;
  });
  daSetProjectCardFileReader("map", [](std::FILE* file, const std::string& path) { feReadMapFile(file, path); });
  daSetProjectCardFileReader("mapatt",
                             [](std::FILE* file, const std::string& path) { fcReadCoverageAttsFile(file, path); });
  daSetSaveAsWriter(FK_MAP, feWriteMapFile);
}
