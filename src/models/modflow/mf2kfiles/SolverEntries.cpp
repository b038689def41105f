#include "models/modflow/mf2kfiles/SolverEntries.h"

#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/mf2kfiles/ImportHooks.h"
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
  if (record) return true;
  if (!initialize() || !importer(entry.file.get())) {
    record.reset();
    return false;
  }
  chooseSolver(solver);
  return true;
}

}  // namespace

bool mfReadGMGEntry(const mfnamefile& table, EMfSimulation& simulation) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, "GMG") || !ReadGMGFile(entry.file.get(), table.PathOf(entry), simulation.gmg))
    return false;
  chooseSolver(3);
  return true;
}

bool mfReadLMGEntry(const mfnamefile& table, EMfSimulation& simulation) {
  mfnamefileentry entry;
  if (!mfFindNameFileEntry(table, entry, "LMG") || !ReadLMGFile(entry.file.get(), table.PathOf(entry), simulation.lmg))
    return false;
  chooseSolver(4);
  return true;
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
