#include "io/project/CadFileReader.h"

#include "base/Messages.h"
#include "io/project/OpenFile.h"
#include "io/project/kinds/FileKinds.h"

bool daiReadCADFile(const std::string& path) {
  utMessage(MSG_ERROR, "KVX cannot read DWG or DXF drawings yet: " + path);
  return false;
}

void daInstallCADFileReader() {
  for (const int kind : {FK_DWG, FK_DXF})
    daSetFileReader(kind, [](const FileReadRequest& request) { return daiReadCADFile(request.fullPath); });
}
