/*
 * Binds kRiverPackage to the shared list-package routines for parameter lines, writing and
 * reading; arguments and results pass through unchanged, so a change made in those routines is not
 * confined to rivers.
 */
#include "models/modflow/mf2kfiles/RivFile.h"

#include "models/modflow/mf2kfiles/ListPackageFile.h"

int EMf2kParam::WriteRivLines(mfparameterlist& list, std::FILE* file, std::vector<int>& linesPerPeriod,
                              std::vector<int>& paramsPerPeriod, const std::vector<std::string>& mapIdNumbers) {
  return mfWriteListParamLines(kRiverPackage, list, file, linesPerPeriod, paramsPerPeriod, mapIdNumbers);
}

bool WriteRivFile(EMfSimulation& simulation, const std::string& basePath) {
  return mfWriteListPackageFile(kRiverPackage, simulation, basePath);
}

bool ReadRivFile(const mfnamefile& table, EMfSimulation& simulation) {
  return mfReadListPackageFile(kRiverPackage, table, simulation);
}
