#include "io/project/groups/UtchemModelFiles.h"

#include <filesystem>
#include <string>

#include "base/io/FileNames.h"
#include "core/project/ProjectState.h"
#include "io/project/ExternalFiles.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/SaveTransaction.h"
#include "io/project/groups/ModelFiles.h"
#include "io/project/groups/SolutionsGroup.h"
#include "models/utchem/UtchemImport.h"
#include "models/utchem/UtchemInputFiles.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSolution.h"

namespace {

// A simulation not yet named is written beside the project, under the project's name.
std::string utchemModelFilesSuperFileName() {
  const std::string named = chGetSuperFilePath();
  if (!named.empty()) return named;
  return daGetProjectFolder() + std::filesystem::path(daGetProjectFileName()).stem().string() + ".uts";
}

bool writeFileSet(const std::string& path, const std::string&, std::string& notWritten) {
  chwritefailure failure;
  if (chWriteSimulation(path, &failure)) return true;
  if (!failure.path.empty())
    notWritten = "The file " + failure.path + " could not be written: " + daSaveFailureReason(failure.error) + ".";
  return false;
}

}  // namespace

void daInstallUtchemModelFiles() {
  ModelFileWriter writer;
  writer.exists = chSimulationExists;
  writer.superFileName = utchemModelFilesSuperFileName;
  writer.setSuperFileName = chSetSuperFilePath;
  writer.write = writeFileSet;
  daSetModelFileWriter(MK_UTCHEM, std::move(writer));
  // File > Open and a reopened project hand a super file, or an input file opened by itself, to the
  // importer, which opens its files itself.
  for (int kind : {kChSuperFileKind, kChInputFileKind})
    daSetFileReader(kind, [](const FileReadRequest& request) { return chImportSimulation(request.kind, request.fullPath); });
  daSetProjectCardReader("utchem",
                         [](const std::string& path, std::string&) { chImportSimulation(kChSuperFileKind, path); });
  // A saved solution is read again from the list its run wrote.
  daSetSolutionKindReader("utchemsol", [](const std::string& stored, bool& askAgain) {
    std::string path = stored;
    ioRemoveExtension(path);
    path += ".dss";
    if (daFindExternalFile(askAgain, path)) chReadSolution(path);
  });
}
