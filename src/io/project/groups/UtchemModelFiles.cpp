#include "io/project/groups/UtchemModelFiles.h"

#include <string>

#include "io/project/groups/ModelFiles.h"
#include "models/utchem/UtchemSimulation.h"

void daInstallUtchemModelFiles() {
  ModelFileWriter writer;
  writer.exists = chSimulationExists;
  writer.superFileName = chGetSuperFilePath;
  writer.setSuperFileName = chSetSuperFilePath;
  writer.write = [](const std::string& path, std::string& notWritten) {
    if (chWriteSimulation(path)) return true;
    notWritten = path;
    return false;
  };
  daSetModelFileWriter(MK_UTCHEM, std::move(writer));
}
