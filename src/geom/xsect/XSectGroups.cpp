/*
 * Saves the cross sections to an HDF5 group and builds them again from it. Writing walks the
 * section list and each section's layers, numbering both from 1, and puts the source kinds in one
 * array after the sections. Reading starts from that array, opens the numbered groups from last to
 * first and makes a section with its layers from each. Layer number i pairs with entry i - 1 of
 * the material array, and section number k with entry k - 1 of the kinds.
 */
#include "geom/xsect/XSectGroups.h"

#include <string>
#include <vector>

#include "core/geometry/TriList.h"
#include "core/geometry/TriListNeighbors.h"
#include "data/materials/MaterialList.h"
#include "geom/solid/records/TriListGroups.h"
#include "geom/xsect/records/XSection.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"

namespace {

// Gives H5Handle a plain function to call, so that a group is closed on every way out, an
// exception included.
herr_t closeGroup(hid_t group) { return H5Gclose(group); }

bool exists(hid_t loc, const char* name) {
  bool found = false;
  zqDatasetExists(loc, name, &found);
  return found;
}

void writeLayer(hid_t parent, int index, const xlayerrec& layer, bool withIds, int compression) {
  hid_t opened = -1;
  zqCreateMeshGroup(parent, ("Layer" + std::to_string(index)).c_str(), &opened);
  H5Handle group(opened, closeGroup);
  hid_t properties = -1;
  // Thrown here, the error still closes the layer group, because its handle already owns it.
  if (zqOpenPropertyGroup(group.get(), &properties) < 0) throw ZQFileError();
  {
    H5Handle propertiesGroup(properties, closeGroup);
    zqWriteString(propertiesGroup.get(), "ReadAs", "XSec");
  }
  // A layer without triangle list is written as an empty list, so that its number still has a
  // group to match its material.
  trilistrec empty;
  daiWriteHdf5Trilist(group.get(), layer.sectionList ? *layer.sectionList : empty, withIds, compression);
}

void writeSection(hid_t parent, int index, const xsectrec& section, int compression) {
  hid_t opened = -1;
  zqCreateGenericGroup(parent, ("XSect" + std::to_string(index)).c_str(), &opened);
  H5Handle group(opened, closeGroup);
  zqWriteString(group.get(), "Name", section.name);
  zqWriteGuid(group.get(), section.guid);
  std::vector<int> materials;
  for (const xlayerrec* layer = section.layers; layer; layer = layer->next) {
    // The number is taken before the material is added: the first layer sees size 0 and becomes
    // Layer1, paired with materials[0].
    writeLayer(group.get(), static_cast<int>(materials.size()) + 1, *layer, section.sourceKind != XSECT_SOLID,
               compression);
    materials.push_back(layer->materialId);
  }
  // A section without layers gets no material array, and readSection makes no section from such a
  // group. Its kind is still recorded, so the numbers of the other sections keep their match.
  if (!materials.empty())
    zqWriteIntArray(group.get(), "Material", static_cast<int>(materials.size()), materials.data(), -1);
  const double centre[3] = {section.centre.x, section.centre.y, section.centre.z};
  zqWriteDoubleArray(group.get(), "Centroid", 3, centre, -1);
  const int visible = section.visible;
  zqWriteIntArray(group.get(), "Visible", 1, &visible, -1);
}

bool carriesGuid(const Guid& guid) {
  for (const xsectrec* section = xsGetFirstXSection(); section; section = section->next)
    if (section->guid == guid) return true;
  return false;
}

// One section from its group; none when the group lists no materials.
void readSection(hid_t group, int kind) {
  if (!exists(group, "Material")) return;
  std::string name;
  if (exists(group, "Name")) zqReadString(group, "Name", &name);
  Guid guid = newGuid();
  // A GUID that another section already carries (the same project imported again) stays the new one.
  Guid stored{};
  // The stored GUID is taken only if it can be read, is not all zero and is not in use in the
  // list.
  if (exists(group, "GUID") && zqReadGuid(group, &stored) >= 0 && !(stored == Guid{}) && !carriesGuid(stored))
    guid = stored;
  int count = 0;
  zqGetDatasetSize(group, "Material", &count);
  std::vector<int> materials(static_cast<size_t>(count));
  if (count > 0) zqReadIntArray(group, "Material", count, materials.data());

  xsectrec* section = xsNewXSection(1, kind);
  if (!section) return;
  if (!name.empty()) xsSetXSectionName(section, name);
  section->guid = guid;
  for (int i = 1; i <= count; ++i) {
    H5Handle layerGroup = h5OpenGroup(group, ("Layer" + std::to_string(i)).c_str());
    // A missing layer group is passed over without shifting the others: with Layer2 absent, Layer3
    // still takes materials[2].
    if (layerGroup.get() < 0) continue;
    xlayerrec* layer = xsNewXLayer(section->layers);
    if (!layer) break;
    section->layers = layer;
    layer->materialId = mlEnsureMaterial(materials[static_cast<size_t>(i - 1)]);
    layer->sectionList = soInitTriList();
    if (layer->sectionList && daiReadHdf5Trilist(layerGroup.get(), *layer->sectionList))
      flGetTrilistNeighbors(layer->sectionList);
  }
  double centre[3];
  // Without a readable centroid the centre comes from the head layer of the list, if that has
  // triangles to measure.
  if (exists(group, "Centroid") && zqReadDoubleArray(group, "Centroid", 3, centre) >= 0)
    section->centre = {centre[0], centre[1], centre[2]};
  else if (section->layers && section->layers->sectionList)
    section->centre = soTriListCentroid(section->layers->sectionList);
  int visible = 1;
  if (exists(group, "Visible")) zqReadIntArray(group, "Visible", 1, &visible);
  xsSetXSectionVisible(section, visible ? 1 : 0, 1);
}

}  // namespace

bool daiWriteHdf5XSects(hid_t group, int compression) {
  std::vector<const xsectrec*> sections;
  for (const xsectrec* s = xsGetFirstXSection(); s; s = s->next) sections.push_back(s);
  std::vector<int> kinds;
  for (const xsectrec* section : sections) {
    writeSection(group, static_cast<int>(kinds.size()) + 1, *section, compression);
    kinds.push_back(section->sourceKind);
  }
  if (!kinds.empty()) zqWriteIntArray(group, "XSect Type", static_cast<int>(kinds.size()), kinds.data(), -1);
  return true;
}

bool daiReadHdf5XSects(hid_t group) {
  if (!exists(group, "XSect Type")) return false;
  int count = 0;
  zqGetDatasetSize(group, "XSect Type", &count);
  std::vector<int> kinds(static_cast<size_t>(count));
  if (count > 0) zqReadIntArray(group, "XSect Type", count, kinds.data());
  // The list is built newest first: reading from the last group keeps the written order.
  std::vector<int> present;
  // Numbers must run without a gap: with five kinds but no XSect3, only groups 1 and 2 are read.
  for (int k = 1; k <= count; ++k) {
    if (H5Lexists(group, ("XSect" + std::to_string(k)).c_str(), H5P_DEFAULT) <= 0) break;
    present.push_back(k);
  }
  for (auto k = present.rbegin(); k != present.rend(); ++k) {
    H5Handle sectionGroup = h5OpenGroup(group, ("XSect" + std::to_string(*k)).c_str());
    readSection(sectionGroup.get(), kinds[static_cast<size_t>(*k - 1)]);
  }
  xsRefreshSourceOfFirstXSection();
  return true;
}
