/*
 * Ties the shared list-package writer and reader to kGeneralHeadPackage. Each function passes its
 * arguments on unchanged and returns the shared function's result, so changes to the line layout
 * or to error handling belong in ListPackageFile.
 */
#include "models/modflow/mf2kfiles/GhbFile.h"

#include "models/modflow/mf2kfiles/ListPackageFile.h"

int EMf2kParam::WriteGhbLines(mfparameterlist& list, std::FILE* file, std::vector<int>& linesPerPeriod,
                              std::vector<int>& paramsPerPeriod, const std::vector<std::string>& mapIdNumbers) {
  return mfWriteListParamLines(kGeneralHeadPackage, list, file, linesPerPeriod, paramsPerPeriod, mapIdNumbers);
}

bool WriteGhbFile(EMfSimulation& simulation, const std::string& basePath) {
  return mfWriteListPackageFile(kGeneralHeadPackage, simulation, basePath);
}

bool ReadGhbFile(const mfnamefile& table, EMfSimulation& simulation) {
  return mfReadListPackageFile(kGeneralHeadPackage, table, simulation);
}
