#pragma once
// A MODFLOW simulation on a grid of 10 x 10 x 10 cells with source/sink coverages under a MODFLOW
// conceptual model, and the boundary cells the store holds after a Map -> MODFLOW run.
#include <string>
#include <vector>

#include "base/text/GuidText.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"
#include "map/conmod/MixedEndArcs.h"
#include "models/modflow/maptomf/FeatureCellLinks.h"
#include "models/modflow/maptomf/MapContext.h"
#include "models/modflow/maptomf/MapToModflow.h"
#include "models/modflow/observations/ObservationFixture.h"
#include "models/modflow/simulation/ModflowCellStore.h"

class MapToModflowFixture : public ObservationFixture {
 protected:
  static constexpr int kGhb = 2, kWell = 3;

  // Features without a layer range of their own take the coverage's.
  static void layerRange(coveragerec* c, int from, int to) {
    atts(c).m_fromLayer = from;
    atts(c).m_toLayer = to;
  }
  static int ibound(int layer, int row, int column) { return mfCellRecord(mfCellAt(layer, row, column))->ibound; }

  void TearDown() override {
    mfiFreeFeatureCells();
    tnResetTinModule();
    fmClearMixedEndArcs();
    ObservationFixture::TearDown();
  }

  coveragerec* sources(std::set<std::string> bcs) { return coverage({}, std::move(bcs)); }
  static ETreeItem* itemOf(coveragerec* c) { return c->treeItem; }

  // A point of the type at x, y, z with its double attributes.
  fpointrec* feature(coveragerec* c, double x, double y, double z, const std::string& type,
                     const std::vector<std::pair<std::string, double>>& values) {
    fpointrec* p = point(c, x, y, z, type);
    for (const auto& [column, value] : values) set(c, FK_POINT, p->info->id, column, value);
    return p;
  }
  // An arc of the type between the points with its double attributes.
  farcrec* arcOf(coveragerec* c, double x0, double y0, double x1, double y1, const std::string& type,
                 const std::vector<std::pair<std::string, double>>& values) {
    farcrec* a = arc(c, x0, y0, x1, y1);
    setType(c, FK_ARC, a->id, type);
    for (const auto& [column, value] : values) set(c, FK_ARC, a->id, column, value);
    return a;
  }

  // A polygon of the type over the box, its loop of four arcs run counter-clockwise.
  fpolyrec* polygonOf(coveragerec* c, double x0, double y0, double x1, double y1, const std::string& type,
                      const std::vector<std::pair<std::string, double>>& values) {
    fpolyrec* polygon = box(c, x0, y0, x1, y1);
    setType(c, FK_POLYGON, polygon->id, type);
    for (const auto& [column, value] : values) set(c, FK_POLYGON, polygon->id, column, value);
    return polygon;
  }
  // A polygon over the box with its attribute row and no type.
  fpolyrec* box(coveragerec* c, double x0, double y0, double x1, double y1) {
    fpolyrec* polygon = CoverageBuilder::Box(c, x0, y0, x1, y1);
    polygon->labelPoint = Point3d{(x0 + x1) / 2, (y0 + y1) / 2, 0.0};
    atts(c).AddFeatureRow(polygon->id, FK_POLYGON);
    return polygon;
  }

  // A flat TIN at z from x0 to x1 across the grid's plan (all of it by default).
  static std::string flatTin(double z, double x0 = -10.0, double x1 = 110.0) {
    tinrec* tin = tnNewTin(false, nullptr, "bottom");
    std::vector<vertexrec*> v;
    for (const auto& [x, y] : {std::pair{x0, -10.0}, {x1, -10.0}, {x1, 110.0}, {x0, 110.0}}) {
      vertexrec* added = nullptr;
      vrAddVertex(tin->vertices, added, true);
      added->x = x, added->y = y, added->z = z;
      v.push_back(added);
    }
    for (const auto& [a, b, c] : {std::tuple{0, 1, 2}, {0, 2, 3}}) {
      tintrianglerec* t = nullptr;
      trNewTriangle(tin->triangles, t);
      t->corner[0] = v[a], t->corner[1] = v[b], t->corner[2] = v[c];
      trLinkTriangleToVertices(t);
    }
    return utGuidToText(tin->guid);
  }
  struct Entry {
    int cell;
    std::vector<double> values;  // of the first period
  };
  static std::vector<Entry> entries(int type) {
    std::vector<int> ids;
    std::vector<BcCellSeries> values;
    EXPECT_TRUE(mfModelData()->GetBcCellIds(type, &ids));
    switch (type) {
      case 0: EXPECT_TRUE(mfModelData()->GetRiverValues(&values)); break;
      case 1: EXPECT_TRUE(mfModelData()->GetDrainValues(&values)); break;
      case 2: EXPECT_TRUE(mfModelData()->GetGhbValues(&values)); break;
      case 5: EXPECT_TRUE(mfModelData()->GetChdValues(&values)); break;
      default: EXPECT_TRUE(mfModelData()->GetWellValues(&values)); break;
    }
    std::vector<Entry> out;
    for (std::size_t n = 0; n < ids.size(); ++n) {
      Entry e{ids[n], {}};
      for (const BcCellSeries& s : values) e.values.push_back(s[n].front());
      out.push_back(e);
    }
    return out;
  }
};
