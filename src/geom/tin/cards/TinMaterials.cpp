/*
 * Holds one program-wide set of material callbacks; each query tests its own callback, so either
 * may be left empty.
 */
#include "geom/tin/cards/TinMaterials.h"

namespace {

TinMaterialAccess materials;

}  // namespace

void tnSetMaterialAccess(TinMaterialAccess access) { materials = std::move(access); }

int tnEnsureMaterial(int id) { return materials.ensure ? materials.ensure(id) : id; }

std::vector<TinMaterial> tnListMaterials() { return materials.list ? materials.list() : std::vector<TinMaterial>{}; }
