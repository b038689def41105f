/*
 * Looks for a module kind's value table in two places: a registered dataset owner that also
 * implements EDataSetObjectTable wins over the map that fnSetObjectTable fills.
 */
#include "data/tools/DataSetObjectTable.h"

#include <map>

#include "data/BinaryDatasetWriter.h"
#include "data/DataSetOwner.h"
#include "data/tools/DataSetRebuild.h"

namespace {

// The map is built on first use, so a table can be registered even during static initialisation.
std::map<int, EDataSetObjectTable*>& ownerlessTables() {
  static std::map<int, EDataSetObjectTable*> tables;
  return tables;
}

}  // namespace

EDataSetObjectTable* fnGetObjectTable(int moduleKind) {
  if (!fnModuleHasDataSets(moduleKind)) return nullptr;
  if (auto* table = dynamic_cast<EDataSetObjectTable*>(fnGetDataSetOwner(fnGetBinaryObjectType(moduleKind))))
    return table;
  const auto found = ownerlessTables().find(moduleKind);
  return found == ownerlessTables().end() ? nullptr : found->second;
}

void fnSetObjectTable(int moduleKind, EDataSetObjectTable* table) {
  if (table)
    ownerlessTables()[moduleKind] = table;
  else
    ownerlessTables().erase(moduleKind);
}
