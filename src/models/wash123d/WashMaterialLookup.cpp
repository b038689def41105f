/*
 * Finds or creates a material's WASH123D record, so readers can fill it at once; the material
 * keeps ownership.
 */
#include "models/wash123d/WashMaterialLookup.h"

#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"

washmatrec* wsiWashPropertiesForId(int id) {
  materialrec* material = mlGetMaterialById(id);
  if (!material) return nullptr;
  if (!material->wash) mlNewWASHMatRec(material->wash);
  return material->wash.get();
}
