/*
 * Binds the drain package to the shared list-package code: each function passes its arguments on
 * with kDrainPackage and returns the result unchanged, so a change to the format belongs in the
 * shared functions.
 */
#include "models/modflow/mf2kfiles/DrnFile.h"

#include "models/modflow/mf2kfiles/ListPackageFile.h"

int EMf2kParam::WriteDrnLines(mfparameterlist& list, std::FILE* file, std::vector<int>& linesPerPeriod,
                              std::vector<int>& paramsPerPeriod, const std::vector<std::string>& mapIdNumbers) {
  return mfWriteListParamLines(kDrainPackage, list, file, linesPerPeriod, paramsPerPeriod, mapIdNumbers);
}

bool WriteDrnFile(EMfSimulation& simulation, const std::string& basePath) {
  return mfWriteListPackageFile(kDrainPackage, simulation, basePath);
}

bool ReadDrnFile(const mfnamefile& table, EMfSimulation& simulation) {
  return mfReadListPackageFile(kDrainPackage, table, simulation);
}
