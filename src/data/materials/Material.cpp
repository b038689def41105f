/*
 * Builds and copies materials so that each one holds its own set of simulator records.
 * Construction and copying both pass through newRecords, which fills every slot from the template
 * or the built-in defaults. A copy then overwrites those starting values with the source's.
 */
#include "data/materials/Material.h"

#include "data/materials/MaterialList.h"

namespace {
void newRecords(materialrec& material) {
  mlNewModflowMatRec(material.modflow);
  mlNewFemwaterMatRec(material.femwater);
  mlNewSeep2DMatRec(material.seep2d);
  mlNewWASHMatRec(material.wash);
}

template <class Record, class Copy>
void copyValues(std::unique_ptr<Record>& to, const std::unique_ptr<Record>& from, Copy copy) {
  // A source without the record leaves the destination's fresh one at its starting values; a slot
  // left null by a failed allocation is skipped.
  if (to && from) copy(*from, *to);
}
}  // namespace

void mlCopyMaterial(const materialrec& source, materialrec& destination) {
  // Without this test newRecords would replace the source's own records before their values were
  // read.
  if (&source == &destination) return;
  destination.id = source.id;
  destination.name = source.name;
  destination.color = source.color;
  destination.pattern = source.pattern;
  newRecords(destination);
  copyValues(destination.modflow, source.modflow, mlCopyModflowMatRec);
  copyValues(destination.femwater, source.femwater, mlCopyFemwaterMatRec);
  copyValues(destination.seep2d, source.seep2d, mlCopySeep2DMatRec);
  copyValues(destination.wash, source.wash, mlCopyWASHMatRec);
}

materialrec::materialrec(int newId, const std::vector<materialrec>* list, int colorNumber)
    : id(newId == -1 ? mlNewMaterialId(list) : newId) {
  drGetStandardColor(colorNumber == -1 ? mlNextColorNumber() : colorNumber, &color);
  color.alpha = 0;
  name = "material_" + std::to_string(id);
  newRecords(*this);
}

materialrec::materialrec(const materialrec& other) : id(other.id) { *this = other; }

materialrec& materialrec::operator=(const materialrec& other) {
  mlCopyMaterial(other, *this);
  return *this;
}
