#include "models/modflow/mf2kfiles/SolverEntries.h"

#include <functional>

#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/mf2kfiles/ImportHooks.h"
#include "models/modflow/mf2kfiles/ImportProgress.h"
#include "models/modflow/mf2kfiles/SolverFiles.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

void chooseSolver(int solver) {
  if (mfbasicrec* basic = mfPackages().basic.get()) basic->iunit[mfIunitSlots().slvr] = solver;
}

// SIP, PCG and SOR: an existing record stays; a new one lives only when its importer reads the file.
template <typename Record>
bool readOlderSolver(const mfnamefile& table, const char* type, std::unique_ptr<Record>& record,
                     bool (*initialize)(), bool (*importer)(std::FILE*), int solver) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, type)) return false;
  // The file counts towards the import's progress whether or not an existing record keeps it unread.
  EMfFileProgress progress(entry.file.get());
  if (!record) {
    if (!initialize() || !importer(entry.file.get())) {
      record.reset();
      return false;
    }
    chooseSolver(solver);
  }
  progress.Finish();
  return true;
}

// GMG and LMG: read into the simulation's own record, then chosen.
bool readMultigridSolver(const mfnamefile& table, const char* type,
                         const std::function<bool(std::FILE*, const std::string&)>& read, int solver) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, type)) return false;
  EMfFileProgress progress(entry.file.get());
  if (!read(entry.file.get(), table.PathOf(entry))) return false;
  progress.Finish();
  chooseSolver(solver);
  return true;
}

}  // namespace

bool mfReadGMGEntry(const mfnamefile& table, EMfSimulation& simulation) {
  return readMultigridSolver(
      table, "GMG", [&](std::FILE* file, const std::string& path) { return ReadGMGFile(file, path, simulation.gmg); }, 3);
}

bool mfReadLMGEntry(const mfnamefile& table, EMfSimulation& simulation) {
  return readMultigridSolver(
      table, "LMG", [&](std::FILE* file, const std::string& path) { return ReadLMGFile(file, path, simulation.lmg); }, 4);
}

bool mfReadSIPEntry(const mfnamefile& table) {
  return readOlderSolver(table, "SIP", mfPackages().sip, mfInitializeSIP, mfImportSIP, 0);
}
bool mfReadPCGEntry(const mfnamefile& table) {
  return readOlderSolver(table, "PCG", mfPackages().pcg2, mfInitializePCG2, mfImportPCG2, 1);
}
bool mfReadSOREntry(const mfnamefile& table) {
  return readOlderSolver(table, "SOR", mfPackages().ssor, mfInitializeSSOP, mfImportSSOP, 2);
}
