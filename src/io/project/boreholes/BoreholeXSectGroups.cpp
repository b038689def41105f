/*
 * Stores and restores borehole cross sections, one HDF5 group per section. Writing numbers the
 * complete sections from 1 without gaps, and reading counts up until a number is missing. A
 * section being read is appended to the shared list first, filled in place, and removed again when
 * its boreholes are not found or its group is damaged. Open groups are held in H5Handle objects,
 * which close them also when the library throws.
 */
#include "io/project/boreholes/BoreholeXSectGroups.h"

#include <string>
#include <vector>

#include "base/Messages.h"
#include "core/geometry/TriList.h"
#include "data/materials/MaterialZones.h"
#include "geom/borehole/Borehole.h"
#include "geom/solid/records/TriListGroups.h"
#include "io/project/GroupItems.h"
#include "io/project/groups/CoverageGroupReader.h"
#include "io/project/groups/CoverageGroupWriter.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectArcs.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"

namespace {

// No section has more zones than materials exist; a count beyond this is damage.
constexpr int kMostZones = 100000;

std::string numbered(const char* prefix, int k) { return prefix + std::to_string(k); }

H5Handle createGroup(hid_t parent, const std::string& name) {
  hid_t group = -1;
  zqCreateGenericGroup(parent, name.c_str(), &group);
  return {group, H5Gclose};
}

// Both passes must skip the same zones, or ids and panels would no longer match. If the second of
// three zones has no triangles, the ids of the first and third are stored, and their panels become
// "Material1" and "Material2".
void writeZones(hid_t group, const bhxsectrec& r, int compression) {
  std::vector<int> ids;
  for (const materialzone* z = r.zones.get(); z; z = z->next.get())
    if (z->trilist) ids.push_back(z->id);
  if (ids.empty()) return;
  zqWriteIntArray(group, "Material", static_cast<int>(ids.size()), ids.data(), compression);
  int k = 0;
  for (const materialzone* z = r.zones.get(); z; z = z->next.get()) {
    if (!z->trilist) continue;
    const H5Handle panel = createGroup(group, numbered("Material", ++k));
    daiWriteHdf5XsecPanel(panel.get(), *z, compression);
  }
}

// The zones of the group; false when the group is damaged.
bool readZones(hid_t group, bhxsectrec& r) {
  // No ids means that the section was saved without faces, which is not damage.
  if (!daiHasItem(group, "Material")) return true;
  int n = 0;
  zqGetDatasetSize(group, "Material", &n);
  if (n <= 0 || n > kMostZones) return false;
  // All panels must be present before the first zone is made.
  for (int k = 1; k <= n; ++k)
    if (!daiHasItem(group, numbered("Material", k).c_str())) return false;
  std::vector<int> ids(static_cast<std::size_t>(n));
  zqReadIntArray(group, "Material", n, ids.data());
  for (int k = 1; k <= n; ++k) {
    const H5Handle panel = h5OpenGroup(group, numbered("Material", k).c_str());
    if (!panel.valid()) return false;
    materialzone* z = mlNewMaterialzone(r.zones, r.zoneCount, ids[static_cast<std::size_t>(k - 1)]);
    if (!daiReadHdf5XsecPanel(panel.get(), *z)) return false;
  }
  r.facesValid = r.zones ? 1 : 0;
  return true;
}

enum class GroupRead { Read, NoBoreholes, Damaged };

boreholerec* storedBorehole(const Guid& guid, const BoreholesByStoredGuid* made) {
  if (made)
    for (const auto& [stored, borehole] : *made)
      if (stored == guid) return borehole;
  return bhGetBoreholeByGuid(guid);
}

// The boreholes come first, as a section cannot exist without them. A list that is missing,
// unreadable or not exactly two GUIDs long counts as missing boreholes, not as damage.
GroupRead readSection(hid_t group, bhxsectrec& r, const BoreholesByStoredGuid* made) {
  std::vector<Guid> holes;
  if (!daiHasItem(group, "Borehole GUID") || zqReadGuidList(group, "Borehole GUID", &holes) < 0 || holes.size() != 2)
    return GroupRead::NoBoreholes;
  boreholerec* left = storedBorehole(holes[0], made);
  boreholerec* right = storedBorehole(holes[1], made);
  if (!left || !right) return GroupRead::NoBoreholes;
  r.leftHole = left, r.rightHole = right;
  // A provisional name from the two holes, such as "B1-B2"; a stored name replaces it below.
  r.name = left->name + "-" + right->name;
  if (!daiHasItem(group, "Coverage")) return GroupRead::Damaged;
  const H5Handle coverage = h5OpenGroup(group, "Coverage");
  if (!coverage.valid() || feReadCoverageFeaturesHdf5(coverage.get(), r.panel, true) < 0) return GroupRead::Damaged;
  bxClassifyArcs(r);
  if (!readZones(group, r)) return GroupRead::Damaged;
  r.visible = daiReadIntItem(group, "XSect Visible", 1) != 0;
  if (daiHasItem(group, "GUID")) zqReadGuid(group, &r.guid);
  if (daiHasItem(group, "Name")) zqReadString(group, "Name", &r.name);
  return GroupRead::Read;
}

}  // namespace

void daiWriteHdf5XsecPanel(hid_t panel, const materialzone& zone, int compression) {
  // The triangle list goes into a mesh group, the only kind that holds its nodes and elements.
  hid_t opened = -1;
  zqCreateMeshGroup(panel, "MeshGrp", &opened);
  const H5Handle mesh(opened, H5Gclose);
  {
    hid_t group = -1;
    // This call reports failure by its return value, which is turned into the exception that the
    // other write failures raise.
    if (zqOpenPropertyGroup(mesh.get(), &group) < 0) throw ZQFileError();
    const H5Handle properties(group, H5Gclose);
    zqWriteString(properties.get(), "ReadAs", "BHXSec");
  }
  daiWriteHdf5Trilist(mesh.get(), *zone.trilist, false, compression);
  const double centre[3] = {zone.centreX, zone.centreY, zone.centreZ};
  zqWriteDoubleArray(panel, "Centroid", 3, centre, -1);
}

bool daiReadHdf5XsecPanel(hid_t panel, materialzone& zone) {
  if (!daiHasItem(panel, "MeshGrp")) return false;
  const H5Handle mesh = h5OpenGroup(panel, "MeshGrp");
  // The triangles are read into a fresh list, and the zone's old list is freed only once that has
  // worked. Until then the fresh list belongs to this function, which must free it on failure.
  trilistrec* list = soInitTriList();
  if (!list) return false;
  if (!mesh.valid() || !daiReadHdf5Trilist(mesh.get(), *list)) {
    soFreeTriList(list);
    return false;
  }
  soFreeTriList(zone.trilist);
  zone.trilist = list;
  double centre[3] = {0.0, 0.0, 0.0};
  if (daiHasItem(panel, "Centroid")) zqReadDoubleArray(panel, "Centroid", 3, centre);
  zone.centreX = centre[0], zone.centreY = centre[1], zone.centreZ = centre[2];
  return true;
}

void daiWriteHdf5BoreholeXSects(hid_t module, int compression) {
  int k = 0;
  for (bhxsectrec& r : bxGetXSectList()) {
    // An incomplete section is skipped before k is raised, because a gap in the numbers would end
    // the reading loop early.
    if (!r.leftHole || !r.rightHole || !r.panel) continue;
    const H5Handle group = createGroup(module, numbered("XSect", ++k));
    feWriteCoverageHdf5(group.get(), r.panel, "Coverage", compression, true);
    // Faces that are not valid are left out, and the reader then restores the section without
    // them.
    if (r.facesValid) writeZones(group.get(), r, compression);
    daiWriteIntItem(group.get(), "XSect Visible", r.visible);
    zqWriteGuidList(group.get(), "Borehole GUID", {r.leftHole->guid, r.rightHole->guid});
    zqWriteGuid(group.get(), r.guid);
    zqWriteString(group.get(), "Name", r.name);
  }
}

void daiReadHdf5BoreholeXSects(hid_t module, const BoreholesByStoredGuid* made) {
  bhxsectlist& list = bxGetXSectList();
  int dropped = 0;
  std::string damaged;
  for (int k = 1;; ++k) {
    const std::string name = numbered("XSect", k);
    if (!daiHasItem(module, name.c_str())) break;
    // The pop_back below removes the last record, so nothing else may be appended to the list
    // while this one is being read.
    bhxsectrec& r = list.emplace_back();
    // Starts as damaged, so that a group that does not open is reported too.
    GroupRead result = GroupRead::Damaged;
    try {
      const H5Handle group = h5OpenGroup(module, name.c_str());
      if (group.valid()) result = readSection(group.get(), r, made);
    } catch (const ZQexception&) {
      result = GroupRead::Damaged;
    }
    if (result == GroupRead::Read) {
      // Only a fully read section gets its tree item, so a dropped one leaves none behind.
      bxEnsureTreeItem(r);
      continue;
    }
    list.pop_back();
    if (result == GroupRead::NoBoreholes)
      ++dropped;
    else
      damaged += (damaged.empty() ? "" : ", ") + name;
  }
  // Runs over the whole list once all groups are read, so sections the project already had are
  // compared as well.
  bxRemoveDuplicateXSects(list);
  if (dropped > 0)
    utMessage(MSG_WARNING, std::to_string(dropped) +
                               " borehole cross section(s) of the project file were not read: their boreholes are "
                               "missing.");
  if (!damaged.empty())
    utMessage(MSG_WARNING, "These borehole cross section groups of the project file are damaged and were not read: " +
                               damaged + ".");
}
