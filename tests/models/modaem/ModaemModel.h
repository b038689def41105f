/*
 * Builds small conceptual models in memory and returns the script written for them as lines to
 * compare. A test first asks for a coverage, whose boundary-condition and areal types shape its
 * attribute tables, then adds points, arcs or boxes whose values are stored by column name.
 * Writing computes the offset from the coverages under the model, runs the writer and reads the
 * result back from the temporary folder. The global settings, offset and size are shared between
 * tests, so they are put back after each one.
 */
#pragma once
// A MODAEM conceptual model built by hand: coverages of chosen types under one model item, free
// points, arcs with vertices, and polygons whose arcs have the universal polygon on their outer
// side, as the polygon builder leaves them; and the script the writer makes of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConModFixture.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAttsRegistry.h"
#include "models/modaem/AemGlobal.h"
#include "models/modaem/AemModelCoverages.h"
#include "models/modaem/AemScript.h"
#include "wingui/os/TempFolder.h"

class ModaemModel : public ConModTest {
 public:
  using Values = std::vector<std::pair<std::string, double>>;

  void SetUp() override {
    ConModTest::SetUp();
    aemGetGlobal().SetDefaults();
    aemDebugMode = false;
    model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = "MODAEM";
  }
  void TearDown() override {
    ConModTest::TearDown();
    // Removes the scripts of this test, so that a later one can't read an old file; a folder that
    // was never made is no error.
    std::filesystem::remove_all(ouGetTempDirectory());
    aemGetGlobal().SetDefaults();
    // The offset and size are globals outside the settings record, so SetDefaults is followed by
    // no reset of them in SetUp; they are restored here.
    aemModelOffset = Point3d{};
    aemModelSize = 1.0;
  }

  coveragerec* coverage(std::set<std::string> bcs, std::set<std::string> areal = {}, bool boundary = false,
                        const std::string& name = "new coverage") {
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, model);
    c->SetName(name);
    ECovAtts& a = atts(c);
    a.m_defineBoundary = boundary;
    a.SetBcTypes(std::move(bcs));
    a.SetArealTypes(std::move(areal));
    // Comes after the boundary flag and both type sets, so that the tables are built from the
    // final choice before features look up their columns.
    a.RebuildTables();
    return c;
  }
  static ECovAtts& atts(coveragerec* c) { return *fcGetCoverageAtts(c); }
  static void set(coveragerec* c, int kind, int id, const Values& values) {
    for (const auto& [column, value] : values) {
      int type = 0;
      // An unknown column ends this function, and the values after it are not set; the caller
      // carries on with the test marked failed.
      ASSERT_TRUE(atts(c).GetColumnValueType(kind, column, type)) << column;
      // The table decides the type: for an integer column the double is cut toward zero, 3.0
      // becoming 3.
      if (type == ATT_INT)
        EXPECT_TRUE(atts(c).SetIntValue(kind, id, column, static_cast<int>(value))) << column;
      else
        EXPECT_TRUE(atts(c).SetDoubleValue(kind, id, column, value)) << column;
    }
  }
  static void setType(coveragerec* c, int kind, int id, const std::string& type) {
    // The row is found by the feature's id, so it has to exist before the type is set.
    EAttTable& table = *atts(c).GetTable(kind);
    EXPECT_TRUE(table.SetStringValueByName(table.FindRowById(id), "Type", type)) << type;
  }
  static fpointrec* point(coveragerec* c, double x, double y, const std::string& type, const Values& values = {}) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(c, &p, 'p', &at);
    // The type goes in before the values. No row is added here, unlike for arcs and polygons.
    setType(c, FK_POINT, p->info->id, type);
    set(c, FK_POINT, p->info->id, values);
    return p;
  }
  // A bare node for arc ends and box corners, given neither type nor values.
  static fpointrec* node(coveragerec* c, double x, double y) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(c, &p, 'n', &at);
    return p;
  }
  // An arc through the vertices with its attribute row.
  static farcrec* arc(coveragerec* c, fpointrec* start, fpointrec* end,
                      const std::vector<std::pair<double, double>>& vertices) {
    farcrec* a = nullptr;
    feNewFeatureArc(c, &a);
    a->startNode = start;
    a->endNode = end;
    fvertexlink* last = nullptr;
    for (const auto& [x, y] : vertices) {
      fpointrec* v = nullptr;
      const Point3d at{x, y, 0.0};
      feNewFeaturePoint(c, &v, 'v', &at);
      // Each link carries its vertex, the next link and the previous one. For vertices A and B the
      // arc's list starts at A, A's next is B and B points back to A; with no vertices the arc is
      // straight.
      auto* link = new fvertexlink{v, nullptr, last};
      (last ? last->next : a->vertices) = link;
      last = link;
    }
    // Both end nodes must be set on the arc by now.
    feLinkArcToNodes(a);
    atts(c).AddFeatureRow(a->id, FK_ARC);
    return a;
  }
  static farcrec* arc(coveragerec* c, double x0, double y0, double x1, double y1, const std::string& type,
                      const Values& values = {}) {
    // Makes two new nodes on each call, so arcs built this way that meet at a point do not share a
    // node there.
    farcrec* a = arc(c, node(c, x0, y0), node(c, x1, y1), {});
    setType(c, FK_ARC, a->id, type);
    set(c, FK_ARC, a->id, values);
    return a;
  }
  // A counter-clockwise polygon over the box, each side an arc with a vertex at its middle; the
  // universal polygon lies on the sides' outer side.
  static fpolyrec* box(coveragerec* c, double x0, double y0, double x1, double y1, const Values& values = {}) {
    const std::pair<double, double> corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    std::vector<fpointrec*> nodes;
    // Corners are made once and shared, so neighbouring sides join at the same node.
    for (const auto& [x, y] : corners) nodes.push_back(node(c, x, y));
    std::vector<farcrec*> sides;
    for (int i = 0; i < 4; ++i) {
      const auto& [ax, ay] = corners[i];
      const auto& [bx, by] = corners[(i + 1) % 4];
      // For a box from (0, 0) to (4, 2) the middles are (2, 0), (4, 1), (2, 2) and (0, 1).
      sides.push_back(arc(c, nodes[i], nodes[(i + 1) % 4], {{(ax + bx) / 2, (ay + by) / 2}}));
    }
    fpolyrec* polygon = nullptr;
    feNewFeaturePoly(c, &polygon);
    polygon->outside = CoverageBuilder::Chain(polygon, CoverageBuilder::Along(sides));
    // The sides run counter-clockwise, which puts side2 on the outside; the universal polygon is
    // the head of the coverage's list.
    for (farcrec* side : sides) side->side2.polygon = c->polygons.head;
    atts(c).AddFeatureRow(polygon->id, FK_POLYGON);
    set(c, FK_POLYGON, polygon->id, values);
    return polygon;
  }

  // Collected anew on each call, so coverages added since the last one are included.
  std::vector<ETreeItem*> items() const {
    std::vector<ETreeItem*> found;
    ptFindItemsOfKind(model, TI_COVER, found);
    return found;
  }
  // The script written for the model, line by line, the offset computed first.
  std::vector<std::string> script(bool flowMode = false) {
    aemComputeOffset(items());
    // Filled in by the writer. The file name is appended directly, so the path has to end in a
    // separator.
    std::string folder;
    aemWriteInputFiles(folder, items(), flowMode, maps);
    EXPECT_EQ(folder, ouGetTempDirectory());
    return lines(folder + "modaem.aem");
  }
  // A file that can't be opened gives an empty list.
  static std::vector<std::string> lines(const std::string& path) {
    std::vector<std::string> out;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) out.push_back(line);
    return out;
  }
  static bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // The failure message of the write, empty when it succeeded.
  std::string failure() {
    // Runs the same write as script(), with flow mode off, and turns a thrown standard exception
    // into its text.
    try {
      script();
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }

  ETreeItemConMod* model = nullptr;
  // Handed to the writer on each call and kept, so a test can look into it after the script is
  // written.
  AemElementMaps maps;
};
