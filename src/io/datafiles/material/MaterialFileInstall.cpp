#include "io/datafiles/material/MaterialFileInstall.h"

#include <cstdio>

#include "base/Messages.h"
#include "data/materials/MaterialList.h"
#include "io/datafiles/material/MaterialCardFile.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectSaver.h"
#include "io/project/kinds/FileKinds.h"

void daInstallMaterialFiles() {
  daSetFileReader(FK_MATERIALS, [](const FileReadRequest& request) { return daiReadMaterialData(request.file); });
  // A project's material file replaces the list the project starts with.
  daSetProjectCardFileReader("mat", [](std::FILE* file, const std::string&) {
    mlClearMaterials();
    daiReadMaterialData(file);
  });
  // A legacy super file's materials join those of the project it is read into.
  daSetSuperFileCardFileReader("mat", [](std::FILE* file, const std::string&) { daiReadMaterialData(file); });
  daSetSaveAsWriter(FK_MATERIALS, [](const std::string& path) {
    if (mlGetMaterials().empty()) {
      utMessage(MSG_ERROR, "There is no material data to save.");
      return false;
    }
    bool failed = false;
    daWriteMaterialFile(path, failed);
    return !failed;
  });
}
