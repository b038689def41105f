/*
 * Builds shapes from plain coordinate lists and gives each test a fresh coverage with its
 * attributes, along with counts and lists of what a conversion left in it.
 */
#pragma once
// Shapes built in memory and a coverage with an attribute set, for the conversions and the mapping.
#include <memory>
#include <vector>

#include "map/conmod/ConModFixture.h"
#include "gis/shapefile/ArcShape.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "platform/RecordingUserInterface.h"

using XY = std::vector<std::pair<double, double>>;

// The first point starts the shape and the rest are added to it, all at height 0. `parts` holds
// the index at which each part begins; the default is one part from point 0.
template <class Shape>
std::unique_ptr<ArcShape> makeShape(const XY& points, std::vector<std::int32_t> parts = {0}) {
  auto shape = std::make_unique<Shape>();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point3d p{points[i].first, points[i].second, 0.0};
    if (i == 0)
      shape->Begin(p, 1);
    else
      shape->AddPoint(p);
  }
  shape->SetParts(std::move(parts));
  return shape;
}

class GisMappingTest : public ConModTest {
 protected:
  void SetUp() override {
    ConModTest::SetUp();
    b = std::make_unique<CoverageBuilder>();
    atts = fcGetCoverageAtts(b->coverage);
  }
  void TearDown() override {
    b.reset();
    ConModTest::TearDown();
  }
  coveragerec* coverage() const { return b->coverage; }
  int countArcs() const { return b->coverage->arcs.count; }
  // Counts only nodes that have an info record; others in the list are passed over.
  int countNodes() const {
    int n = 0;
    for (const fpointrec* p = b->coverage->nodes.head; p; p = p->next) n += p->info ? 1 : 0;
    return n;
  }
  // Leaves out the first polygon in the list and returns the rest in list order; an empty list
  // gives an empty result.
  std::vector<fpolyrec*> polygons() const {
    std::vector<fpolyrec*> list;
    for (fpolyrec* p = b->coverage->polygons.head ? b->coverage->polygons.head->next : nullptr; p; p = p->next)
      list.push_back(p);
    return list;
  }

  RecordingUserInterface ui;
  std::unique_ptr<CoverageBuilder> b;
  ECovAtts* atts = nullptr;
};
