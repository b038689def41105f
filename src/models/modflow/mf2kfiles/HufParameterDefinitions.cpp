/*
 * Matches each flow-property parameter, in list order, to one material used by the units and
 * writes its definition over that material's units. The material map is shared with the caller: a
 * parameter that is written removes its entry, so an entry is used at most once and the rest stays
 * for the caller.
 */
#include "models/modflow/mf2kfiles/HufParameterDefinitions.h"

#include <cmath>
#include <set>

#include "data/materials/MaterialList.h"
#include "data/materials/MaterialPropertyKeys.h"
#include "models/modflow/mf2kfiles/PilotPointDefinitions.h"
#include "models/modflow/mf2kfiles/RealFields.h"

namespace {

// Material properties are kept in single precision.
bool matchesMaterialKey(double v, int key) { return std::fabs(v - key) <= std::fabs((v + key) * 1.1920929e-7); }

// The set runs in ascending order, so when materials 3 and 7 both carry the key, 3 is returned.
int matchingMaterial(const std::set<int>& ids, const char* word, int key) {
  for (int id : ids)
    if (matchesMaterialKey(mlGetModflowProperty(mlGetMaterialById(id), word), key)) return id;
  return -1;
}

}  // namespace

int mfWriteHufParameterDefinitions(const mfparameterlist& parameters, std::FILE* file,
                                   const std::vector<mfhufunitrec>& units, mfhufmaterialmap& materials,
                                   mfparameterarrays* zoneMult) {
  std::set<int> ids;
  for (const mfhufunitrec& unit : units) ids.insert(unit.materialId);
  int written = 0;
  for (const EMf2kParam& p : parameters) {
    // The range test relies on the flow-property types standing together in the enumeration, from
    // kParamHK to kParamSY.
    if (p.type < kParamHK || p.type > kParamSY) continue;
    const char* word = mfGetParamTypeName(p.type);
    const int material = matchingMaterial(ids, word, p.key);
    if (material < 0) continue;
    const auto entry = materials.find(std::string(word) + "_" + std::to_string(material));
    // A second parameter that matches the same type and material finds the entry gone and gets no
    // definition.
    if (entry == materials.end()) continue;
    const std::vector<std::string>& unitNames = entry->second;
    const int clusters = static_cast<int>(unitNames.size());
    if (p.usesPilotPoints) {
      // Each point's weights multiply the whole of every unit.
      const int points = mfWritePilotPointDefinitions(p, zoneMult, [&](const std::string& name, double value) {
        std::fprintf(file, "%s %s %s %d\n", name.c_str(), word, mfFormatReal(value).c_str(), clusters);
        for (const std::string& unit : unitNames) std::fprintf(file, "%s %s ALL\n", unit.c_str(), name.c_str());
      });
      if (points < 0) return -1;
      written += points;
    } else {
      std::fprintf(file, "%s %s %s %d\n", p.name.c_str(), word, mfFormatReal(p.currentValue).c_str(), clusters);
      for (const std::string& unit : unitNames) std::fprintf(file, "%s NONE    ALL\n", unit.c_str());
      ++written;
    }
    // Must stay the last step, since unitNames refers into the entry and is invalid once it is
    // erased.
    materials.erase(entry);
  }
  return written;
}
