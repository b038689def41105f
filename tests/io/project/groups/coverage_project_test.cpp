// Coverages through the project file: saved with the project writer, the project emptied, read
// back with the project reader and compared; files written by hand show what the reader refuses,
// and damaged files neither crash nor leave a warning unsaid.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "base/Messages.h"
#include "data/tree/FolderItems.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "base/text/GuidText.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "map/topology/PolygonBuilding.h"
#include "io/project/GroupItems.h"
#include "io/project/groups/CoverageGroupReader.h"
#include "io/project/groups/CoverageGroupWriter.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "support/ProjectRoundTrip.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZopaGroups.h"

namespace {

// Covers the whole life of coverages in a project file: saving, reading, importing, finding by
// GUID, and reading files with wrong contents. One set of helpers draws nodes, arcs and squares
// into a coverage, which roundTrip() saves and reads; another set, used within handWritten(),
// writes raw groups and arrays that the project writer would not produce. Everything read arrives
// in the global feCoverageList, whose old records are gone after a project read. Hand-opened
// groups are held in scoped handles so that they close before the file does.
class CoverageProjectTest : public ProjectRoundTripTest {
 protected:
  CoverageProjectTest() : ProjectRoundTripTest("coverage") {}
  void dropObjects() override {
    feDeleteAllCoverages(nullptr);
    feResetCoverageList(nullptr, false);
  }
  void installObjects() override { daInstallProjectGroups(); }

  static coveragerec* newCoverage(const char* name) {
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, nullptr);
    c->SetName(name);
    return c;
  }
  // Type 'n' makes a node; 'p' and 'v' are used below for free points and arc vertices.
  static fpointrec* node(coveragerec* c, double x, double y) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(c, &p, 'n', &at);
    return p;
  }
  // Joins two existing nodes, with the vertices given in order from a to b. Without vertices the
  // arc is a straight line.
  static farcrec* arc(coveragerec* c, fpointrec* a, fpointrec* b, std::vector<Point3d> vertices = {}) {
    farcrec* made = nullptr;
    feNewFeatureArc(c, &made);
    made->startNode = a, made->endNode = b;
    fvertexlink* last = nullptr;
    for (const Point3d& at : vertices) {
      // Each link also receives the one before it, so the chain can be followed both ways.
      auto* link = new fvertexlink{nullptr, nullptr, last};
      // The first link becomes the head of the arc's chain and later ones are hung on the link
      // before. For three vertices that is once made->vertices and twice last->next.
      feNewFeaturePoint(c, &link->vertex, 'v', &at);
      (last ? last->next : made->vertices) = link;
      last = link;
    }
    // Called once both end nodes are set, because it enters the arc at each of them.
    feLinkArcToNodes(made);
    return made;
  }
  // A closed square of four arcs.
  static void square(coveragerec* c, double x0, double y0, double size) {
    // The corners go round the square: for x0 = y0 = 10 and size 10 they are (10, 10), (20, 10),
    // (20, 20), (10, 20).
    fpointrec* n[4] = {node(c, x0, y0), node(c, x0 + size, y0), node(c, x0 + size, y0 + size), node(c, x0, y0 + size)};
    // The modulo closes the ring: for i = 3 the end node is n[0] again.
    for (int i = 0; i < 4; ++i) arc(c, n[i], n[(i + 1) % 4]);
  }
  // A failed ASSERT here ends only this function, so callers check the coverage count themselves
  // before using the list head.
  void roundTrip() {
    ASSERT_TRUE(save(path("p.kvj")));
    ASSERT_TRUE(read(path("p.kvj")));
  }
  static std::vector<int> arcIds(const farcgrouprec* g) {
    std::vector<int> ids;
    for (const farcgrouplink* l = g->arcLinks; l; l = l->next) ids.push_back(l->arc->id);
    return ids;
  }
  // Counts the loops in a polygon's chain; a null head gives 0.
  static int count(const finsidelooprec* loop) {
    int n = 0;
    for (; loop; loop = loop->next) ++n;
    return n;
  }
  // Writes a project whose "Map Data" the callback fills.
  template <typename Fill>
  std::string handWritten(Fill fill) {
    const std::string file = path("hand.kvj");
    hid_t id = -1;
    zqCreateFile(file, &id, true);
    {
      // The handle takes over the opened group and releases it at the end of the block, before
      // zqCloseFile. The callback only borrows the id.
      hid_t opened = -1;
      zqCreateGenericGroup(id, "Map Data", &opened);
      const H5Handle mapData(opened, H5Gclose);
      fill(mapData.get());
    }
    zqCloseFile(id);
    return file;
  }
  // Makes a group with the two entries that mark a coverage, "ReadAs" and a new GUID. Another text
  // for readAs makes a group the reader should pass over. The caller holds the handle while adding
  // to the group.
  static H5Handle coverageGroup(hid_t mapData, const char* name, const char* readAs = "Coverage") {
    hid_t opened = -1;
    zqCreateGenericGroup(mapData, name, &opened);
    zqWriteString(opened, "ReadAs", readAs);
    zqWriteGuid(opened, newGuid());
    return {opened, H5Gclose};
  }
  static H5Handle group(hid_t parent, const char* name) {
    hid_t opened = -1;
    zqCreateGenericGroup(parent, name, &opened);
    return {opened, H5Gclose};
  }
  static void ints(hid_t g, const char* name, const std::vector<int>& v) {
    zqWriteIntArray(g, name, static_cast<int>(v.size()), v.data(), -1);
  }
  static void doubles(hid_t g, const char* name, const std::vector<double>& v) {
    zqWriteDoubleArray(g, name, static_cast<int>(v.size()), v.data(), -1);
  }
  // The position in the list serves as x, y and z: ids {3, 9} lie at (0, 0, 0) and (1, 1, 1).
  static void nodes(hid_t coverage, const std::vector<int>& ids) {
    const H5Handle g = group(coverage, "Nodes");
    ints(g.get(), "Id", ids);
    std::vector<double> x;
    for (std::size_t i = 0; i < ids.size(); ++i) x.push_back(static_cast<double>(i));
    doubles(g.get(), "X Locations", x);
    doubles(g.get(), "Y Locations", x);
    doubles(g.get(), "Z Locations", x);
  }
  // The three arrays run in parallel: row i is the arc ids[i] from node n1[i] to node n2[i]. They
  // are written as given, so a test can name nodes that do not exist.
  static void arcs(hid_t coverage, const std::vector<int>& ids, const std::vector<int>& n1, const std::vector<int>& n2) {
    const H5Handle g = group(coverage, "Arcs");
    ints(g.get(), "Id", ids);
    ints(g.get(), "Node1 Id", n1);
    ints(g.get(), "Node2 Id", n2);
  }
  // One row for each arc of a polygon, so a polygon's id is repeated: ids {5, 5} with arcs {1, 3}
  // is polygon 5 bounded by arcs 1 and 3.
  static void polygons(hid_t coverage, const std::vector<int>& ids, const std::vector<int>& arcIds,
                       const std::vector<int>& loops) {
    const H5Handle g = group(coverage, "Polygons");
    ints(g.get(), "Id", ids);
    ints(g.get(), "Arc Id", arcIds);
    ints(g.get(), "Inner Poly", loops);
  }
};

TEST_F(CoverageProjectTest, AProjectWithoutCoveragesHasNoMapData) {
  ASSERT_TRUE(save(path("p.kvj")));
  hid_t file = -1;
  ASSERT_GE(zqOpenFile(path("p.kvj"), &file, true), 0);
  // No empty group is left behind when there is nothing to store.
  EXPECT_FALSE(daiHasItem(file, "Map Data"));
  zqCloseFile(file);
  ASSERT_TRUE(read(path("p.kvj")));
  EXPECT_EQ(feCoverageList.count, 0);
}

TEST_F(CoverageProjectTest, AnEmptyCoverageKeepsItsSixGroupsAndItsHeader) {
  coveragerec* c = newCoverage("rivers");
  c->defaultElevation = 12.5;
  // The number differs from the group's place in the file: the coverage is still stored as
  // "Coverage1".
  c->number = 7;
  c->SetVisible(0, true);
  const Guid guid = c->guid;
  ASSERT_TRUE(save(path("p.kvj")));
  {
    hid_t file = -1;
    ASSERT_GE(zqOpenFile(path("p.kvj"), &file, true), 0);
    for (const char* g : {"Points", "Nodes", "Arcs", "Vertices", "Arc Groups", "Polygons"})
      EXPECT_TRUE(daiHasItem(file, (std::string("Map Data/Coverage1/") + g).c_str())) << g;
    // The six groups are there, but without nodes no array is written into them.
    EXPECT_FALSE(daiHasItem(file, "Map Data/Coverage1/Nodes/Id"));
    zqCloseFile(file);
  }
  ASSERT_TRUE(read(path("p.kvj")));
  ASSERT_EQ(feCoverageList.count, 1);
  const coveragerec* back = feCoverageList.head;
  EXPECT_EQ(back->name, "rivers");
  EXPECT_EQ(back->number, 7);
  EXPECT_EQ(back->defaultElevation, 12.5);
  EXPECT_EQ(back->visible, 0);
  EXPECT_EQ(back->guid, guid);
  // Even a coverage without arcs has one polygon, the one with id 0.
  EXPECT_EQ(back->polygons.count, 1);
  EXPECT_EQ(back->polygons.head->id, 0);
  // The only coverage of the project becomes the active one.
  EXPECT_EQ(feGetActiveCoverage(), back);
  ASSERT_NE(back->treeItem, nullptr);
  EXPECT_EQ(back->treeItem->GetName(), "rivers");
}

// Points, nodes with gaps in their ids, an arc with vertices, a polygon with two holes and an arc
// group all come back as they were, the group's arcs reversed.
TEST_F(CoverageProjectTest, FeaturesComeBackWithTheirIdsOrderAndLoops) {
  coveragerec* c = newCoverage("site");
  fpointrec* free = nullptr;
  const Point3d at{3, 4, 5};
  feNewFeaturePoint(c, &free, 'p', &at);
  // Ids are set by hand here and below to leave gaps, so that renumbering from 1 on reading would
  // be caught.
  free->info->id = 40;
  // The square from 0 to 100 encloses both small ones, at 10 to 20 and 50 to 60, which become its
  // two holes.
  square(c, 0, 0, 100);
  square(c, 10, 10, 10);
  square(c, 50, 50, 10);
  fpointrec* a = node(c, 200, 0);
  fpointrec* b = node(c, 300, 0);
  a->info->id = 1000;
  // Close to the largest int, 2147483647, but with room for the ids that follow.
  b->info->id = 2000000000;
  farcrec* bent = arc(c, a, b, {{220, 5, 1}, {250, 9, 2}, {280, 5, 3}});
  // The new arc group takes the selected arcs, here 2, 4 and 6. The selection is cleared again
  // right after.
  for (farcrec* x = c->arcs.head; x; x = x->next) x->selected = x->id == 2 || x->id == 4 || x->id == 6;
  farcgrouprec* group = nullptr;
  feNewFeatureArcGroup(c, &group);
  for (farcrec* x = c->arcs.head; x; x = x->next) x->selected = 0;
  ASSERT_EQ(feBuildPolygonsFromArcs(true, c), 1);
  // Three squares and the polygon with id 0.
  ASSERT_EQ(c->polygons.count, 4);
  // The ids are copied now because the records behind them are gone after the round trip.
  const std::vector<int> stored = arcIds(group);
  const int bentId = bent->id;

  roundTrip();
  ASSERT_EQ(feCoverageList.count, 1);
  const coveragerec* back = feCoverageList.head;
  ASSERT_EQ(back->points.count, 1);
  EXPECT_EQ(back->points.head->info->id, 40);
  EXPECT_EQ(back->points.head->z, 5);
  std::vector<int> nodeIds;
  for (const fpointrec* p = back->nodes.head; p; p = p->next)
    if (p->info) nodeIds.push_back(p->info->id);
  // Three squares with four corners each and the two ends of the bent arc: 3 * 4 + 2 = 14.
  EXPECT_EQ(nodeIds.size(), 14u);
  EXPECT_EQ(nodeIds.back(), 2000000000);
  // The counter must reach the highest id read; otherwise new nodes could repeat ids from the
  // file.
  EXPECT_GT(feNodeIdCounter, 2000000000 - 1);
  const farcrec* bentBack = back->arcs.head;
  while (bentBack && bentBack->id != bentId) bentBack = bentBack->next;
  ASSERT_NE(bentBack, nullptr);
  std::vector<double> xs;
  for (const fvertexlink* v = bentBack->vertices; v; v = v->next) xs.push_back(v->vertex->x);
  EXPECT_EQ(xs, (std::vector<double>{220, 250, 280}));
  EXPECT_EQ(bentBack->startNode->info->id, 1000);
  ASSERT_EQ(back->arcGroups.count, 1);
  // The group's arcs are expected in the opposite order to the one in which they were saved.
  std::vector<int> reversed(stored.rbegin(), stored.rend());
  EXPECT_EQ(arcIds(back->arcGroups.head), reversed);
  ASSERT_EQ(back->polygons.count, 4);
  int withTwoHoles = 0;
  // The polygon with id 0 is left out, since it is not one of the drawn squares.
  for (const fpolyrec* p = back->polygons.head; p; p = p->next)
    if (p->id != 0 && count(p->insideLoops) == 2) ++withTwoHoles;
  EXPECT_EQ(withTwoHoles, 1);
  // Each square's arc borders at least one polygon. The bent arc closes no area and is excepted.
  for (const farcrec* x = back->arcs.head; x; x = x->next)
    if (x != bentBack) { EXPECT_TRUE(x->side1.polygon || x->side2.polygon) << x->id; }

  // A node made after the read must get an id above the largest one in the file.
  fpointrec* next = nullptr;
  feNewFeaturePoint(feCoverageList.head, &next, 'n', nullptr);
  EXPECT_GT(next->info->id, 2000000000);
}

// The meshing options come back: each arc's node distribution, and the node options of the sides
// of each polygon's loops, the side of an arc between two polygons keeping each polygon's own.
TEST_F(CoverageProjectTest, TheMeshingOptionsOfArcsAndPolygonSidesComeBack) {
  coveragerec* c = newCoverage("mesh");
  square(c, 0, 0, 100);
  square(c, 10, 10, 10);  // a polygon in a hole of the other: its arcs lie between the two
  ASSERT_EQ(feBuildPolygonsFromArcs(true, c), 1);
  // By arc id: nodes, distribution, bias; and per side the options as polygon id times ten plus the end.
  std::map<int, std::tuple<int, int, double>> distributions;
  for (farcrec* x = c->arcs.head; x; x = x->next) {
    // Each arc gets values of its own: arc 3 has 6 nodes, distribution 1 and bias 1.5.
    x->nodeCount = 3 + x->id, x->distribution = x->id % 2, x->bias = 0.5 * x->id;
    distributions[x->id] = {x->nodeCount, x->distribution, x->bias};
    for (farcsiderec* side : {&x->side1, &x->side2})
      if (side->polygon) {
        // The polygon's id is worked into the value: polygon 2 gives 21 and 22. If the two sides
        // of a shared arc were swapped, the wrong polygon's number would turn up.
        side->nodeOptions[0] = side->polygon->id * 10 + 1;
        side->nodeOptions[1] = side->polygon->id * 10 + 2;
      }
  }

  roundTrip();
  ASSERT_EQ(feCoverageList.count, 1);
  const coveragerec* back = feCoverageList.head;
  // Keyed by arc id, so the comparison does not depend on the order in which the arcs come back.
  std::map<int, std::tuple<int, int, double>> read;
  int sides = 0;
  for (const farcrec* x = back->arcs.head; x; x = x->next) {
    read[x->id] = {x->nodeCount, x->distribution, x->bias};
    for (const farcsiderec* side : {&x->side1, &x->side2}) {
      // Sides without a polygon and sides facing the polygon with id 0 are not compared.
      if (!side->polygon || side->polygon->id == 0) continue;
      ++sides;
      EXPECT_EQ(side->nodeOptions[0], side->polygon->id * 10 + 1) << x->id;
      EXPECT_EQ(side->nodeOptions[1], side->polygon->id * 10 + 2) << x->id;
    }
  }
  EXPECT_EQ(read, distributions);
  // Guards against a loop that compared nothing. The outer square's four arcs and the inner
  // square's four each have at least one side on a drawn polygon.
  EXPECT_GE(sides, 8);
}

// The saved tree names each coverage by its id, which the coverage keeps in the file, so a coverage the
// user put into a folder is back in that folder, after the folder's other coverage, and still active.
TEST_F(CoverageProjectTest, CoveragesComeBackIntoTheirFolders) {
  newCoverage("loose");
  coveragerec* first = newCoverage("first");
  coveragerec* wells = newCoverage("wells");
  // A number other than the coverage's place in the list, so the "TRID" line checked below must
  // come from the coverage itself.
  wells->number = 7;
  ETreeItem* folder = ptNewFolder(ptGetMapRoot(), false);
  ptRenameItem(folder, "Sources");
  // The last argument is the item to follow: null for the first coverage, then the first coverage
  // for "wells".
  ASSERT_TRUE(ptMoveItem(first->treeItem, folder, nullptr));
  ASSERT_TRUE(ptMoveItem(wells->treeItem, folder, first->treeItem));
  feSetActiveCoverage(wells, true);
  ASSERT_TRUE(save(path("p.kvj")));
  {
    hid_t file = -1, tree = -1;
    ASSERT_GE(zqOpenFile(path("p.kvj"), &file, true), 0);
    ASSERT_GE(xfOpenGroup(file, "Tree", &tree), 0);
    std::vector<std::string> lines;
    // The status is kept and tested only after the group and the file are closed, so a failure
    // does not leave them open for the later read.
    const int status = zqReadStringList(tree, "Tree", &lines);
    zqCloseGroup(tree);
    zqCloseFile(file);
    ASSERT_GE(status, 0);
    const auto named = std::find(lines.begin(), lines.end(), "TRNAME \"wells\"");
    ASSERT_NE(named, lines.end());
    // In the stored tree the line after an item's name holds its id.
    EXPECT_EQ(*std::next(named), "TRID 7");
  }
  ASSERT_TRUE(read(path("p.kvj")));

  ETreeItem* map = ptGetMapRoot();
  ETreeItem* folderBack = nullptr;
  for (ETreeItem* c = ptGetFirstChildItem(map); c; c = ptGetNextSiblingItem(c))
    if (c->GetName() == "Sources") folderBack = c;
  ASSERT_NE(folderBack, nullptr);
  std::vector<std::string> inFolder;
  for (ETreeItem* c = ptGetFirstChildItem(folderBack); c; c = ptGetNextSiblingItem(c)) inFolder.push_back(c->GetName());
  EXPECT_EQ(inFolder, (std::vector<std::string>{"first", "wells"}));
  const coveragerec* active = feGetActiveCoverage();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->name, "wells");
  for (const coveragerec* c = feCoverageList.head; c; c = c->next) {
    // The coverage that was never moved must still hang directly under the map root.
    if (c->name == "loose") {
      EXPECT_EQ(ptGetParentItem(c->treeItem), map);
    }
  }
}

TEST_F(CoverageProjectTest, CoverageGroupsAreFoundByGuid) {
  coveragerec* first = newCoverage("one");
  coveragerec* second = newCoverage("two");
  ASSERT_TRUE(save(path("p.kvj")));
  hid_t file = -1;
  ASSERT_GE(zqOpenFile(path("p.kvj"), &file, true), 0);
  hid_t opened = -1;
  xfOpenGroup(file, "Map Data", &opened);
  const H5Handle mapData(opened, H5Gclose);
  // The starting text is neither an answer nor empty, so each check shows that the call has set
  // the name.
  std::string name = "x";
  EXPECT_TRUE(feFindCoverageHdf5Group(mapData.get(), second, name));
  EXPECT_EQ(name, "Coverage2");
  EXPECT_TRUE(feFindCoverageHdf5Group(mapData.get(), first, name));
  EXPECT_EQ(name, "Coverage1");
  coveragerec* stranger = nullptr;
  // Made without a list, so it is in neither the file nor feCoverageList. The fixture's clean-up
  // does not reach it, and it is deleted by hand below.
  feNewFeatureCoverage(&stranger, nullptr, false, nullptr);
  EXPECT_FALSE(feFindCoverageHdf5Group(mapData.get(), stranger, name));
  // When nothing is found the name is emptied; it does not keep "Coverage1" from the search
  // before.
  EXPECT_EQ(name, "");
  feDeleteCoverage(stranger, nullptr);
  zqCloseFile(file);
}

// The attribute sets are keyed by GUID: a coverage read under the GUID of its file takes its set
// with it, rows and all, and leaves none behind under the GUID it was made with.
TEST_F(CoverageProjectTest, ACoverageReadKeepsItsAttributeSetUnderTheGuidRead) {
  // The fixture does not install the attribute layer, so this test does it and removes the hooks
  // at its end.
  fcInstallAttributeLayer();
  coveragerec* c = newCoverage("site");
  square(c, 0, 0, 10);
  const Guid guid = c->guid;
  ASSERT_TRUE(save(path("p.kvj")));
  ASSERT_TRUE(read(path("p.kvj")));
  ASSERT_EQ(feCoverageList.count, 1);
  const coveragerec* back = feCoverageList.head;
  ASSERT_EQ(back->guid, guid);
  const ECovAtts* atts = fcGetCoverageAtts(back);
  ASSERT_NE(atts, nullptr);
  EXPECT_EQ(atts->GetCoverageGuid(), utGuidToText(guid));
  std::vector<int> rows, arcs;
  atts->GetTable(FK_ARC)->GetIntColumnValues(ATT_ID_COLUMN, rows);
  for (const farcrec* a = back->arcs.head; a; a = a->next) arcs.push_back(a->id);
  // The rows need not be in id order, so they are sorted before being compared with the arcs' ids.
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, arcs);
  // Exactly one set: a second one would be left over from the GUID the coverage had before the
  // file's was applied.
  EXPECT_EQ(fcCoverageAttsRegistry().size(), 1u);
  feDeleteAllCoverages(nullptr);
  // Deleting the coverages takes their attribute sets along.
  EXPECT_TRUE(fcCoverageAttsRegistry().empty());
  feSetAttributeHooks(nullptr);
}

TEST_F(CoverageProjectTest, ImportedCoveragesWhoseGuidsAreTakenGetFreshOnes) {
  coveragerec* c = newCoverage("one");
  const Guid guid = c->guid;
  ASSERT_TRUE(save(path("p.kvj")));
  hid_t file = -1;
  ASSERT_GE(zqOpenFile(path("p.kvj"), &file, true), 0);
  // Reads into the list as it stands, without emptying the project, so the coverage in memory
  // already has the GUID found in the file. A result of 0 means success.
  EXPECT_EQ(feReadMapDataHdf5(file, &feCoverageList), 0);
  zqCloseFile(file);
  ASSERT_EQ(feCoverageList.count, 2);
  // The coverage already there keeps its GUID; the imported one behind it gets a new one and
  // becomes active.
  EXPECT_EQ(feCoverageList.head->guid, guid);
  EXPECT_NE(feCoverageList.head->next->guid, guid);
  EXPECT_EQ(feGetActiveCoverage(), feCoverageList.head->next);
}

// A text project's "maph5" card names a separate HDF5 file holding "Map Data".
TEST_F(CoverageProjectTest, ATextProjectReadsItsMapDataFileFromTheMaph5Card) {
  coveragerec* c = newCoverage("from file");
  square(c, 0, 0, 5);
  {
    hid_t id = -1;
    zqCreateFile(path("map.h5"), &id, true);
    // Writes the map data alone into a file that is no project, the kind of file the card refers
    // to.
    ASSERT_EQ(feWriteMapDataHdf5(id, feCoverageList.head, feCoverageList.count, -1), 0);
    zqCloseFile(id);
  }
  // The coverage in memory is removed, so the one checked below must come from the file the card
  // names.
  clearProject();
  // The temporary stream closes at the end of the statement, so the text is complete before fopen
  // reads it.
  std::ofstream(path("old.kvj")) << "project\nmaph5 \"map.h5\"\n";
  std::FILE* file = std::fopen(path("old.kvj").c_str(), "r");
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(daReadProject(file, folder.string(), path("old.kvj"), false));
  std::fclose(file);
  ASSERT_EQ(feCoverageList.count, 1);
  EXPECT_EQ(feCoverageList.head->name, "from file");
  EXPECT_EQ(feCoverageList.head->arcs.count, 4);

  clearProject();
  std::ofstream(path("bad.h5")) << "not an HDF5 file\n";
  std::ofstream(path("lost.kvj")) << "project\nmaph5 \"bad.h5\"\n";
  file = std::fopen(path("lost.kvj").c_str(), "r");
  ASSERT_NE(file, nullptr);
  // The result is not looked at here; what counts is that the user is told the map file could not
  // be opened.
  daReadProject(file, folder.string(), path("lost.kvj"), false);
  std::fclose(file);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Could not open hdf5 file containing map data.");
}

// Groups written by hand: only groups that exist and read as coverages are read, whatever "Number"
// claims; unequal arrays create nothing of their group; an arc without its nodes is reported and
// dropped with the polygon that uses it; a run of arc-group rows whose arcs are all missing makes
// no group.
TEST_F(CoverageProjectTest, TheReaderTakesOnlyWhatTheFileHolds) {
  const std::string file = handWritten([](hid_t mapData) {
    // The largest int as the count: a reader that looped or allocated by it would not finish in
    // reasonable time.
    daiWriteIntItem(mapData, "Number", 2147483647);
    // A proper coverage name, but "ReadAs" says "TIN", so the group is passed over.
    coverageGroup(mapData, "Coverage1", "TIN");
    {
      const H5Handle c = coverageGroup(mapData, "Coverage3");
      nodes(c.get(), {3, 9});
      // Arc 1 runs from node 3 to 9 and arc 2 back from 9 to 3. Arc 3 ends at node 77, which does
      // not exist, so it is dropped.
      arcs(c.get(), {1, 2, 3}, {3, 9, 3}, {9, 3, 77});
      // Polygon 5 uses arcs 1 and 3 and goes with arc 3; polygon 6 needs arc 1 only and stays.
      // Polygon 0 also lists arc 3 but is kept, which leaves {0, 6}.
      polygons(c.get(), {0, 0, 5, 5, 6}, {1, 3, 1, 3, 1}, {1, 1, 0, 0, 0});
      const H5Handle g = group(c.get(), "Arc Groups");
      // Group 1 lists arc 3, which was dropped, and arc 55, which never existed, so it is not
      // made. Group 2 has arc 2 and remains.
      ints(g.get(), "Id", {1, 1, 2});
      ints(g.get(), "Arc Id", {3, 55, 2});
      const H5Handle points = group(c.get(), "Points");
      // Two ids but only one x value, so no point is created, not even the first.
      ints(points.get(), "Id", {1, 2});
      doubles(points.get(), "X Locations", {1});
    }
    // The names that follow do not count as coverages: a number one above the largest int, a
    // negative one, and one with a leading zero.
    coverageGroup(mapData, "Coverage2147483648");
    coverageGroup(mapData, "Coverage-1");
    coverageGroup(mapData, "Coverage03");
  });
  ASSERT_TRUE(read(file));
  ASSERT_EQ(feCoverageList.count, 1);
  const coveragerec* c = feCoverageList.head;
  // The group stores no name, so the coverage is called after its group.
  EXPECT_EQ(c->name, "Coverage3");
  EXPECT_EQ(c->points.count, 0);
  EXPECT_EQ(c->arcs.count, 2);
  ASSERT_EQ(c->arcGroups.count, 1);
  EXPECT_EQ(arcIds(c->arcGroups.head), std::vector<int>{2});
  std::vector<int> polygonIds;
  for (const fpolyrec* p = c->polygons.head; p; p = p->next) polygonIds.push_back(p->id);
  EXPECT_EQ(polygonIds, (std::vector<int>{0, 6}));
  // Only the broken arc is reported. The dropped polygon, the dropped arc group and the unequal
  // points pass without a message.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error finding arc nodes. Deleting arc 3");
}

TEST_F(CoverageProjectTest, AGroupThatCannotBeReadIsNamedInOneWarningAndTheRestStays) {
  const std::string file = handWritten([](hid_t mapData) {
    daiWriteIntItem(mapData, "Number", 3);
    {
      const H5Handle c = coverageGroup(mapData, "Coverage1");
      // A sound coverage ahead of the damaged ones; its two nodes must survive what follows.
      nodes(c.get(), {1, 2});
    }
    {
      const H5Handle c = coverageGroup(mapData, "Coverage2");
      const H5Handle g = group(c.get(), "Nodes");
      // The ids are stored as text where integers are expected, while the coordinates are in
      // order.
      zqWriteString(g.get(), "Id", "not a number");
      doubles(g.get(), "X Locations", {1});
      doubles(g.get(), "Y Locations", {1});
      doubles(g.get(), "Z Locations", {1});
    }
    hid_t opened = -1;
    // Written without the helper, because the helper would add the GUID that this group is meant
    // to lack.
    zqCreateGenericGroup(mapData, "Coverage3", &opened);
    zqWriteString(opened, "ReadAs", "Coverage");
    H5Gclose(opened);
  });
  ASSERT_TRUE(read(file));
  // All three coverages are made, including the two that were only partly readable.
  ASSERT_EQ(feCoverageList.count, 3);
  EXPECT_EQ(feCoverageList.head->nodes.count, 2);
  ASSERT_EQ(ui.messages.size(), 1u);
  // Both failing groups share one message, in the order of their numbers.
  EXPECT_EQ(ui.messages[0].text, "Error reading the map data in Coverage2, Coverage3.");
}

// A saved coverage whose arrays are replaced, one at a time, by arrays of other lengths, other
// types and ids that name nothing or everything: each read ends, never crashes or leaks.
TEST_F(CoverageProjectTest, MutatedArraysNeverCrashTheReader) {
  coveragerec* c = newCoverage("site");
  square(c, 0, 0, 10);
  fpointrec* a = node(c, 20, 0);
  // A fifth arc with one vertex, running from the extra node to a node of the square, so that the
  // "Vertices" arrays are filled too.
  arc(c, a, c->nodes.head, {{15, 1, 0}});
  ASSERT_EQ(feBuildPolygonsFromArcs(true, c), 1);
  farcgrouprec* group = nullptr;
  // With all arcs selected, the group holds all five, and its arrays have entries to replace.
  for (farcrec* x = c->arcs.head; x; x = x->next) x->selected = 1;
  feNewFeatureArcGroup(c, &group);
  const std::string good = path("good.kvj");
  ASSERT_TRUE(save(good));
  const std::vector<std::pair<const char*, const char*>> arrays = {
      {"Nodes", "Id"},         {"Nodes", "X Locations"}, {"Arcs", "Id"},           {"Arcs", "Node1 Id"},
      {"Arcs", "Node2 Id"},    {"Vertices", "Arc Id"},   {"Vertices", "Y Locations"}, {"Arc Groups", "Id"},
      {"Arc Groups", "Arc Id"}, {"Polygons", "Id"},      {"Polygons", "Arc Id"},   {"Polygons", "Inner Poly"}};
  // An empty entry stands for a missing array. The others are too short, negative, out of range,
  // too long, or one id repeated. Five values match the five nodes and five arcs, so those get
  // past a mere length check.
  const std::vector<std::vector<int>> replacements = {
      {}, {0}, {-1, -1, -1, -1, -1}, {2147483647, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {5, 5, 5, 5, 5}};
  // Twelve arrays with seven variants each make 84 files. The extra round, r equal to the number
  // of replacements, stores text in place of numbers.
  for (const auto& [groupName, array] : arrays)
    for (std::size_t r = 0; r <= replacements.size(); ++r) {
      const std::string file = path("mutated.kvj");
      // Each variant starts from a new copy of the sound file, so only one array is wrong at a
      // time.
      std::filesystem::copy_file(good, file, std::filesystem::copy_options::overwrite_existing);
      hid_t id = -1;
      ASSERT_GE(zqOpenFile(file, &id, false), 0);
      {
        const H5Handle g = h5OpenGroup(id, (std::string("Map Data/Coverage1/") + groupName).c_str());
        ASSERT_TRUE(g.valid());
        // The old array is removed in each case. For the empty replacement nothing is written
        // afterwards, and the array stays missing.
        zqRemoveDataset(g.get(), array);
        if (r == replacements.size())
          zqWriteString(g.get(), array, "text");
        else if (!replacements[r].empty())
          ints(g.get(), array, replacements[r]);
      }
      // The group handle has been released by the end of the block, so the change is stored before
      // the file is read.
      zqCloseFile(id);
      // The result is ignored because refusing the file and reading part of it are both
      // acceptable.
      read(file);
      // More than one coverage would mean that something of the previous round was left, or that
      // damaged data produced extra records.
      ASSERT_LE(feCoverageList.count, 1) << groupName << "/" << array << " " << r;
    }
}

}  // namespace
