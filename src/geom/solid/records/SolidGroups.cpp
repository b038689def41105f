/*
 * Saves solids as HDF5 groups and makes solids from such groups. Writing loads a solid's
 * triangles, writes them with the attributes, and only then moves the solid's stored place to the
 * new group, directly or through the caller's commit. Reading gathers the properties in a
 * StoredSolid before it creates a record, and leaves the triangles in the file unless a measure is
 * missing. The solid list is shared with the rest of the program, so a solid that has been read
 * joins those already there.
 */
#include "geom/solid/records/SolidGroups.h"

#include <utility>

#include "core/geometry/TriList.h"
#include "data/materials/MaterialList.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/TriListGroups.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"

namespace {

constexpr const char* kModuleGroup = "SolidModule";
constexpr const char* kExtentNames[6] = {"Min x", "Min y", "Min z", "Max x", "Max y", "Max z"};
// Older files lack the target thickness; they were made with this value.
constexpr double kOlderMinCellThickness = 0.01;

// Counts the groups written while the program runs; never reset.
int solidGroupCounter = 0;

herr_t closeGroup(hid_t group) { return H5Gclose(group); }

void writeInt(hid_t loc, const char* name, int value) { zqWriteIntArray(loc, name, 1, &value, -1); }
void writeDouble(hid_t loc, const char* name, double value) { zqWriteDoubleArray(loc, name, 1, &value, -1); }

bool exists(hid_t loc, const char* name) {
  bool found = false;
  zqDatasetExists(loc, name, &found);
  return found;
}
template <class T, class Read>
void readIfThere(hid_t loc, const char* name, T* value, int n, Read read) {
  // An absent item leaves the target untouched, which is how the defaults set in StoredSolid
  // survive.
  if (exists(loc, name)) read(loc, name, n, value);
}

void writeProperties(hid_t properties, solidrec& solid) {
  zqWriteString(properties, "Name", solid.name);
  zqWriteGuid(properties, solid.guid);
  writeInt(properties, "Material", solid.material);
  zqWriteString(properties, "ReadAs", "Solid");
  writeInt(properties, "Visible", solid.visible ? 1 : 0);
  writeInt(properties, "Begin Layer", solid.beginLayer);
  writeInt(properties, "End Layer", solid.endLayer);
  writeInt(properties, "Use Top Cell Bias", solid.useTopCellBias);
  writeDouble(properties, "Top Cell Bias", solid.topCellBias);
  writeDouble(properties, "Target min. cell thickness", solid.minCellThickness);
  const double centroid[3] = {solid.centroid.x, solid.centroid.y, solid.centroid.z};
  zqWriteDoubleArray(properties, "Centroid", 3, centroid, -1);
  const double extents[6] = {solid.min.x, solid.min.y, solid.min.z, solid.max.x, solid.max.y, solid.max.z};
  for (int k = 0; k < 6; ++k) writeDouble(properties, kExtentNames[k], extents[k]);
  // Read through the getter, so a volume still marked as not computed is worked out here instead
  // of its negative marker being saved.
  writeDouble(properties, "Volume", soGetSolidVolume(&solid));
  writeDouble(properties, "Area", solid.area);
}

// What a solid group's "PROPERTIES" hold, with the defaults of items an older file lacks.
struct StoredSolid {
  std::string name;
  Guid guid;
  int material = 0;
  int visible = 1, beginLayer = 1, endLayer = 1, useTopCellBias = 0;
  // A new solidrec starts with 0.1 for the cell thickness, so the reader has to carry this older
  // value over explicitly.
  double topCellBias = 0.8, minCellThickness = kOlderMinCellThickness;
  double centroid[3] = {kSolidMeasureUnknown, kSolidMeasureUnknown, kSolidMeasureUnknown};
  double extents[6] = {kSolidMeasureUnknown, kSolidMeasureUnknown, kSolidMeasureUnknown,
                       kSolidMeasureUnknown, kSolidMeasureUnknown, kSolidMeasureUnknown};
  double volume = kSolidMeasureUnknown, area = kSolidMeasureUnknown;
};

void readProperties(hid_t properties, StoredSolid& s) {
  if (exists(properties, "Name")) zqReadString(properties, "Name", &s.name);
  if (exists(properties, "GUID")) zqReadGuid(properties, &s.guid);
  readIfThere(properties, "Material", &s.material, 1, zqReadIntArray);
  readIfThere(properties, "Visible", &s.visible, 1, zqReadIntArray);
  readIfThere(properties, "Begin Layer", &s.beginLayer, 1, zqReadIntArray);
  readIfThere(properties, "End Layer", &s.endLayer, 1, zqReadIntArray);
  readIfThere(properties, "Use Top Cell Bias", &s.useTopCellBias, 1, zqReadIntArray);
  readIfThere(properties, "Top Cell Bias", &s.topCellBias, 1, zqReadDoubleArray);
  readIfThere(properties, "Target min. cell thickness", &s.minCellThickness, 1, zqReadDoubleArray);
  readIfThere(properties, "Centroid", s.centroid, 3, zqReadDoubleArray);
  for (int k = 0; k < 6; ++k) readIfThere(properties, kExtentNames[k], &s.extents[k], 1, zqReadDoubleArray);
  readIfThere(properties, "Volume", &s.volume, 1, zqReadDoubleArray);
  readIfThere(properties, "Area", &s.area, 1, zqReadDoubleArray);
}

bool anyUnknown(const double* values, int n) {
  for (int k = 0; k < n; ++k)
    if (values[k] == kSolidMeasureUnknown) return true;
  return false;
}

// Measures the file did not hold are computed from the triangles (which loads them).
void completeMeasures(solidrec& solid, const StoredSolid& s) {
  solid.centroid = {s.centroid[0], s.centroid[1], s.centroid[2]};
  solid.min = {s.extents[0], s.extents[1], s.extents[2]};
  solid.max = {s.extents[3], s.extents[4], s.extents[5]};
  solid.volume = s.volume;
  solid.area = s.area;
  // With every measure present the function ends here, before the triangles are touched; this
  // keeps opening a project from loading every solid's list.
  if (!anyUnknown(s.centroid, 3) && !anyUnknown(s.extents, 6) && s.volume != kSolidMeasureUnknown &&
      s.area != kSolidMeasureUnknown)
    return;
  trilistrec* list = soGetSolidTriList(&solid);
  // Without a list the markers stay in the record. A marked volume is negative, so
  // soGetSolidVolume tries again when it is next asked.
  if (!list) return;
  if (anyUnknown(s.centroid, 3)) solid.centroid = soTriListCentroid(list);
  if (s.volume == kSolidMeasureUnknown) solid.volume = soTriListVolume(list);
  if (s.area == kSolidMeasureUnknown) solid.area = soTriListArea(list);
  if (anyUnknown(s.extents, 6)) {
    soComputeTriListExtents(list);
    solid.min = list->min;
    solid.max = list->max;
  }
}

bool carriesGuid(const Guid& guid) {
  // The solid being read is already in the list, but under a fresh GUID of its own, so it does not
  // match the stored one.
  for (const solidrec* solid = soGetFirstSolid(); solid; solid = solid->next)
    if (solid->guid == guid) return true;
  return false;
}

}  // namespace

void soCommitSolidPlace(solidrec& solid, const std::string& file, const std::string& groupPath) {
  // The place is set before the memory copy is dropped, so the next request for the list loads it
  // from the new group.
  solid.triangles.SetPlace(file, groupPath);
  solid.triangles.DropList();
}

bool soWriteSolidGroup(solidrec* solid, hid_t parent, int compression, const std::string& projectFile,
                       const SolidPlaceCommit& commit) {
  if (!solid) return false;
  // Loaded from the former place, before that place can change. Null together with an empty file
  // name means a solid without triangles, which is written as an empty list.
  trilistrec* list = soGetSolidTriList(solid);
  // A solid whose stored triangles cannot be read would be saved empty: the save fails instead.
  if (!list && !solid->triangles.FileName().empty()) return false;
  std::string path;
  try {
    // The number grows over the whole run: if a first save of three solids writes Solid1 to
    // Solid3, the next one writes Solid4 to Solid6. A group that fails has still used up its
    // number.
    const std::string name = "Solid" + std::to_string(++solidGroupCounter);
    hid_t opened = -1;
    zqCreateMeshGroup(parent, name.c_str(), &opened);
    // The handles close their groups on leaving the try block, by exception or not, so the solid's
    // groups are closed before the place is committed.
    H5Handle group(opened, closeGroup);
    trilistrec empty;
    daiWriteHdf5Trilist(group.get(), list ? *list : empty, false, compression);
    hid_t properties = -1;
    if (zqOpenPropertyGroup(group.get(), &properties) < 0) throw ZQFileError();
    H5Handle propertiesGroup(properties, closeGroup);
    writeProperties(propertiesGroup.get(), *solid);
    zqGetObjectPath(group.get(), &path, true);
  } catch (const ZQexception&) {
    return false;
  }
  // Reached only after everything was written; the failures above return first and leave place and
  // memory copy alone. With a commit callback, both stay unchanged here until the callback acts.
  if (commit)
    commit(*solid, "/" + path);
  else
    soCommitSolidPlace(*solid, projectFile, "/" + path);
  return true;
}

bool soWriteSolidModule(hid_t root, int compression, const std::string& projectFile, const SolidPlaceCommit& commit) {
  if (!soGetFirstSolid()) return true;
  hid_t opened = -1;
  try {
    zqCreateGenericGroup(root, kModuleGroup, &opened);
  } catch (const ZQexception&) {
    return false;
  }
  H5Handle module(opened, closeGroup);
  for (solidrec* solid = soGetFirstSolid(); solid; solid = solid->next)
    if (!soWriteSolidGroup(solid, module.get(), compression, projectFile, commit)) return false;
  return true;
}

bool daiReadHdf5Solid(hid_t group, const std::string& filePath) {
  StoredSolid stored;
  std::string path;
  try {
    zqGetObjectPath(group, &path, true);
    // The fallback name is the last part of the path: "SolidModule/Solid3" gives "Solid3". Without
    // a slash, npos + 1 wraps to 0 and the whole path is taken.
    stored.name = path.substr(path.find_last_of('/') + 1);
    stored.guid = newGuid();
    stored.material = mlGetDefaultMaterialId();
    hid_t opened = -1;
    // A group without properties is acceptable, so HDF5's error printing is silenced for this
    // call; opened then stays negative and the defaults hold.
    H5E_BEGIN_TRY { xfOpenPropertyGroup(group, &opened); }
    H5E_END_TRY;
    if (opened >= 0) {
      H5Handle properties(opened, closeGroup);
      readProperties(properties.get(), stored);
    }
  } catch (const ZQexception&) {
    return false;
  }
  // Created only after the properties were read, so a library failure there leaves no half-filled
  // solid in the list or the explorer.
  solidrec* solid = soNewSolid(true, filePath, "/" + path, nullptr);
  if (!solid) return false;
  soSetSolidName(solid, stored.name);
  // A GUID that another solid already carries (the same project imported again) stays the new one.
  if (!(stored.guid == Guid{}) && !carriesGuid(stored.guid)) solid->guid = stored.guid;
  solid->material = mlEnsureMaterial(stored.material);
  soSetSolidVisible(solid, stored.visible != 0, true);
  solid->beginLayer = stored.beginLayer;
  solid->endLayer = stored.endLayer;
  solid->useTopCellBias = stored.useTopCellBias;
  solid->topCellBias = stored.topCellBias;
  solid->minCellThickness = stored.minCellThickness;
  // Comes last because it may load the triangles: the place was set on creation, and a load
  // warning then shows the solid's real name instead of "new solid".
  completeMeasures(*solid, stored);
  return true;
}
