/*
 * Moves boreholes between the project's linked list and parallel arrays in an HDF5 group. Writing
 * flattens the boreholes, their contacts and their sample points into vectors in list order.
 * Reading loads the arrays into one StoredBoreholes and checks the counts before it touches the
 * project, then makes the boreholes, reads the cross sections and the sample datasets, and deletes
 * boreholes with a single contact last. Contacts and sample points carry no borehole index, so
 * both directions depend on the same running order.
 */
#include "io/project/boreholes/BoreholeGroup.h"

#include <algorithm>
#include <type_traits>
#include <set>
#include <vector>

#include "base/geom/Point3d.h"
#include "base/text/GuidText.h"
#include "base/text/UniqueName.h"
#include "data/DataSetList.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/SampleData.h"
#include "io/project/ProjectWriter.h"
#include "io/project/boreholes/BoreholeXSectGroups.h"
#include "io/project/groups/DatasetGroups.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedDatasets.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"

namespace {

constexpr const char* kDataSetsGroup = "Datasets";

bool exists(hid_t group, const char* name) {
  bool found = false;
  zqDatasetExists(group, name, &found);
  return found;
}

// A missing or empty array leaves values empty and is no error. The element type picks the reader
// at compile time: int goes to the integer reader, anything else to the double reader.
template <class T>
void readArray(hid_t group, const char* name, std::vector<T>& values) {
  values.clear();
  if (!exists(group, name)) return;
  int n = 0;
  zqGetDatasetSize(group, name, &n);
  if (n <= 0) return;
  values.resize(static_cast<std::size_t>(n));
  if constexpr (std::is_same_v<T, int>)
    zqReadIntArray(group, name, n, values.data());
  else
    zqReadDoubleArray(group, name, n, values.data());
}

// Lets an absent or short array stand for defaults: with two stored visibility flags, the third
// borehole (i = 2) gets the caller's fallback.
template <class T>
T valueAt(const std::vector<T>& values, std::size_t i, T fallback) {
  return i < values.size() ? values[i] : fallback;
}

void writeInts(hid_t group, const char* name, const std::vector<int>& values, int compression) {
  zqWriteIntArray(group, name, static_cast<int>(values.size()), values.data(), compression);
}

void writeDoubles(hid_t group, const char* name, const std::vector<double>& values, int compression) {
  zqWriteDoubleArray(group, name, static_cast<int>(values.size()), values.data(), compression);
}

// Everything of the group, read before any borehole is made.
struct StoredBoreholes {
  // The number of GUIDs decides how many boreholes are made; the other arrays of this kind may be
  // shorter or empty.
  std::vector<std::string> guids, names;
  std::vector<int> visible, hasWaterTable, contactCounts;
  std::vector<double> waterTable;
  std::vector<double> x, y, z;
  std::vector<int> material, hgu, horizon;
  std::vector<int> sampleCounts;
  std::vector<double> sx, sy, sz;
  // Totals worked out by countsFit, not read from the file.
  std::size_t contacts = 0, samples = 0;
};

// The counts must fit the arrays: a count below 0, or more contacts (sample points) than the
// longest contact (sample) array holds, marks a damaged file.
bool countsFit(StoredBoreholes& s) {
  const std::size_t n = s.guids.size();
  // Summed as long long, because two counts of 2,000,000,000 already exceed an int and a wrapped
  // sum could pass the comparison below.
  long long contacts = 0, samples = 0;
  for (std::size_t b = 0; b < n; ++b) {
    const int count = valueAt(s.contactCounts, b, 0);
    if (count < 0) return false;
    contacts += count;
  }
  // With counts 2 and 3 the total is 5, so at least one contact array must hold 5 values;
  // makeBoreholes fills the shorter ones up with zeros.
  const std::size_t longest =
      std::max({s.x.size(), s.y.size(), s.z.size(), s.material.size(), s.hgu.size(), s.horizon.size()});
  if (contacts > static_cast<long long>(longest)) return false;
  for (int count : s.sampleCounts) {
    if (count < 0) return false;
    samples += count;
  }
  if (samples > static_cast<long long>(s.sx.size())) return false;
  s.contacts = static_cast<std::size_t>(contacts);
  s.samples = static_cast<std::size_t>(samples);
  return true;
}

// Only the GUIDs and the contact counts are required. A library exception midway leaves s partly
// filled, which the caller discards, as it returns before making any borehole.
bool readStored(hid_t group, StoredBoreholes& s) {
  try {
    if (!exists(group, "GUID") || !exists(group, "Number of Contacts")) return false;
    zqReadStringList(group, "GUID", &s.guids);
    readArray(group, "Visible", s.visible);
    readArray(group, "Water Table Exists", s.hasWaterTable);
    readArray(group, "Water Table Elevations", s.waterTable);
    readArray(group, "Number of Contacts", s.contactCounts);
    if (exists(group, "Name")) zqReadStringList(group, "Name", &s.names);
    readArray(group, "X Locations", s.x);
    readArray(group, "Y Locations", s.y);
    readArray(group, "Z Locations", s.z);
    readArray(group, "Material", s.material);
    readArray(group, "HGUID", s.hgu);
    readArray(group, "Horizon ID", s.horizon);
    readArray(group, "Num Sample Pts Per Hole", s.sampleCounts);
    readArray(group, "X Locations Sample Data", s.sx);
    readArray(group, "Y Locations Sample Data", s.sy);
    readArray(group, "Z Locations Sample Data", s.sz);
  } catch (const ZQexception&) {
    return false;
  }
  return countsFit(s);
}

// Makes the boreholes and lists each one made under the GUID the file gave it, for the sections.
// Their sample points follow the before points of the boreholes already there.
void makeBoreholes(const StoredBoreholes& s, int before, BoreholesByStoredGuid& made) {
  // Seeded with all names of the file, not just those given out so far, and the same set goes
  // through each creation call.
  std::set<std::string> taken(s.names.begin(), s.names.end());
  boreholerec*& head = bhGetBoreholeList();
  // Running positions in the joined arrays, not reset between boreholes: with contact counts 2 and
  // 3, the second borehole takes entries 2 to 4.
  std::size_t contact = 0, sample = 0;
  const bool withSamples = !s.sampleCounts.empty();
  for (std::size_t b = 0; b < s.guids.size(); ++b) {
    boreholerec* borehole = nullptr;
    if (!bhNewBorehole(head, borehole, true, nullptr, &taken, false)) return;
    if (b < s.names.size()) borehole->SetName(s.names[b], false);
    const Guid guid = utParseGuid(s.guids[b]);
    // A GUID another borehole already carries (the same file imported twice) stays the new one.
    if (guid != Guid{} && !bhFindBoreholeByGuid(guid)) borehole->SetGuid(guid);
    // Listed under the stored GUID even when the borehole kept its own, so that a section of this
    // import finds the new borehole and not the earlier one with the same GUID.
    if (guid != Guid{}) made.push_back({guid, borehole});
    borehole->SetVisible(valueAt(s.visible, b, 1) != 0, true);
    borehole->hasWaterTable = valueAt(s.hasWaterTable, b, 0) != 0 ? 1 : 0;
    borehole->waterTableElevation = valueAt(s.waterTable, b, 0.0);
    const int count = valueAt(s.contactCounts, b, 0);
    for (int i = 0; i < count; ++i, ++contact) {
      bhAddContact(borehole, valueAt(s.x, contact, 0.0), valueAt(s.y, contact, 0.0), valueAt(s.z, contact, 0.0),
                   valueAt(s.material, contact, 0), valueAt(s.hgu, contact, 0), valueAt(s.horizon, contact, 0));
    }
    bhSetEndPoints(borehole);
    if (!withSamples) continue;
    const int samples = valueAt(s.sampleCounts, b, 0);
    if (samples <= 0) continue;
    std::vector<Point3d> points;
    for (int i = 0; i < samples; ++i, ++sample)
      points.push_back({valueAt(s.sx, sample, 0.0), valueAt(s.sy, sample, 0.0), valueAt(s.sz, sample, 0.0)});
    bhiAddSamplePoints(points, borehole);
    // The position has already moved past this borehole's points, so their number is taken off
    // again. With before = 10 and sample counts 3 and 4, the second borehole starts at 10 + 7 - 4
    // = 13.
    borehole->firstSampleIndex = before + static_cast<int>(sample) - samples;
  }
}

}  // namespace

bool daiWriteHdf5Boreholes(hid_t group, const ProjectWriteContext& context) {
  const int compression = context.compression;
  std::vector<std::string> guids, names;
  std::vector<int> visible, hasWaterTable, contactCounts, material, hgu, horizon, sampleCounts;
  std::vector<double> waterTable, x, y, z, sx, sy, sz;
  // One pass fills the vectors, so entry k of each per-borehole array describes the same borehole.
  for (const boreholerec* b = bhGetBoreholeList(); b; b = b->next) {
    guids.push_back(utGuidToText(b->guid));
    names.push_back(b->name);
    visible.push_back(b->visible ? 1 : 0);
    hasWaterTable.push_back(b->hasWaterTable ? 1 : 0);
    waterTable.push_back(b->waterTableElevation);
    contactCounts.push_back(bhCountBoreholeContacts(b));
    // The count stored above must equal the number of contacts walked here, since the reader
    // splits the joined arrays by it.
    for (const contactrec* c = b->contacts; c; c = c->below) {
      x.push_back(c->x), y.push_back(c->y), z.push_back(c->z);
      material.push_back(c->soilId), hgu.push_back(c->hguId), horizon.push_back(c->horizonId);
    }
    sampleCounts.push_back(b->SampleCount());
    for (const Point3d& p : b->samplePoints) sx.push_back(p.x), sy.push_back(p.y), sz.push_back(p.z);
  }
  zqWriteStringListChecked(group, "GUID", guids);
  zqWriteStringListChecked(group, "Name", names);
  writeInts(group, "Visible", visible, compression);
  writeInts(group, "Water Table Exists", hasWaterTable, compression);
  writeDoubles(group, "Water Table Elevations", waterTable, compression);
  writeInts(group, "Number of Contacts", contactCounts, compression);
  writeDoubles(group, "X Locations", x, compression);
  writeDoubles(group, "Y Locations", y, compression);
  writeDoubles(group, "Z Locations", z, compression);
  writeInts(group, "Material", material, compression);
  writeInts(group, "HGUID", hgu, compression);
  writeInts(group, "Horizon ID", horizon, compression);
  functionlisttype& datasets = bhGetSampleDataSets();
  // Without sample datasets the points are left out too; a reader then finds no sample counts and
  // adds no points.
  if (datasets.head()) {
    writeInts(group, "Num Sample Pts Per Hole", sampleCounts, compression);
    writeDoubles(group, "X Locations Sample Data", sx, compression);
    writeDoubles(group, "Y Locations Sample Data", sy, compression);
    writeDoubles(group, "Z Locations Sample Data", sz, compression);
  }
  hid_t datasetsGroup = -1;
  zqCreateMultiDatasetsGroup(group, kDataSetsGroup, "noguid", &datasetsGroup);
  // Closes the group on leaving, after the datasets are written or when writing them throws.
  const H5Handle owner(datasetsGroup, H5Gclose);
  return daiWriteHdf5ScalarDatasets(datasetsGroup, datasets, context);
}

bool daiReadHdf5Boreholes(hid_t group, const std::string& path) {
  StoredBoreholes stored;
  if (!readStored(group, stored)) return false;
  functionlisttype& datasets = bhGetSampleDataSets();
  // A project read into one that holds boreholes (an import) adds its boreholes behind those.
  const int before = bhCountSamplePoints(bhGetBoreholeList());
  // Both totals must be taken before anything is added; the joining step below uses them to tell
  // old points and datasets from new ones.
  const int earlier = datasets.count();
  BoreholesByStoredGuid made;
  makeBoreholes(stored, before, made);
  // The sections find their boreholes before those with a single contact are deleted, and go with
  // them: the user hears of those boreholes, not of sections whose boreholes seem missing.
  daiReadHdf5BoreholeXSects(group, &made);
  boreholerec*& head = bhGetBoreholeList();
  // A sample dataset that cannot be read is reported by its reader; the boreholes stay.
  bool datasetsRead = true;
  if (!stored.sampleCounts.empty()) {
    DatasetGroupOwner owner;
    owner.scalars = &datasets;
    owner.moduleKind = MK_BOREHOLE;
    // Only this file's points count here, since its datasets hold no values for points the project
    // already had.
    owner.numLocations = static_cast<int>(stored.samples);
    owner.parent = ptGetBoreholeDataFolder();
    datasetsRead = daiReadHdf5Datasets(group, owner, path);
    // Joining is needed only when the file brings points and the project already had points or
    // datasets. The call stands left of && so that it runs even after a dataset failed to read.
    if (stored.samples > 0 && (before > 0 || earlier > 0))
      datasetsRead = bhiJoinSampleData(before, earlier, static_cast<int>(stored.samples), datasets) && datasetsRead;
  }
  // Must follow the reading of the datasets: their values cover all sample points of the file,
  // including those of the boreholes deleted here.
  bhDeleteSingleContactBoreholes(head, &datasets);
  bhFillCurrentSampleDataScalarArrays(head);
  return datasetsRead;
}
