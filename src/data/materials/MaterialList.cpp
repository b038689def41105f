/*
 * Keeps the materials in a vector and finds them by id through a map of positions. A lookup goes
 * from id to index to pointer, so the map must follow each change of order or id: replacing,
 * swapping and clearing rebuild it, while appending adds one entry. The default id and the colour
 * counter live beside the list and have their own resets.
 */
#include "data/materials/MaterialList.h"

#include <map>
#include <set>
#include <utility>

#include "data/materials/ConductivityType.h"
#include "data/materials/Material.h"
#include "wingui/draw/Colors.h"

namespace {
std::vector<materialrec> materials;
std::map<int, int> indexOfId;
// -1 means that no default has been chosen yet.
int defaultId = -1;
int colorCounter = 1;

// Also rejects the -1 of a failed id lookup, which is how mlFindMaterialById comes to return null.
bool validIndex(int index) { return index >= 0 && index < static_cast<int>(materials.size()); }
}  // namespace

int mlGetNumMaterials() { return static_cast<int>(materials.size()); }

const std::vector<materialrec>& mlGetMaterials() { return materials; }

// The default id is left as it was, so it may name a material that the new list lacks.
void mlReplaceMaterials(std::vector<materialrec> list) {
  materials = std::move(list);
  mlRebuildMaterialIndex();
}

materialrec* mlGetMaterialByIndex(int index) { return validIndex(index) ? &materials[index] : nullptr; }

int mlGetMaterialId(int index) { return validIndex(index) ? materials[index].id : -1; }

int mlGetMaterialIndex(int id) {
  const auto found = indexOfId.find(id);
  return found == indexOfId.end() ? -1 : found->second;
}

materialrec* mlFindMaterialById(int id) { return mlGetMaterialByIndex(mlGetMaterialIndex(id)); }

materialrec* mlGetMaterialById(int id, bool* created) {
  materialrec* found = mlFindMaterialById(id);
  if (created) *created = found == nullptr;
  return found ? found : mlAddMaterial(id);
}

int mlEnsureMaterial(int id, bool* created) {
  mlGetMaterialById(id, created);
  return id;
}

materialrec* mlAddMaterial(int id) {
  materials.emplace_back(id, nullptr, -1);
  // The id is read back from the stored material because the constructor replaces -1 with a new
  // id.
  indexOfId[materials.back().id] = static_cast<int>(materials.size()) - 1;
  defaultId = materials.back().id;
  return &materials.back();
}

int mlNewMaterialId(const std::vector<materialrec>* list) {
  std::set<int> used;
  for (const materialrec& m : list ? *list : materials) used.insert(m.id);
  // Fills gaps first: ids 1, 2 and 4 give 3, and an empty list gives 1.
  int id = 1;
  while (used.count(id)) ++id;
  return id;
}

int mlGetDefaultMaterialId() {
  if (defaultId == -1) {
    mlEnsureMaterial(1);
    // Needed when material 1 already exists, since mlAddMaterial sets the default only for a
    // material it appends.
    defaultId = 1;
  }
  return defaultId;
}

void mlSetDefaultMaterialId(int id) { defaultId = id; }

materialrec* mlGetDefaultMaterial() { return mlFindMaterialById(mlGetDefaultMaterialId()); }

int mlGetMaterialNames(std::vector<std::string>& names) {
  for (const materialrec& m : materials) names.push_back(m.name);
  return mlGetNumMaterials();
}

void mlSwapMaterials(int a, int b) {
  if (a == b || !validIndex(a) || !validIndex(b)) return;
  // Pointers to these two elements stay valid but now see each other's material.
  std::swap(materials[a], materials[b]);
  mlRebuildMaterialIndex();
}

void mlRebuildMaterialIndex() {
  indexOfId.clear();
  // If two materials share an id, the later one gets the map entry.
  for (int i = 0; i < mlGetNumMaterials(); ++i) indexOfId[materials[i].id] = i;
}

void mlClearMaterials() {
  materials.clear();
  defaultId = -1;
  mlRebuildMaterialIndex();
}

void mlDeleteAllMaterials() {
  mlResetConductivityType();
  colorCounter = 1;
  mlClearMaterials();
}

int mlGetNextMaterialColorIndex() { return colorCounter; }

int mlSetNextMaterialColorIndex(int index) { return colorCounter = index; }

int mlNextColorNumber() {
  const int number = colorCounter;
  // With 20 colours, 19 is followed by 0; the first round starts at 1, so colour 0 comes last.
  colorCounter = (colorCounter + 1) % kStandardColorCount;
  return number;
}
