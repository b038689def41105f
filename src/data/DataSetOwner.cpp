#include "data/DataSetOwner.h"

#include <map>

#include "data/BinaryDatasetWriter.h"

namespace {

std::map<int, EDataSetOwner*>& owners() {
  static std::map<int, EDataSetOwner*> registered;
  return registered;
}

}  // namespace

void fnSetDataSetOwner(int objectType, EDataSetOwner* owner) {
  if (owner) {
    owners()[objectType] = owner;
  } else {
    owners().erase(objectType);
  }
}

EDataSetOwner* fnGetDataSetOwner(int objectType) {
  const auto found = owners().find(objectType);
  return found == owners().end() ? nullptr : found->second;
}

void fnResetDataSetOwners() { owners().clear(); }

Guid fnGetOwnerGuid(int moduleKind) {
  if (moduleKind != 0 && moduleKind != 5 && moduleKind != 8) return Guid{};
  const EDataSetOwner* owner = fnGetDataSetOwner(fnGetBinaryObjectType(moduleKind));
  return owner ? owner->GetGuid() : Guid{};
}
