/*
 * Rebuilds the map's coverages from HDF5 groups and finds the stored group that belongs to a given
 * coverage. For each coverage the header is read first, because it settles the GUID under which
 * the attribute set is kept, and then the features. These are linked by file ids: nodes and arcs
 * go into lookup tables that later groups search, so the reading order matters. File errors and
 * failed allocations travel as exceptions inside the file and become return values in the public
 * functions.
 */
#include "io/project/groups/CoverageGroupReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <initializer_list>
#include <map>
#include <new>
#include <optional>
#include <utility>

#include "base/Messages.h"
#include "base/text/GuidText.h"
#include "io/project/GroupItems.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/FeatureSorts.h"
#include "map/features/PointInPolygon.h"
#include "map/features/TopologyLinks.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/PolygonLoops.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQGroupLists.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQNumberLists.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"

namespace {


// A record the allocators could not make ends the coverage's features.
struct OutOfRecords {};

// The result is an empty handle when the item is missing, so callers test valid(). HDF5's own
// error output is switched off around the open call, as a failure is handled through the handle.
H5Handle openGroup(hid_t parent, const char* name) {
  if (!daiHasItem(parent, name)) return {};
  H5Handle group;
  H5E_BEGIN_TRY { group = h5OpenGroup(parent, name); }
  H5E_END_TRY;
  return group;
}

// The item must hold exactly one value. The read function's return code is not looked at; an empty
// or longer result is what raises the file error.
template <typename T>
T readOne(hid_t group, const char* name, int (*read)(hid_t, const char*, std::vector<T>*)) {
  std::vector<T> values;
  read(group, name, &values);
  if (values.size() != 1) throw ZQFileError();
  return values.front();
}
int readOneInt(hid_t group, const char* name) { return readOne<int>(group, name, zqReadIntVector); }
double readOneDouble(hid_t group, const char* name) { return readOne<double>(group, name, zqReadDoubleVector); }

// The parallel arrays of one feature group, read only when all of them have one length above 0
// (a missing array has length 0); their length, else 0.
class FeatureColumns {
 public:
  FeatureColumns(hid_t group, std::initializer_list<const char*> names) : group_(group) {
    // -1 means that no array has been looked at yet. Once two lengths differ the result stays 0:
    // lengths 5, 3, 5 give 5, then 0, then 0.
    int common = -1;
    for (const char* name : names) {
      int n = 0;
      if (daiHasItem(group, name)) zqGetDatasetSize(group, name, &n);
      if (common != -1 && n != common) common = 0;
      if (common == -1) common = n;
    }
    rows_ = std::max(common, 0);
  }
  int rows() const { return rows_; }
  std::vector<int> ints(const char* name) const {
    // The arrays have rows() elements, so callers can index every column they asked the
    // constructor to check with the same row number.
    std::vector<int> values(static_cast<std::size_t>(rows_));
    zqReadIntArray(group_, name, rows_, values.data());
    return values;
  }
  std::vector<double> doubles(const char* name) const {
    std::vector<double> values(static_cast<std::size_t>(rows_));
    zqReadDoubleArray(group_, name, rows_, values.data());
    return values;
  }

 private:
  // The handle is borrowed: the object must not be used after the group it was made from is
  // closed.
  hid_t group_;
  int rows_ = 0;
};

// Feature id to record, filled in file order and then frozen: the first record of an id keeps it
// (a null record marks an id whose first record was dropped). A sorted array rather than a hash
// table: one allocation however many records the file holds.
template <typename Record>
class IdTable {
 public:
  void reserve(std::size_t n) { entries_.reserve(n); }
  void add(int id, Record* record) { entries_.emplace_back(id, record); }
  void freeze() {
    // The sort has to be stable, since unique keeps the first entry of each run. Adding (7, A),
    // (3, B), (7, C) leaves (3, B), (7, A).
    std::stable_sort(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    entries_.erase(std::unique(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                   entries_.end());
  }
  // This is a binary search, so it relies on freeze having run after the last add. An unknown id
  // and an id with a null record both give null.
  Record* find(int id) const {
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), id, [](const auto& e, int key) { return e.first < key; });
    return at != entries_.end() && at->first == id ? at->second : nullptr;
  }

 private:
  std::vector<std::pair<int, Record*>> entries_;
};

// [first, end) of the run of equal values that starts at first.
std::size_t runEnd(const std::vector<int>& values, std::size_t first) {
  // first must be a valid index. In 4, 4, 9, 4 the run from 0 ends at 2, and the last 4 forms a
  // run of its own.
  std::size_t end = first + 1;
  while (end < values.size() && values[end] == values[first]) ++end;
  return end;
}

class CoverageFeatureReader {
 public:
  CoverageFeatureReader(hid_t group, coveragerec* coverage) : group_(group), coverage_(coverage) {}

  // Arcs look up nodes, while vertices, arc groups and polygons look up arcs, so each step needs
  // the tables filled before it. The sorting of arcs and polygons waits until all of them exist.
  void read(bool readMaterials) {
    readPoints("Points", 'p');
    readPoints("Nodes", 'n');
    readArcs();
    readVertices();
    readArcGroups();
    readPolygons(readMaterials);
    // The counter is raised, not set, so that smaller ids in a file cannot pull it back.
    // largestId_ collects the ids of points and nodes.
    if (largestId_ > feNodeIdCounter) feRaiseNodeIdCounter(largestId_);
    feSortFeatureArcs(&coverage_->arcs);
    feSortFeaturePolys(&coverage_->polygons);
  }

 private:
  template <typename Read>
  void inGroup(const char* name, Read read) {
    // The handle lives until the callback returns, which covers the columns made inside it. A
    // missing group is skipped and is no error.
    const H5Handle group = openGroup(group_, name);
    if (group.valid()) read(group.get());
  }

  void readPoints(const char* name, unsigned char type) {
    inGroup(name, [&](hid_t group) {
      const FeatureColumns columns(group, {"Id", "X Locations", "Y Locations", "Z Locations"});
      if (columns.rows() == 0) return;
      const std::vector<int> ids = columns.ints("Id");
      const std::vector<double> x = columns.doubles("X Locations"), y = columns.doubles("Y Locations"),
                                z = columns.doubles("Z Locations");
      if (type == 'n') nodes_.reserve(ids.size());
      for (std::size_t i = 0; i < ids.size(); ++i) {
        fpointrec* point = nullptr;
        const Point3d at{x[i], y[i], z[i]};
        feNewFeaturePoint(coverage_, &point, type, &at);
        if (!point) throw OutOfRecords{};
        // The id from the file replaces whatever the new point was given, because arcs name their
        // nodes by the stored ids.
        point->info->id = ids[i];
        largestId_ = std::max(largestId_, ids[i]);
        // Nodes go into the table but plain points do not, as no other group read here refers to
        // points.
        if (type == 'n') nodes_.add(ids[i], point);
      }
      if (type == 'n') nodes_.freeze();
    });
    feSortFeaturePoints(type == 'p' ? &coverage_->points : &coverage_->nodes);
  }

  fpointrec* node(int id) const { return nodes_.find(id); }
  farcrec* arc(int id) const { return arcs_.find(id); }

  void readArcs() {
    inGroup("Arcs", [&](hid_t group) {
      const FeatureColumns columns(group, {"Id", "Node1 Id", "Node2 Id"});
      if (columns.rows() == 0) return;
      const std::vector<int> ids = columns.ints("Id"), node1 = columns.ints("Node1 Id"),
                             node2 = columns.ints("Node2 Id");
      // The meshing options' node distribution; files of older versions have none.
      const FeatureColumns meshing(group, {"Id", "Node Count", "Distribution", "Bias"});
      // The row count is above 0 here, so a missing meshing array, which gives 0 rows, makes this
      // false and the new arcs keep their own values.
      const bool withMeshing = meshing.rows() == columns.rows();
      const std::vector<int> counts = withMeshing ? meshing.ints("Node Count") : std::vector<int>{},
                             distributions = withMeshing ? meshing.ints("Distribution") : std::vector<int>{};
      const std::vector<double> biases = withMeshing ? meshing.doubles("Bias") : std::vector<double>{};
      arcs_.reserve(ids.size());
      for (std::size_t i = 0; i < ids.size(); ++i) {
        farcrec* made = nullptr;
        feNewFeatureArc(coverage_, &made);
        if (!made) throw OutOfRecords{};
        made->id = ids[i];
        if (withMeshing) made->nodeCount = counts[i], made->distribution = distributions[i], made->bias = biases[i];
        fpointrec* start = node(node1[i]);
        fpointrec* end = node(node2[i]);
        // An arc is linked to its nodes only when both were found, so none is left joined at one
        // end.
        if (start && end) {
          made->startNode = start;
          made->endNode = end;
          feLinkArcToNode(start, made, 0);
          feLinkArcToNode(end, made, 1);
          feComputeArcLabelPoint(coverage_, made);
          arcs_.add(ids[i], made);
          continue;
        }
        utMessage(MSG_WARNING, "Error finding arc nodes. Deleting arc " + std::to_string(ids[i]));
        // The null entry holds the id: a later arc with the same id is made but cannot be found
        // through the table, as the first entry wins.
        arcs_.add(ids[i], nullptr);
        feiDeleteArc(coverage_, made, false);
      }
      arcs_.freeze();
    });
  }

  // Each run of one arc's rows goes in front of the arc's vertices, the first row next to the start.
  void readVertices() {
    inGroup("Vertices", [&](hid_t group) {
      const FeatureColumns columns(group, {"Arc Id", "X Locations", "Y Locations", "Z Locations"});
      if (columns.rows() == 0) return;
      const std::vector<int> arcIds = columns.ints("Arc Id");
      const std::vector<double> x = columns.doubles("X Locations"), y = columns.doubles("Y Locations"),
                                z = columns.doubles("Z Locations");
      for (std::size_t first = 0, end = 0; first < arcIds.size(); first = end) {
        end = runEnd(arcIds, first);
        farcrec* owner = arc(arcIds[first]);
        // Vertices of a dropped or unknown arc are passed over as a whole run.
        if (!owner) continue;
        // at is the address of the pointer that the next link goes into, first the arc's head and
        // then the next field of the link just added. With V already on the arc and rows A and B,
        // the list becomes A, V and then A, B, V.
        fvertexlink** at = &owner->vertices;
        fvertexlink* previous = nullptr;
        for (std::size_t i = first; i < end; ++i) {
          fpointrec* vertex = nullptr;
          const Point3d place{x[i], y[i], z[i]};
          feNewFeaturePoint(coverage_, &vertex, 'v', &place);
          auto* link = vertex ? new (std::nothrow) fvertexlink{vertex, *at, previous} : nullptr;
          if (!link) {
            // The point is not attached to the arc yet when its link cannot be made, so it is
            // deleted here before the exception leaves.
            if (vertex) feDeleteFeaturePoint(&coverage_->nodes, vertex, 'v', owner);
            throw OutOfRecords{};
          }
          if (*at) (*at)->prev = link;
          *at = link;
          at = &link->next;
          previous = link;
        }
        // readArcs placed the label when the arc had just its end nodes; the vertices change the
        // shape, so it is computed again.
        feComputeArcLabelPoint(coverage_, owner);
      }
    });
  }

  // A run's arcs come back in front of one another, so in the reverse of the stored order. A run
  // none of whose arcs exists makes no group.
  void readArcGroups() {
    inGroup("Arc Groups", [&](hid_t group) {
      const FeatureColumns columns(group, {"Id", "Arc Id"});
      if (columns.rows() == 0) return;
      const std::vector<int> ids = columns.ints("Id"), arcIds = columns.ints("Arc Id");
      for (std::size_t first = 0, end = 0; first < ids.size(); first = end) {
        // Here the stored id serves to mark where one group's rows end. Equal ids must therefore
        // stand next to each other to make one group.
        end = runEnd(ids, first);
        std::vector<farcrec*> members;
        for (std::size_t i = first; i < end; ++i)
          if (farcrec* found = arc(arcIds[i])) members.push_back(found);
        if (members.empty()) continue;
        farcgrouprec* made = nullptr;
        feNewFeatureArcGroup(coverage_, &made);
        if (!made) throw OutOfRecords{};
        // Each link is put at the head, so rows naming arcs 4, 5, 6 give a list of 6, 5, 4.
        for (farcrec* member : members) {
          auto* link = new (std::nothrow) farcgrouplink{member, made->arcLinks};
          if (!link) throw OutOfRecords{};
          made->arcLinks = link;
        }
      }
    });
  }

  void readPolygons(bool readMaterials) {
    inGroup("Polygons", [&](hid_t group) {
      const FeatureColumns columns(group, {"Id", "Arc Id", "Inner Poly"});
      if (columns.rows() == 0) return;
      const std::vector<int> ids = columns.ints("Id"), arcIds = columns.ints("Arc Id"),
                             loops = columns.ints("Inner Poly");
      std::vector<int> materials;
      // "Material" has one value per polygon run, not one per row, and so is kept out of the
      // columns whose lengths must agree.
      if (readMaterials && daiHasItem(group, "Material")) zqReadIntVector(group, "Material", &materials);
      const FeatureColumns meshing(group, {"Id", "Node1 Option", "Node2 Option"});
      const bool withOptions = meshing.rows() == columns.rows();
      const std::vector<int> startOptions = withOptions ? meshing.ints("Node1 Option") : std::vector<int>{},
                             endOptions = withOptions ? meshing.ints("Node2 Option") : std::vector<int>{};
      // run counts polygons, including those that are dropped, which keeps the materials in step.
      // For ids 0, 0, 5, 5, 8 the polygon 8 is run 2 and takes materials[2].
      std::size_t run = 0;
      for (std::size_t first = 0, end = 0; first < ids.size(); first = end, ++run) {
        end = runEnd(ids, first);
        fpolyrec* polygon = polygonFor(ids[first]);
        if (!buildLoops(polygon, arcIds, loops, first, end)) continue;
        // When the list is shorter than the runs, or was not read, the remaining polygons keep the
        // material they were made with.
        if (run < materials.size()) polygon->props.materialId = materials[run];
        if (withOptions) setNodeOptions(polygon, arcIds, startOptions, endOptions, first, end);
      }
    });
  }

  // Each row's node options go to the side of its arc that the polygon's loops use.
  void setNodeOptions(const fpolyrec* polygon, const std::vector<int>& arcIds, const std::vector<int>& startOptions,
                      const std::vector<int>& endOptions, std::size_t first, std::size_t end) const {
    // This must follow buildLoops, since the sides are recognised by the polygon they point to.
    // When both sides of an arc belong to the polygon, both get the options.
    for (std::size_t i = first; i < end; ++i) {
      farcrec* found = arc(arcIds[i]);
      if (!found) continue;
      for (farcsiderec* side : {&found->side1, &found->side2})
        if (side->polygon == polygon) {
          side->nodeOptions[0] = startOptions[i];
          side->nodeOptions[1] = endOptions[i];
        }
    }
  }

  fpolyrec* polygonFor(int id) {
    // Id 0 is the universal polygon. If the list already starts with it, the stored loops are
    // built on that one, so no second polygon of id 0 is made.
    if (id == 0 && coverage_->polygons.head && coverage_->polygons.head->id == 0) return coverage_->polygons.head;
    fpolyrec* polygon = nullptr;
    feNewFeaturePoly(coverage_, &polygon);
    if (!polygon) throw OutOfRecords{};
    polygon->id = id;
    return polygon;
  }

  // The run's loops built on the polygon; false when a real polygon named a missing arc and was
  // deleted. The universal polygon only passes over such rows.
  bool buildLoops(fpolyrec*& polygon, const std::vector<int>& arcIds, const std::vector<int>& loops,
                  std::size_t first, std::size_t end) {
    // Loop number 0 is the outer boundary and every other number names one hole. Arcs 1, 2, 3, 4
    // with loops 0, 0, 1, 2 give the outside 1, 2 and the holes 3 and 4, built in ascending order
    // of number.
    std::vector<farcrec*> outside;
    std::map<int, std::vector<farcrec*>> holes;
    for (std::size_t i = first; i < end; ++i) {
      farcrec* found = arc(arcIds[i]);
      if (!found) {
        if (polygon->id == 0) continue;
        // The caller must not touch the polygon after a false result. Nothing has been built on it
        // yet, because all rows are checked before the first loop is made.
        feDeleteFeaturePoly(coverage_, polygon);
        return false;
      }
      (loops[i] == 0 ? outside : holes[loops[i]]).push_back(found);
    }
    if (!outside.empty()) {
      feBuildPolygonFromArcs(coverage_, polygon, outside.data(), static_cast<int>(outside.size()));
      feComputePolygonCentroid(polygon);
    }
    for (const auto& [number, hole] : holes) {
      feBuildInsidePolygonFromArcs(coverage_, polygon, hole.data(), static_cast<int>(hole.size()));
      feComputePolygonCentroid(polygon);
    }
    return true;
  }

  hid_t group_;
  coveragerec* coverage_;
  IdTable<fpointrec> nodes_;
  IdTable<farcrec> arcs_;
  // Starts below 0, so a file without points and nodes cannot raise the counter through a leftover
  // value.
  int largestId_ = -1;
};

// Groups are told apart by the text in "ReadAs", which must match exactly; a group without it is
// not taken for a coverage.
bool isCoverageGroup(hid_t group) {
  if (!daiHasItem(group, "ReadAs")) return false;
  std::string readAs;
  zqReadString(group, "ReadAs", &readAs);
  return readAs == "Coverage";
}

// The attribute set is keyed by the GUID: it moves with the coverage to the GUID read.
void takeGuid(coveragerec* coverage, const Guid& guid) {
  const ECovAtts* current = fcGetCoverageAtts(coverage);
  // With an unchanged GUID or no attribute set there is nothing to move, and setting the GUID is
  // enough.
  if (coverage->guid == guid || !current) {
    coverage->guid = guid;
    return;
  }
  // The set is copied first, because removing the registry entry ends the one current points to.
  // The removal must come before the GUID changes, while the coverage still leads to the old
  // entry.
  ECovAtts kept = *current;
  fcRemoveCoverageAtts(coverage);
  coverage->guid = guid;
  kept.SetCoverageGuid(utGuidToText(guid));
  fcAddCoverageAtts(coverage);
  fcSetCoverageAtts(coverage, kept);
}

// The attribute rows are made in one pass after the features: made feature by feature, each would
// search the table first, and they would carry the ids the features had before the file's ids.
template <typename Failed>
void readFeaturesThenRows(hid_t group, coveragerec* coverage, const Failed& failed) {
  const ECovAtts* current = fcGetCoverageAtts(coverage);
  // The copy outlives the removal below, which is there so that no set exists while the features
  // are being made.
  const std::optional<ECovAtts> kept = current ? std::optional<ECovAtts>(*current) : std::nullopt;
  fcRemoveCoverageAtts(coverage);
  // A failure is noted but does not leave the function: the kept set is put back and fitted to the
  // features that were read. Polygon materials are not read on this path.
  if (feReadCoverageFeaturesHdf5(group, coverage, false) < 0) failed();
  if (!kept) return;
  fcSetCoverageAtts(coverage, *kept);
  fcGetCoverageAtts(coverage)->SyncRowsWithCoverage(coverage);
}

void readHeader(hid_t group, const std::string& groupName, coveragerec* coverage, const fcoveragelist* list) {
  std::string name = groupName;
  if (daiHasItem(group, "Name")) zqReadString(group, "Name", &name);
  coverage->SetName(name);
  if (daiHasItem(group, "Id")) coverage->number = readOneInt(group, "Id");
  Guid guid = coverage->guid;
  zqReadGuid(group, &guid);
  // The stored GUID is taken when no other coverage in the list has it. Otherwise the coverage
  // keeps the one it was made with, so reading the same file twice gives no duplicates.
  const coveragerec* holder = feFindCoverageByGuid(guid, list);
  if (!holder || holder == coverage) takeGuid(coverage, guid);
  coverage->defaultElevation = daiHasItem(group, "DefaultElev") ? readOneDouble(group, "DefaultElev") : 0.0;
  if (daiHasItem(group, "Visible"))
    coverage->SetVisible(static_cast<unsigned char>(readOneInt(group, "Visible") & 0xFF), true);
}

}  // namespace

// Features made before a failure stay in the coverage; -1 tells the caller that the set may be
// incomplete.
int feReadCoverageFeaturesHdf5(hid_t group, coveragerec* coverage, bool readMaterials) {
  try {
    CoverageFeatureReader(group, coverage).read(readMaterials);
  } catch (const ZQexception&) {
    return -1;
  } catch (const OutOfRecords&) {
    return -1;
  }
  return 0;
}

int feReadMapDataHdf5(hid_t parent, fcoveragelist* list, std::vector<std::string>* failedGroups) {
  const H5Handle mapData = openGroup(parent, "Map Data");
  // A file without map data or without a count is a valid empty case and returns 0.
  if (!mapData.valid() || !daiHasItem(mapData.get(), "Number")) return 0;
  std::string current = "Map Data";
  int result = 0;
  // current is captured by reference, so the name reported is that of the group being read at the
  // time. Before the loop reaches a coverage it is "Map Data".
  const auto failed = [&] {
    if (failedGroups) failedGroups->push_back(current);
    result = -1;
  };
  try {
    const int number = readOneInt(mapData.get(), "Number");
    for (const auto& [i, name] : zqListNumberedMembers(mapData.get(), "Coverage", number)) {
      current = name;
      const H5Handle group = openGroup(mapData.get(), name.c_str());
      if (!group.valid() || !isCoverageGroup(group.get())) continue;
      coveragerec* coverage = nullptr;
      feNewFeatureCoverage(&coverage, list, true, nullptr);
      if (!coverage) {
        failed();
        return result;
      }
      feSetActiveCoverage(coverage, true);
      readHeader(group.get(), name, coverage, list);
      // A failure in the features marks this group and the loop goes on with the next, while an
      // exception from the header ends the loop in the handler below.
      readFeaturesThenRows(group.get(), coverage, failed);
    }
  } catch (const ZQexception&) {
    failed();
  }
  return result;
}

// groupName is filled only on success; it is empty whenever the result is false, also after a file
// error. The match is by GUID, so a renamed coverage is still found.
bool feFindCoverageHdf5Group(hid_t mapData, const coveragerec* coverage, std::string& groupName) {
  groupName.clear();
  try {
    if (!daiHasItem(mapData, "Number")) return false;
    const int number = readOneInt(mapData, "Number");
    if (number < 1) return false;
    for (const auto& [i, name] : zqListNumberedMembers(mapData, "Coverage", number)) {
      const H5Handle group = openGroup(mapData, name.c_str());
      if (!group.valid() || !daiHasItem(group.get(), "GUID")) continue;
      Guid guid{};
      zqReadGuid(group.get(), &guid);
      if (guid != coverage->guid) continue;
      groupName = name;
      return true;
    }
  } catch (const ZQexception&) {
  }
  return false;
}
