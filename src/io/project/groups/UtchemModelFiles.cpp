#include "io/project/groups/UtchemModelFiles.h"

#include "io/project/groups/ModelFiles.h"
#include "models/utchem/UtchemSimulation.h"

void daInstallUtchemModelFiles() {
  ModelFileWriter writer;
  writer.exists = chSimulationExists;
  writer.superFileName = chGetSuperFilePath;
  writer.setSuperFileName = chSetSuperFilePath;
  writer.write = [] { chWriteSimulation(); };
  daSetModelFileWriter(MK_UTCHEM, std::move(writer));
}
