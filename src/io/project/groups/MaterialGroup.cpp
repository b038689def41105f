/*
 * Turns the material list into parallel arrays, where index i means the same material in each, and
 * back. Reading loads the arrays into a StoredMaterials and touches the list only afterwards, so a
 * failed read leaves the materials as they were. One table of dataset names and member pointers
 * drives the hydraulic properties in both directions. Library exceptions end as a false result.
 */
#include "io/project/groups/MaterialGroup.h"

#include <array>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "io/project/GroupItems.h"
#include "wingui/draw/Colors.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQNumberLists.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"

namespace {

// Ties a dataset name to the field it fills, so the writer and the reader cannot disagree. The
// name is part of the file format: changing it cuts the reader off from files that hold the old
// one.
struct ModflowProperty {
  const char* name;
  double modflowmatrec::*value;
};
constexpr std::array<ModflowProperty, 8> kModflowProperties{{
    {"Horizontal K", &modflowmatrec::horizK},
    {"Vertical K", &modflowmatrec::vertK},
    {"Horizontal Anisotropy", &modflowmatrec::horizAnisotropy},
    {"Vertical Anisotropy", &modflowmatrec::vertAnisotropy},
    {"Specific Storage", &modflowmatrec::specificStorage},
    {"Specific Yield", &modflowmatrec::specificYield},
    {"Long. Disp.", &modflowmatrec::longDispersivity},
    {"Porosity", &modflowmatrec::porosity},
}};

// An array that must hold one value per material; a shorter or longer one is a damaged file.
template <typename T, typename Read>
std::vector<T> readPerMaterial(hid_t group, const char* name, std::size_t count, Read read) {
  std::vector<T> values;
  read(group, name, &values);
  // apply indexes all arrays with the same i, so a shorter one would be read past its end.
  if (values.size() != count) throw ZQFileError();
  return values;
}

struct StoredMaterials {
  std::vector<int> ids, patterns, colors;
  std::vector<std::string> names;
  std::array<std::vector<double>, kModflowProperties.size()> modflow;
  // Set after all eight property arrays were read. While it is false, apply leaves the hydraulic
  // properties of the materials alone.
  bool hasModflow = false;
};

void readArrays(hid_t group, StoredMaterials& stored) {
  const std::size_t n = stored.ids.size();
  stored.names = readPerMaterial<std::string>(group, "Name", n, zqReadStringList);
  stored.colors = readPerMaterial<int>(group, "Color", n, zqReadIntVector);
  stored.patterns = readPerMaterial<int>(group, "Pattern", n, zqReadIntVector);
  // The sub-group is optional, but once it is there each of its arrays must have the right length.
  if (!daiHasItem(group, "MODFLOW")) return;
  hid_t opened = -1;
  if (xfOpenGroup(group, "MODFLOW", &opened) < 0) throw ZQFileError();
  const H5Handle modflow(opened, H5Gclose);
  for (std::size_t k = 0; k < kModflowProperties.size(); ++k)
    stored.modflow[k] = readPerMaterial<double>(modflow.get(), kModflowProperties[k].name, n, zqReadDoubleVector);
  stored.hasModflow = true;
}

// -1 cancel, 1 replace the materials whose ids exist, 0 keep them.
int askReplace(const std::vector<int>& ids) {
  // The first id already in the list is enough to ask, and the answer holds for the whole import.
  // When no id is taken, 0 comes back without a question and the caller adds the new materials.
  for (int id : ids)
    if (mlGetMaterialIndex(id) != -1)
      return utMessageYesNoCancel(MSG_WARNING,
                                  "Some of the materials in the file you are importing have the same Id as already "
                                  "existing materials.  Do you want to replace the existing materials with those "
                                  "from the file you are importing?");
  return 0;
}

void apply(const StoredMaterials& stored, std::size_t i) {
  // Ensured first so that the lookup by id can find a material that was not in the list yet.
  mlEnsureMaterial(stored.ids[i]);
  materialrec* material = mlGetMaterialById(stored.ids[i]);
  if (!material) return;
  material->name = stored.names[i];
  drSetColorValue(&material->color, static_cast<uint32_t>(stored.colors[i]));
  material->pattern = stored.patterns[i];
  if (!stored.hasModflow) return;
  if (!material->modflow) mlNewModflowMatRec(material->modflow);
  // Row k of the table picks both the array and the field: k = 7 puts modflow[7][i] into porosity.
  for (std::size_t k = 0; k < kModflowProperties.size(); ++k)
    (*material->modflow).*kModflowProperties[k].value = stored.modflow[k][i];
}

}  // namespace

bool daiWriteHdf5Materials(hid_t group, int compression) {
  std::vector<std::string> names;
  std::vector<int> ids, patterns, colors;
  std::array<std::vector<double>, kModflowProperties.size()> modflow;
  const int count = mlGetNumMaterials();
  for (int i = 0; i < count; ++i) {
    const materialrec* material = mlGetMaterialByIndex(i);
    if (!material) break;
    names.push_back(material->name);
    ids.push_back(material->id);
    patterns.push_back(material->pattern);
    // The packed colour travels as an int because the dataset holds ints; the cast back to
    // uint32_t in apply restores the same bits.
    colors.push_back(static_cast<int>(drColorToRGB(material->color)));
    // A material without hydraulic properties still adds a value to each array, or the later
    // materials would shift by one place. Read back, it gets a record of its own holding these
    // defaults.
    const modflowmatrec defaults;
    const modflowmatrec& properties = material->modflow ? *material->modflow : defaults;
    for (std::size_t k = 0; k < kModflowProperties.size(); ++k)
      modflow[k].push_back(properties.*kModflowProperties[k].value);
  }
  if (ids.empty()) return true;
  // Taken from the gathered ids and not from count, as the loop above may stop early.
  const int n = static_cast<int>(ids.size());
  try {
    zqWriteStringListChecked(group, "Name", names);
    zqWriteIntArray(group, "Id", n, ids.data(), compression);
    zqWriteIntArray(group, "Pattern", n, patterns.data(), compression);
    zqWriteIntArray(group, "Color", n, colors.data(), compression);
    hid_t created = -1;
    zqCreateGenericGroup(group, "MODFLOW", &created);
    const H5Handle sub(created, H5Gclose);
    for (std::size_t k = 0; k < kModflowProperties.size(); ++k)
      zqWriteDoubleArray(sub.get(), kModflowProperties[k].name, n, modflow[k].data(), compression);
  } catch (const ZQexception&) {
    return false;
  }
  return true;
}

bool daiReadHdf5Materials(hid_t group, bool merge) {
  StoredMaterials stored;
  try {
    if (!daiHasItem(group, "Id")) return true;
    zqReadIntVector(group, "Id", &stored.ids);
    // Without merging the answer is 0, so materials whose ids exist are kept and no question is
    // asked.
    const int answer = merge ? askReplace(stored.ids) : 0;
    if (answer < 0) return true;
    readArrays(group, stored);
    // The list is asked again for each entry, which settles an id that the file holds twice: with
    // answer 0 the first entry stays once it is in the list, with answer 1 the last one wins.
    for (std::size_t i = 0; i < stored.ids.size(); ++i)
      if (answer == 1 || mlGetMaterialIndex(stored.ids[i]) == -1) apply(stored, i);
  } catch (const ZQexception&) {
    return false;
  }
  return true;
}
