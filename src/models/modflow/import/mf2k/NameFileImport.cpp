// A MODFLOW-2000 name file: its entries, then every package importer in one fixed order, each
// failure thrown with the message of its step.
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/io/IoExceptions.h"
#include "base/progress/Progress.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/import/CardPaths.h"
#include "models/modflow/import/OutputControlImport.h"
#include "models/modflow/import/SolverImport.h"
#include "models/modflow/import/SuperFileImport.h"
#include "models/modflow/mf2kfiles/ChdFile.h"
#include "models/modflow/mf2kfiles/DrnFile.h"
#include "models/modflow/mf2kfiles/GhbFile.h"
#include "models/modflow/mf2kfiles/HfbFile.h"
#include "models/modflow/mf2kfiles/ImportHooks.h"
#include "models/modflow/mf2kfiles/ImportProgress.h"
#include "models/modflow/mf2kfiles/NameFileEntries.h"
#include "models/modflow/mf2kfiles/OutputControlFile.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/mf2kfiles/RivFile.h"
#include "models/modflow/mf2kfiles/SolverEntries.h"
#include "models/modflow/mf2kfiles/StrFile.h"
#include "models/modflow/mf2kfiles/WelFile.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

std::string entryPath(const mfnamefile& table, const char* type) {
  for (const mfnamefileentry& e : table.entries)
    if (mfSameWord(e.fileType, type)) return table.PathOf(e);
  return {};
}

// The older solvers' importers read their file by its path, in free format or in fixed columns as
// the BAS6 file's FREE option says (MODFLOW-2000 reads them so).
void installSolverReaders(const mfnamefile& table) {
  const std::string sip = entryPath(table, "SIP"), pcg = entryPath(table, "PCG"), sor = entryPath(table, "SOR");
  mfSetImportSIP([sip](std::FILE*) { return mfPackages().sip && mfiImportSIP(sip, *mfPackages().sip) == 1; });
  mfSetImportPCG2([pcg](std::FILE*) { return mfPackages().pcg2 && mfiImportPCG2(pcg, *mfPackages().pcg2) == 1; });
  mfSetImportSSOP([sor](std::FILE*) { return mfPackages().ssor && mfiImportSSOP(sor, *mfPackages().ssor) == 1; });
}

bool importOutputControl(const mfnamefile& table, EMfSimulation& s) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, "OC")) return false;
  EMfFileProgress progress(entry.file.get());
  if (!mfPackages().output && !mfInitializeOutput()) return false;
  std::vector<int> steps;
  if (const EMfModelData* data = mfModelData().get())
    for (int p = 0; p < data->GetNumStressPeriods(); ++p) steps.push_back(data->GetNumTimeSteps(p));
  mfoutputchoices choices;
  if (!mfReadOutputControlFile(entry.file.get(), choices, steps, s.steadyState != 0)) return false;
  s.printHeads = choices.printHeads;
  s.saveHeads = choices.saveHeads;
  s.printDrawdown = choices.printDrawdown;
  s.saveDrawdown = choices.saveDrawdown;
  s.outputAtLastStepOnly = choices.lastStepOnly;
  mfPackages().output->saveCellByCell = choices.saveFlows ? 1 : 0;
  progress.Finish();
  return true;
}

struct importstep {
  std::function<bool()> run;
  const char* failure;
};

}  // namespace

bool EMfSimulation::ReadMNWEntry(const mfnamefile& table) {
  mfbasicrec* basic = mfPackages().basic.get();
  if (basic && mfHasNameFileEntry(table, "MNW")) basic->iunit[mfIunitSlots().mnw1] = 1;
  return true;
}

bool EMfSimulation::ImportNameFile(const std::string& path, const std::string& folder) {
  if (!std::filesystem::is_regular_file(path)) throw ioError("Could not open name file.");
  mfnamefile table;
  // A line that does not read is the one failure told: the file itself did open.
  std::string problem;
  if (!mfReadNameFile(path, table, &problem)) throw ioError(problem.empty() ? "Could not open name file." : problem);
  mfResetImportProgress();
  mfimportprogress& progress = mfImportProgress();
  progress.on = true;
  // Entries name their files as a Windows program may have written them.
  for (mfnamefileentry& entry : table.entries) {
    entry.fileName = mfiResolveCardPath(entry.fileName, table.folder.empty() ? folder : table.folder);
    std::error_code error;
    const auto size = std::filesystem::file_size(entry.fileName, error);
    if (!error) progress.totalSize += static_cast<double>(size);
  }
  // The name file written later lists these files again by the same switches, whichever importer read it.
  const auto takeSwitches = [&table, this] {
    listOutputFile = mfHasNameFileEntry(table, "LIST");
    if (mfoutputrec* output = mfPackages().output.get()) {
      output->globalOutput = mfHasNameFileEntry(table, "GLOBAL") ? 1 : 0;
      output->transportLinkFile = mfHasNameFileEntry(table, "LMT6") ? 1 : 0;
    }
  };
  if (!mfHasNameFileEntry(table, "DIS")) {
    mfResetImportProgress();
    if (!mfiImportNameFile(path, folder)) throw ioError("Error reading old file format.");
    takeSwitches();
    return true;
  }
  installSolverReaders(table);
  mfiInstallOutputImporter(entryPath(table, "OC"));
  // The parameters listed before the package files are read (a saved project's parameter file gives
  // them) keep their analyze and solve flags, which the SEN file's one ISENS cannot tell apart.
  std::set<int> listedKeys;
  for (const EMf2kParam& p : parameters) listedKeys.insert(p.key);
  const importstep steps[] = {
      {[&] { return ImportDIS(table); }, "Error reading discrete file."},
      {[&] { return ImportMULT(table); }, "Error reading mult. file."},
      {[&] { return ImportZONE(table); }, "Error reading zone file."},
      {[&] { return ImportBAS6(table); }, "Error reading Ba6 file."},
      // An LPF entry that fails ends the step: BCF6 and HUF would read over what it left.
      {[&] {
         if (mfHasNameFileEntry(table, "LPF")) return ImportLPF(table);
         return ImportBCF6(table) || ImportHUF(table);  // HUF or HUF2
       },
       "Error reading flow package file."},
      {[&] {
         return mfReadSIPEntry(table) || mfReadPCGEntry(table) || mfReadGMGEntry(table, *this) ||
                mfReadSOREntry(table) || mfReadLMGEntry(table, *this);
       },
       "Error reading solver package file."},
      {[&] { return importOutputControl(table, *this); }, "Error reading output control file."},
      {[&] { return ImportRCH(table); }, "Error reading recharge file."},
      {[&] { return ImportEVT(table); }, "Error reading evapotranspiration file."},
      {[&] { return ImportLAK(table); }, "Error reading lake file."},
      {[&] { return ReadRivFile(table, *this); }, "Error reading river file."},
      {[&] { return ReadHfbFile(table, *this); }, "Error reading horizontal flow barrier file."},
      {[&] { return ReadWelFile(table, *this); }, "Error reading well file."},
      {[&] { return ReadDrnFile(table, *this); }, "Error reading drain file."},
      {[&] { return ReadGhbFile(table, *this); }, "Error reading general head boundary file."},
      {[&] { return ReadChdFile(table, *this); }, "Error reading chd file."},
      {[&] { return ReadStrFile(table, *this); }, "Error reading stream file."},
      {[&] { return ImportOBS(table); }, "Error reading observation file."},
      {[&] { return ImportSen(table, listedKeys); }, "Error reading sensitivity file."},
      {[&] { return ImportPes(table); }, "Error reading pes file."},
  };
  for (const importstep& step : steps)
    if (!step.run()) {
      mfResetImportProgress();
      throw ioError(step.failure);
    }
  ReadMNWEntry(table);
  takeSwitches();
  mfResetImportProgress();
  return true;
}
