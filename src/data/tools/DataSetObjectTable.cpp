#include "data/tools/DataSetObjectTable.h"

#include "data/BinaryDatasetWriter.h"
#include "data/DataSetOwner.h"
#include "data/tools/DataSetRebuild.h"

EDataSetObjectTable* fnGetObjectTable(int moduleKind) {
  if (!fnModuleHasDataSets(moduleKind)) return nullptr;
  return dynamic_cast<EDataSetObjectTable*>(fnGetDataSetOwner(fnGetBinaryObjectType(moduleKind)));
}
