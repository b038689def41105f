// What the horizons take from the cross sections: the points of a horizon line, the farthest of
// them from a borehole, the contacts the sections join, and the checker guarding the horizon table.
#include <tuple>
#include <utility>
#include <vector>

#include "geom/borehole/horizons/HorizonTable.h"
#include "map/bhxsect/BhXSectArcs.h"
#include "map/bhxsect/BhXSectAutoFill.h"
#include "map/bhxsect/BhXSectChecks.h"
#include "map/bhxsect/BhXSectEditing.h"
#include "map/bhxsect/BhXSectHorizonMarkers.h"
#include "map/bhxsect/BhXSectSelection.h"
#include "map/bhxsect/XSectFixture.h"

namespace {

// Adds two things to XSectTest: the horizon source is taken out again after each test, and a
// section can be made ready for horizon queries in one call.
class XSectHorizonsTest : public XSectTest {
 protected:
  // The horizon source outlives the test that set it, so an empty one replaces it here. Without
  // that, the callbacks set by the table test would still answer in whichever test runs next.
  void TearDown() override {
    bhSetXSectHorizonSource({});
    XSectTest::TearDown();
  }
  // Makes the section, fills it automatically and then builds its polygons, so the polygons come
  // from the filled arcs. The checks are EXPECT and not ASSERT because a function that returns a
  // value cannot use ASSERT.
  static bhxsectrec* filled(boreholerec* left, boreholerec* right) {
    bhxsectrec* s = section(left, right);
    bool messages = false, overwrite = false;
    EXPECT_EQ(bxAutoFillXSect(*s, messages, overwrite, false), BX_FILL_DONE);
    EXPECT_TRUE(bxBuildXSectPolygons(*s, false));
    return s;
  }
};

TEST_F(XSectHorizonsTest, HorizonLineRunsBetweenItsTwoContacts) {
  boreholerec* a = plainHole("A", 0, 0);
  bhxsectrec* s = filled(a, plainHole("B", 100, 0));
  struct Case {
    int horizon;
    std::vector<Point3d> expected;
  };
  const Case cases[] = {
      {2, {{0, 0, 50}, {100, 0, 50}}},
      {BX_TOP_SURFACE, {{0, 0, 100}, {100, 0, 100}}},
      {BX_BOTTOM_SURFACE, {{0, 0, 0}, {100, 0, 0}}},
  };
  // Size and membership together pin the result: two distinct expected points, both found in a set
  // of two, leave no room for a stray third point.
  for (const Case& c : cases) {
    bxpointset points;
    bxGetHorizonPoints(*s, c.horizon, points);
    EXPECT_EQ(std::vector<Point3d>(points.begin(), points.end()).size(), c.expected.size()) << c.horizon;
    for (const Point3d& p : c.expected) EXPECT_TRUE(points.contains(p)) << c.horizon << " at " << p.x << " " << p.z;
  }
  // Seen from A at x = 0, horizon 2 has points at x = 0 and x = 100, so the farthest is the
  // contact on B.
  const Point3d far = bxFarthestHorizonPoint(*s, a, 2);
  EXPECT_EQ(far.x, 100.0);
  EXPECT_EQ(far.z, 50.0);
}

TEST_F(XSectHorizonsTest, HorizonMarkersShowTheBoreholesAndSectionsOfTheHorizon) {
  boreholerec* a = plainHole("A", 0, 0);
  boreholerec* b = plainHole("B", 100, 0);
  // C belongs to no section. Its one marker, at (200, 0, 0), appears only in the horizon 3 case,
  // which shows that markers come from the boreholes and not from the sections.
  hole("C", 200, 0, {{100, 1, 1}, {0, 3, 3}});
  bhxsectrec* s = filled(a, b);
  using Line = std::pair<Point3d, Point3d>;
  struct Case {
    int horizon;
    bool bVisible, sectionVisible;
    std::vector<Point3d> markers;
    std::vector<Line> lines;
  };
  // Each line starts at the top of one borehole, z = 100, and ends at the horizon 2 contact of the
  // other, z = 50.
  const Line fromA{{0, 0, 100}, {100, 0, 50}}, fromB{{100, 0, 100}, {0, 0, 50}};
  auto key = [](const Point3d& p) { return std::tuple(p.x, p.y, p.z); };
  auto keys = [&key](const std::vector<Point3d>& points) {
    std::vector<std::tuple<double, double, double>> out;
    for (const Point3d& p : points) out.push_back(key(p));
    return out;
  };
  // Hiding B removes its marker but leaves both lines. Hiding the section removes the lines but
  // leaves the markers. Horizon 7 is on no contact, so it gives neither.
  const Case cases[] = {
      {2, true, true, {{0, 0, 50}, {100, 0, 50}}, {fromA, fromB}},
      {2, false, true, {{0, 0, 50}}, {fromA, fromB}},
      {2, true, false, {{0, 0, 50}, {100, 0, 50}}, {}},
      {3, true, false, {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}}, {}},
      {7, true, true, {}, {}},
  };
  for (const Case& c : cases) {
    b->visible = c.bVisible;
    s->visible = c.sectionVisible;
    const bxHorizonMarkerShapes shapes = bxCollectHorizonMarkers(c.horizon);
    EXPECT_EQ(keys(shapes.markers), keys(c.markers)) << c.horizon << c.bVisible << c.sectionVisible;
    // The lines are flattened to their end points, so two lines become four keys. Order and
    // direction both count in the comparison.
    std::vector<std::tuple<double, double, double>> lineEnds, expectedEnds;
    for (const auto& [from, to] : shapes.lines) lineEnds.insert(lineEnds.end(), {key(from), key(to)});
    for (const auto& [from, to] : c.lines) expectedEnds.insert(expectedEnds.end(), {key(from), key(to)});
    EXPECT_EQ(lineEnds, expectedEnds) << c.horizon << c.bVisible << c.sectionVisible;
  }
}

TEST_F(XSectHorizonsTest, ContactsJoinedThroughTwoSectionsFormOneGroup) {
  boreholerec* a = plainHole("A", 0, 0);
  boreholerec* b = plainHole("B", 100, 0);
  boreholerec* c = plainHole("C", 200, 50);
  std::vector<std::set<contactrec*>> groups;
  // The groups add up over the calls. A-B gives groups for the top, middle and bottom contacts,
  // and B-C then extends them through B's contacts, so the count stays at three.
  ASSERT_TRUE(bxGroupConnectedContacts(*filled(a, b), groups));
  ASSERT_TRUE(bxGroupConnectedContacts(*filled(b, c), groups));
  ASSERT_EQ(groups.size(), 3u);
  const std::set<contactrec*> middle{a->contacts->below, b->contacts->below, c->contacts->below};
  EXPECT_EQ(groups[1], middle);
  // With another HGU on C the middle contacts of B and C are not joined.
  c->contacts->below->hguId = 5;
  // Emptied first, since grouping adds to what is already there. The front section is A-B and the
  // back one B-C; neither is filled again, so only the changed HGU can alter the result.
  groups.clear();
  bxGroupConnectedContacts(bxGetXSectList().front(), groups);
  bxGroupConnectedContacts(bxGetXSectList().back(), groups);
  EXPECT_EQ(groups[1], (std::set<contactrec*>{a->contacts->below, b->contacts->below}));
}

TEST_F(XSectHorizonsTest, HorizonTableStopsWhenTheCheckerFails) {
  boreholerec* a = plainHole("A", 0, 0);
  boreholerec* b = plainHole("B", 100, 0);
  filled(a, b);
  bhXSectHorizonSource source;
  source.exist = [] { return true; };
  source.check = bxCheckXSects;
  // Stops at the first section that cannot be grouped and reports the failure to the table.
  source.group = [](std::vector<std::set<contactrec*>>& groups) {
    for (const bhxsectrec& r : bxGetXSectList())
      if (!bxGroupConnectedContacts(r, groups)) return false;
    return true;
  };
  bhSetXSectHorizonSource(source);
  EHorizonTable table;
  table.Build({a, b});
  EXPECT_EQ(table.valid, 1);
  ASSERT_EQ(table.columns.size(), 2u);
  // The bottom contacts carry the table's bottom marker and join no group.
  EXPECT_EQ(table.groups.size(), 2u);
  // A section joining horizon 2 to horizon 3 makes the checker fail, and the table has no columns.
  b->contacts->below->horizonId = 7;
  // A fresh table, so the missing columns cannot be confused with what the first build left
  // behind.
  EHorizonTable refused;
  refused.Build({a, b});
  EXPECT_EQ(refused.valid, 0);
  EXPECT_TRUE(refused.columns.empty());
  ASSERT_FALSE(ui.messages.empty());
}

}  // namespace
