#include "data/DataSetOwner.h"

#include <algorithm>
#include <map>

#include "data/BinaryDatasetWriter.h"

namespace {

std::map<int, EDataSetOwner*>& owners() {
  static std::map<int, EDataSetOwner*> registered;
  return registered;
}

// The value's own flag; every value is active in a step without flags.
bool ownFlag(int index, const std::vector<unsigned char>& flags) {
  if (flags.empty()) return true;
  return index >= 0 && index < static_cast<int>(flags.size()) && flags[index] != 0;
}

// Nodes and cells numbered with i fastest, then j, then k (2D grids: nk 0, one layer of cells).
bool anyCellAroundNodeActive(const DataSetOwnerShape& shape, int node, const std::vector<unsigned char>& flags) {
  if (flags.empty()) return true;
  const bool layered = shape.nk > 0;
  const int ni1 = shape.ni + 1, nj1 = shape.nj + 1;
  if (node < 0 || node >= ni1 * nj1 * (layered ? shape.nk + 1 : 1)) return false;
  const int i = node % ni1, j = node / ni1 % nj1, k = node / (ni1 * nj1);
  const int cellLayers = layered ? shape.nk : 1;
  for (int kc = std::max(layered ? k - 1 : 0, 0); kc <= std::min(k, cellLayers - 1); ++kc) {
    for (int jc = std::max(j - 1, 0); jc <= std::min(j, shape.nj - 1); ++jc) {
      for (int ic = std::max(i - 1, 0); ic <= std::min(i, shape.ni - 1); ++ic) {
        if (ownFlag(ic + shape.ni * (jc + shape.nj * kc), flags)) return true;
      }
    }
  }
  return false;
}

}  // namespace

bool EDataSetOwner::IsValueActive(int index, const std::vector<unsigned char>& flags) const {
  const DataSetOwnerShape shape = GetShape();
  if (!shape.isGrid || shape.cellCentred) return ownFlag(index, flags);
  return anyCellAroundNodeActive(shape, index, flags);
}

bool utIsValueActive(int index, const std::vector<unsigned char>& flags, int objectType) {
  if (objectType == OBJECT_BOREHOLES || objectType > OBJECT_SCAT3D) return false;
  if (objectType == OBJECT_MESH2D || objectType == OBJECT_MESH3D) return true;
  const EDataSetOwner* grid =
      objectType == OBJECT_GRID2D || objectType == OBJECT_GRID3D ? fnGetDataSetOwner(objectType) : nullptr;
  return grid ? grid->IsValueActive(index, flags) : ownFlag(index, flags);
}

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

Guid fnGetObjectOwnerGuid(int objectType) {
  if (objectType != OBJECT_TIN && objectType != OBJECT_SCAT2D && objectType != OBJECT_SCAT3D) return Guid{};
  const EDataSetOwner* owner = fnGetDataSetOwner(objectType);
  return owner ? owner->GetGuid() : Guid{};
}

Guid fnGetOwnerGuid(int moduleKind) {
  if (moduleKind != 0 && moduleKind != 5 && moduleKind != 8) return Guid{};
  return fnGetObjectOwnerGuid(fnGetBinaryObjectType(moduleKind));
}
