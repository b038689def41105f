#include "io/project/groups/UtchemModelFiles.h"

#include <string>

#include "io/project/SaveTransaction.h"
#include "io/project/groups/ModelFiles.h"
#include "models/utchem/UtchemInputFiles.h"
#include "models/utchem/UtchemSimulation.h"

void daInstallUtchemModelFiles() {
  ModelFileWriter writer;
  writer.exists = chSimulationExists;
  writer.superFileName = chGetSuperFilePath;
  writer.setSuperFileName = chSetSuperFilePath;
  writer.write = [](const std::string& path, std::string& notWritten) {
    chwritefailure failure;
    if (chWriteSimulation(path, &failure)) return true;
    notWritten = failure.path.empty() ? std::string()
                                      : "The file " + failure.path + " could not be written: " +
                                            daSaveFailureReason(failure.error) + ".";
    return false;
  };
  daSetModelFileWriter(MK_UTCHEM, std::move(writer));
}
