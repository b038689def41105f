/*
 * Reads and writes MODFLOW values through one table that ties each key to a record field, so both
 * directions agree on what a key means.
 */
#include "data/materials/MaterialPropertyKeys.h"

#include "data/materials/Material.h"

namespace {
// The member pointer lets one row serve any material's record; a row with settable false can be
// read, but the setter ignores it.
struct KeyedField {
  const char* key;
  double modflowmatrec::*field;
  bool settable;
};

const KeyedField keyedFields[] = {
    {"HK", &modflowmatrec::horizK, true},
    {"VK", &modflowmatrec::vertK, true},
    {"HANI", &modflowmatrec::horizAnisotropy, true},
    {"VANI", &modflowmatrec::vertAnisotropy, true},
    {"SS", &modflowmatrec::specificStorage, true},
    {"SY", &modflowmatrec::specificYield, true},
    {"POR", &modflowmatrec::porosity, false},
    {"LONGDISP", &modflowmatrec::longDispersivity, false},
};

const KeyedField* findKey(const std::string& key) {
  // The match is exact and case-sensitive, so "hk" finds nothing and reads as 0.
  for (const KeyedField& k : keyedFields)
    if (key == k.key) return &k;
  return nullptr;
}
}  // namespace

double mlGetModflowProperty(const materialrec* material, const std::string& key) {
  const KeyedField* k = findKey(key);
  if (!k || !material || !material->modflow) return 0.0;
  return material->modflow.get()->*k->field;
}

void mlSetModflowProperty(materialrec* material, const std::string& key, double value) {
  const KeyedField* k = findKey(key);
  if (!k || !k->settable || !material || !material->modflow) return;
  material->modflow.get()->*k->field = value;
}
