// GIS field values as integer, real and text; the feature-type names of shapefile texts; and the
// chaining of polyline parts into one run of points.
#include <gtest/gtest.h>

#include "gis/mapping/FeatureTypeNames.h"
#include "gis/mapping/PartChaining.h"
#include "gis/mapping/VariantValues.h"
#include "gis/shapefile/DbaseFormat.h"

namespace {

giVariant real(double v) { return {giVariant::Real, "", v, 0}; }
giVariant single(float v) { return {giVariant::Single, "", double(v), 0}; }
giVariant text(const char* t) { return {giVariant::Text, t, 0.0, 0}; }
giVariant integer(int v) { return {giVariant::Integer, "", double(v), v}; }
giVariant null() { return {giVariant::Null, "", 0.0, 0}; }

TEST(GisVariantValues, ConvertToEachColumnType) {
  struct Case {
    const char* name;
    giVariant value;
    int asInt;
    double asDouble;
    const char* asText;
  };
  const Case cases[] = {
      {"single 0.1 arrives as 0.1", single(0.1f), 0, 0.1, "0.1"},
      {"real rounds halves to even", real(2.5), 2, 2.5, "2.5"},
      {"integer", integer(-7), -7, -7.0, "-7"},
      {"numeric text", text(" 12.75 "), 13, 12.75, " 12.75 "},
      {"text that is no number", text("abc"), 0, 0.0, "abc"},
      {"real beyond the integer range", real(1e12), 0, 1e12, "1000000000000"},
      {"null", null(), 0, 0.0, ""},
      {"date", {giVariant::Date, "", giAutomationDate(2000, 1, 2), 0}, 36527, 36527.0, "1/2/2000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(giVariantToInt(c.value), c.asInt);
    EXPECT_EQ(giVariantToDouble(c.value), c.asDouble);
    EXPECT_EQ(giVariantToString(c.value), c.asText);
  }
}

TEST(GisFeatureTypeNames, AcceptedTextsInAnyCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"RIV", "river"},          {"River", "river"},      {"SHEAD", "spec. head"}, {"spec. head", "spec. head"},
      {"genhead", "gen. head"},  {"Sconc", "spec. conc."}, {"drn", "drain"},       {"STRM", "stream"},
      {"hfb", "barrier"},        {"wells", "well"},       {"Obs", "obs. pt"},      {"OBS. PT.", "obs. pt"},
      {"obs. pt", "NONE"},       {"", "NONE"},            {"lake", "NONE"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(giMapFeatureTypeName(in), out) << in;
}

giPointList line(std::initializer_list<std::pair<double, double>> xy) {
  giPointList points;
  for (const auto& [x, y] : xy) points.push_back({x, y, 0.0});
  return points;
}

std::vector<std::pair<double, double>> plan(const giPointList& points) {
  std::vector<std::pair<double, double>> xy;
  for (const Point3d& p : points) xy.emplace_back(p.x, p.y);
  return xy;
}

using XY = std::vector<std::pair<double, double>>;

TEST(GisPartChaining, PartsJoinedFromTheFirstFreeEnd) {
  // Part 1 runs backwards from (2,0) to (1,0); part 2 leads into it, part 3 leaves it: 2-1-3.
  const giPointList points = line({{2, 0}, {1, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}});
  EXPECT_EQ(plan(ChainPolylineParts(points, {0, 2, 4}, 1e-4)), (XY{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

TEST(GisPartChaining, UnreachablePartsAndClosedRings) {
  // A third part far from the others is left out.
  EXPECT_EQ(plan(ChainPolylineParts(line({{0, 0}, {1, 0}, {1, 0}, {2, 0}, {9, 9}, {9, 8}}), {0, 2, 4}, 1e-4)),
            (XY{{0, 0}, {1, 0}, {2, 0}}));
  // Two parts that close a ring have no free end.
  EXPECT_TRUE(ChainPolylineParts(line({{0, 0}, {1, 0}, {1, 0}, {0, 0}}), {0, 2}, 1e-4).empty());
}

TEST(GisPartChaining, PartStartsFromFilesNeverReadPastThePoints) {
  const giPointList points = line({{0, 0}, {1, 0}, {2, 0}});
  // Starts beyond the points, negative or falling back are ignored; an empty part is dropped.
  const std::vector<giPointList> parts = SplitPolylineParts(points, {0, 1, 1, 7, -3, 0});
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(plan(parts[0]), (XY{{0, 0}}));
  EXPECT_EQ(plan(parts[1]), (XY{{1, 0}, {2, 0}}));
  EXPECT_TRUE(SplitPolylineParts({}, {0, 5}).empty());
}

}  // namespace
