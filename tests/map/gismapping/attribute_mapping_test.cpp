// GIS values carried onto the feature objects made from their records.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GisMappingFixture.h"
#include "gis/shapefile/DbaseFormat.h"
#include "map/gismapping/GisFeatureMapping.h"

namespace {

// Sets the kind tag to Text and leaves the numeric members at zero, so a mapping that ignored the
// tag would read 0 from it.
giVariant text(const char* t) { return {giVariant::Text, t, 0.0, 0}; }
giVariant real(double v) { return {giVariant::Real, "", v, 0}; }
// The float is held widened to double, so 0.1f is stored as about 0.100000001490116. Only the
// Single tag tells the mapping that the extra digits are not data.
giVariant single(float v) { return {giVariant::Single, "", double(v), 0}; }

// The shapefile mapping with each record's values given by the test.
class GivenValuesMapping : public EGenericShapeMapping {
 public:
  // Indexed by record, then by field. A test assigns it before calling a Map method, because the
  // values are read from here during that call.
  std::vector<std::vector<giVariant>> values;

 protected:
  // The mapping argument is ignored, so the same values serve points, arcs and polygons alike. A
  // record past the end returns false and leaves the output as it was.
  bool ReadRecordValues(const GISFeatureMapping&, std::size_t record, std::vector<giVariant>& out) const override {
    if (record >= values.size()) return false;
    out = values[record];
    return true;
  }
};

class AttributeMapping : public GisMappingTest {
 protected:
  // The base set-up comes first because it provides the attribute set and the coverage used here.
  // Arcs get an Elevation column too, so that a test can tell a column left unwritten from one
  // that does not exist.
  void SetUp() override {
    GisMappingTest::SetUp();
    atts->GetTable(FK_POINT)->AddColumn(EAttColumn({"Type", ATT_STRING, ATT_EDIT_NONE, 0}));
    atts->GetTable(FK_POINT)->AddColumn(EAttColumn({"K", ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}));
    atts->GetTable(FK_POINT)->AddColumn(EAttColumn({"Elevation", ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}));
    atts->GetTable(FK_ARC)->AddColumn(EAttColumn({"Elevation", ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}));
    mapping.SetSource(coverage());
  }
  // Builds one entry per point, with record i belonging to point i. The first name is counted from
  // 1: with targets {"Type", "K"} a record's first field goes to Type and its second to K. Every
  // entry starts at 1, so all records share the same targets.
  GISFeatureMapping pointMapping(std::vector<fpointrec*> points, std::vector<std::string> targets) {
    GISFeatureMapping m;
    for (std::size_t i = 0; i < points.size(); ++i) {
      m.objects.push_back(points[i]);
      m.firstName.push_back(1);
      m.sourceIndex.push_back(0);
      m.sources.push_back({});
    }
    m.targetNames = std::move(targets);
    return m;
  }
  // Attribute values are keyed by the id in the point's info, so the point must have one.
  std::string pointText(const fpointrec* p, const char* column) const {
    std::string value;
    atts->GetStringValue(FK_POINT, p->info->id, column, value);
    return value;
  }
  // Starts at -1.0 so that a lookup which writes nothing is not mistaken for a stored 0.
  double pointReal(const fpointrec* p, const char* column) const {
    double value = -1.0;
    atts->GetDoubleValue(FK_POINT, p->info->id, column, value);
    return value;
  }

  GivenValuesMapping mapping;
};

TEST_F(AttributeMapping, TypeTextsBecomeFeatureTypeNamesAndRealsArriveExactly) {
  fpointrec* river = b->Point('p', 0, 0);
  fpointrec* observed = b->Point('p', 1, 0);
  // The first record carries a float and the second a double. The float must arrive as the double
  // 0.1, not as its widened value, while 2.5 is exact in both forms. "RIV" is a known type text,
  // but "obs. pt" is not and ends as NONE.
  mapping.values = {{text("RIV"), single(0.1f)}, {text("obs. pt"), real(2.5)}};
  mapping.SetPointMapping(pointMapping({river, observed}, {"Type", "K"}));
  EXPECT_TRUE(mapping.MapPointAttributes());
  EXPECT_EQ(pointText(river, "Type"), "river");
  EXPECT_EQ(pointText(observed, "Type"), "NONE");
  EXPECT_EQ(pointReal(river, "K"), 0.1);
  EXPECT_EQ(pointReal(observed, "K"), 2.5);
}

// A mapped pumping rate makes an untyped point a well where the coverage has wells; a typed point,
// a zero rate, or a coverage without wells keeps the type.
TEST_F(AttributeMapping, APumpingRateMakesAnUntypedPointAWell) {
  atts->GetTable(FK_POINT)->AddColumn(EAttColumn({"Flow rate", ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}));
  struct Case {
    bool wells;
    giVariant type;
    double rate;
    const char* expected;
  };
  for (const Case& c : {Case{true, text("none"), -100.0, "well"}, Case{true, text("RIV"), -100.0, "river"},
                        Case{true, text("none"), 0.0, "NONE"}, Case{false, text("none"), -100.0, "NONE"}}) {
    // The types are set afresh for each case, so the last one really runs without Wells although
    // the cases before it had them.
    atts->SetBcTypes(c.wells ? std::set<std::string>{"Wells"} : std::set<std::string>{});
    // Each case gets its own point, so a type stored by an earlier case cannot make this one look
    // typed.
    fpointrec* point = b->Point('p', 0, 0);
    mapping.values = {{c.type, real(c.rate)}};
    mapping.SetPointMapping(pointMapping({point}, {"Type", "Flow rate"}));
    EXPECT_TRUE(mapping.MapPointAttributes());
    EXPECT_EQ(pointText(point, "Type"), c.expected) << c.rate << " " << c.wells;
    // The rate is stored whether or not it changed the type: -100 stays in the column even for the
    // river and for the coverage without wells.
    EXPECT_EQ(pointReal(point, "Flow rate"), c.rate);
  }
}

TEST_F(AttributeMapping, ElevationSetsAPointsZAndItsColumnButOnlyTheZOfAnArc) {
  fpointrec* point = b->Point('p', 0, 0);
  mapping.values = {{real(12.0)}};
  mapping.SetPointMapping(pointMapping({point}, {"Elevation"}));
  mapping.MapPointAttributes();
  EXPECT_EQ(point->z, 12.0);
  EXPECT_EQ(pointReal(point, "Elevation"), 12.0);

  // Two vertices lie between the nodes, so the checks below cover both ends and the whole vertex
  // list, not only the nodes.
  farcrec* arc = b->Arc(b->Node(0, 0), b->Node(3, 0), {{1, 0}, {2, 0}});
  GISFeatureMapping arcs;
  arcs.objects = {arc};
  // The entry is filled by hand because pointMapping takes points only. One object needs one first
  // name and one source, and the single field then goes to the single target.
  arcs.firstName = {1};
  arcs.sources = {{}};
  arcs.targetNames = {"Elevation"};
  mapping.values = {{real(7.5)}};
  mapping.SetArcMapping(arcs);
  mapping.MapArcAttributes();
  EXPECT_EQ(arc->startNode->z, 7.5);
  EXPECT_EQ(arc->endNode->z, 7.5);
  for (const fvertexlink* v = arc->vertices; v; v = v->next) EXPECT_EQ(v->vertex->z, 7.5);
  // Reading back 0.0 instead of this -1.0 shows that the lookup found the arc's column and that
  // 7.5 never reached it.
  double column = -1.0;
  atts->GetDoubleValue(FK_ARC, arc->id, "Elevation", column);
  EXPECT_EQ(column, 0.0);  // no column written
}

TEST_F(AttributeMapping, EveryPointOfAMultipointTakesTheRecordsValues) {
  const auto multipoint = makeShape<ArcPoint>({{0, 0}, {1, 1}, {2, 2}});
  const auto single = makeShape<ArcPoint>({{5, 5}});
  fpointrec* first = b->Point('p', 0, 0);
  fpointrec* lone = b->Point('p', 5, 5);
  // The extras hold all three places of the multipoint, its first one included, so (0, 0) has two
  // point objects and both must get the value.
  std::vector<fpointrec*> extras{b->Point('p', 0, 0), b->Point('p', 1, 1), b->Point('p', 2, 2)};
  GISFeatureMapping m = pointMapping({first, lone}, {"K"});
  // The extras are a flat list that does not say which record each belongs to. The source shapes
  // supply the point counts: three for record 0, one for record 1.
  m.sources = {{multipoint.get(), -1}, {single.get(), -1}};
  m.multipointObjects = extras;
  mapping.values = {{real(3.0)}, {real(9.0)}};
  mapping.SetPointMapping(m);
  mapping.MapPointAttributes();
  EXPECT_EQ(pointReal(first, "K"), 3.0);
  for (const fpointrec* extra : extras) EXPECT_EQ(pointReal(extra, "K"), 3.0);
  // Record 1 keeps its own 9.0, so the extras have not shifted the pairing of later points with
  // their records.
  EXPECT_EQ(pointReal(lone, "K"), 9.0);
}

TEST_F(AttributeMapping, EntriesWithoutObjectsOrTargetsAreSkipped) {
  fpointrec* point = b->Point('p', 0, 0);
  // A null object, a record past the values, and more fields than target names.
  GISFeatureMapping m = pointMapping({nullptr, point}, {"K"});
  m.firstName = {1, 1};
  // The 1.0 belongs to the null object and goes nowhere. The 4.0 reaches K, and the 5.0 has no
  // second target name to go to.
  mapping.values = {{real(1.0)}, {real(4.0), real(5.0)}};
  mapping.SetPointMapping(m);
  EXPECT_TRUE(mapping.MapPointAttributes());
  EXPECT_EQ(pointReal(point, "K"), 4.0);
}

TEST_F(AttributeMapping, OnlyTheFirstPolygonIsRememberedUntilReset) {
  fpolyrec* first = CoverageBuilder::Box(coverage(), 0, 0, 1, 1);
  fpolyrec* second = CoverageBuilder::Box(coverage(), 2, 0, 3, 1);
  GISFeatureMapping m;
  m.objects = {first, second};
  m.firstName = {1};
  m.sources = {{}};
  // Polygons need this list because one record may give several of them. Here both objects point
  // to record 0, so there are two objects but one first name, one source and one row of values.
  m.polygonRecord = {0, 0};
  m.targetNames = {"Name"};
  mapping.values = {{text("lake")}};
  mapping.SetPolygonMapping(m);
  mapping.MapPolygonAttributes();
  EXPECT_EQ(mapping.GetFirstPolygon(), first);
  std::string name;
  atts->GetStringValue(FK_POLYGON, second->id, "Name", name);
  // The second polygon gets the record's name as well; being first matters only to the remembered
  // pointer.
  EXPECT_EQ(name, "lake");
  mapping.ResetFirstPolygon();
  EXPECT_EQ(mapping.GetFirstPolygon(), nullptr);
}

}  // namespace
