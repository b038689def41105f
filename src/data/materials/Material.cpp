#include "data/materials/Material.h"

#include "data/materials/MaterialList.h"

namespace {
template <class Record>
void copyValues(std::unique_ptr<Record>& to, const std::unique_ptr<Record>& from) {
  if (to && from) *to = *from;
}
}  // namespace

materialrec::materialrec(int newId, const std::vector<materialrec>* list, int colorNumber)
    : id(newId == -1 ? mlNewMaterialId(list) : newId) {
  drGetStandardColor(colorNumber == -1 ? mlNextColorNumber() : colorNumber, &color);
  color.alpha = 0;
  name = "material_" + std::to_string(id);
  newRecords();
}

materialrec::materialrec(const materialrec& other) : id(other.id) { *this = other; }

materialrec& materialrec::operator=(const materialrec& other) {
  if (this == &other) return *this;
  id = other.id;
  name = other.name;
  color = other.color;
  pattern = other.pattern;
  newRecords();
  copyValues(modflow, other.modflow);
  copyValues(femwater, other.femwater);
  copyValues(seep2d, other.seep2d);
  copyValues(wash, other.wash);
  return *this;
}

void materialrec::newRecords() {
  mlNewModflowMatRec(modflow);
  mlNewFemwaterMatRec(femwater);
  mlNewSeep2DMatRec(seep2d);
  mlNewWASHMatRec(wash);
}
