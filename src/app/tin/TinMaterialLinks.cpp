/*
 * Connects the TIN code and the material list by callbacks in both directions. The TIN side
 * receives ways to create, list and look up materials and to ask for the default one; the material
 * list receives a usage query and a display hook. The callbacks read the live lists when called,
 * so no copy has to be kept in step.
 */
#include "app/tin/TinMaterialLinks.h"

#include "data/materials/Material.h"
#include "data/materials/MaterialClients.h"
#include "data/materials/MaterialList.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayLists.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/cards/TinMaterials.h"

namespace {

std::vector<TinMaterial> listMaterials() {
  std::vector<TinMaterial> materials;
  for (int i = 0; i < mlGetNumMaterials(); ++i) {
    const materialrec* m = mlGetMaterialByIndex(i);
    materials.push_back({m->id, m->name});
  }
  return materials;
}

// For an unknown id the two outputs stay untouched, so they may be read only after a true result.
bool lookupMaterial(int materialId, drColor* color, int* fillPattern) {
  const materialrec* m = mlFindMaterialById(materialId);
  if (!m) return false;
  *color = m->color;
  *fillPattern = m->pattern;
  return true;
}

// Vertices carry material ids of their own, so a material can be in use though no TIN has it as a
// whole. A negative answer costs a walk over every vertex.
bool tinsUseMaterial(int id) {
  for (const tinrec* tin : tnGetTins()) {
    if (tin->materialId == id) return true;
    for (const vertexrec* v = tin->vertices.head; v; v = v->next)
      if (v->materialId == id) return true;
  }
  return false;
}

// Material colours reach the triangle edges and the faces.
void markTinMaterialLists(bool on) {
  constexpr unsigned kMaterialLists = TIN_REBUILD_TRIANGLES | TIN_REBUILD_FACES;
  for (tinrec* tin : tnGetTins()) {
    // Only these two bits change either way; rebuilds pending for other lists survive.
    if (on)
      tin->rebuildFlags |= kMaterialLists;
    else
      tin->rebuildFlags &= ~kMaterialLists;
  }
}

}  // namespace

void tnInstallMaterialLinks() {
  tnSetMaterialAccess({[](int id) { return mlEnsureMaterial(id); }, listMaterials});
  tnSetMaterialLookup(lookupMaterial);
  vrSetDefaultMaterialSource(mlGetDefaultMaterialId);
  mlRegisterMaterialUser(ML_TINS, tinsUseMaterial);
  static const bool registered = [] {
    mlRegisterMaterialDisplay(markTinMaterialLists);
    return true;
  }();
  (void)registered;
}
