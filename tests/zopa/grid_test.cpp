// Grid groups, coordinate-system groups and the checked mesh and grid wrappers.
#include "ZopaFixture.h"

#include "zopa/ZQCheckedGrids.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaAttributes.h"
#include "zopa/ZopaCoordinates.h"
#include "zopa/ZopaGrid.h"
#include "zopa/ZopaResult.h"

namespace {

class GridTest : public ZopaTest {
protected:
  // Creates a new file for the grid, so tests that need several grids call xfCreateGridGroup on
  // one file instead. The caller closes the returned group.
  hid_t newGrid(const char* path = "Grids/Grid") {
    hid_t grid = -1;
    xfCreateGridGroup(newFile(), path, &grid);
    return grid;
  }
};

TEST_F(GridTest, OutOfRangeValuesAreRefusedBeforeWriting) {
  const hid_t grid = newGrid();
  ASSERT_GT(grid, 0);
  // The setters share one signature, so a function pointer lets each row name its own. Most rows
  // sit right beside a valid value: grid type 4 is refused while 3 is accepted below.
  const struct {
    const char* attribute;
    int (*set)(hid_t, int);
    int value;
    int expected;
  } cases[] = {
      {"Gridtype", xfSetGridType, 4, XF_GRID_RANGE},        {"Gridtype", xfSetGridType, -1, XF_GRID_RANGE},
      {"Numdimensions", xfSetNumberOfDimensions, 1, XF_GRID_DIMENSIONS},
      {"Numdimensions", xfSetNumberOfDimensions, 4, XF_GRID_DIMENSIONS},
      {"Extrudetype", xfSetExtrusionType, 4, XF_GRID_RANGE}, {"Orientation", xfSetOrientation, 2, XF_GRID_RANGE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.set(grid, c.value), c.expected) << c.attribute << " " << c.value;
    // Starts as true so that the check passes only if the query really writes false. The missing
    // attribute proves that the range is tested before anything is stored.
    bool exists = true;
    xfiAttributeExists(grid, c.attribute, &exists);
    EXPECT_FALSE(exists) << c.attribute;
  }
  ASSERT_GE(xfSetGridType(grid, 3), 0);
  int type = 0;
  ASSERT_GE(xfGetGridType(grid, &type), 0);
  EXPECT_EQ(type, 3);
  H5Gclose(grid);
}

// Integer attributes can be set again and keep the last value, while a second write of a double
// attribute fails and leaves the first value in place.
TEST_F(GridTest, IntAttributesAreOverwrittenDoublesAreWrittenOnce) {
  const hid_t grid = newGrid();
  ASSERT_GE(xfSetNumI(grid, 3), 0);
  ASSERT_GE(xfSetNumI(grid, 5), 0);
  int numI = 0;
  xfGetNumI(grid, &numI);
  EXPECT_EQ(numI, 5);
  bool exists = true;
  xfOriginExists(grid, &exists);
  EXPECT_FALSE(exists);
  ASSERT_GE(xfSetOrigin(grid, 1, 2, 3), 0);
  EXPECT_LT(xfSetOrigin(grid, 4, 5, 6), 0);
  double x = 0, y = 0, z = 0;
  ASSERT_GE(xfGetOrigin(grid, &x, &y, &z), 0);
  // The refused second call must not have changed the origin, so z is still 3 and not 6.
  EXPECT_EQ(z, 3.0);
  xfOriginExists(grid, &exists);
  EXPECT_TRUE(exists);
  EXPECT_EQ(storedLayout(grid, "CoordsI").dims, Dims{});  // nothing yet

  const double coords[4] = {0, 10, 25, 45};
  ASSERT_GE(xfSetCoordsI(grid, 4, coords), 0);
  const StoredLayout layout = storedLayout(grid, "CoordsI");
  EXPECT_EQ(layout.dims, Dims{4});
  // Equal current and maximum sizes mean that the coordinates cannot be extended later, which is
  // why the dataset needs no chunks.
  EXPECT_EQ(layout.maxDims, Dims{4});
  EXPECT_TRUE(layout.chunks.empty());
  double read[4];
  // The count must equal the stored length exactly; asking for 3 of 4 values is an error, not a
  // partial read.
  EXPECT_EQ(xfGetCoordsI(grid, 3, read), XF_BAD_DATASET);
  ASSERT_GE(xfGetCoordsI(grid, 4, read), 0);
  EXPECT_EQ(read[3], 45.0);

  // K coordinates exist only in three dimensions, so the dimension count has to be set first.
  // Being an integer attribute, it can be changed from 2 to 3 within the test.
  xfSetNumberOfDimensions(grid, 2);
  EXPECT_EQ(xfSetCoordsK(grid, 4, coords), XF_GRID_DIMENSIONS);
  xfSetNumberOfDimensions(grid, 3);
  EXPECT_GE(xfSetCoordsK(grid, 4, coords), 0);
  H5Gclose(grid);
}

TEST_F(GridTest, ExtrusionCountMustFitTypeAndGrid) {
  const hid_t file = newFile();
  // With 3 by 4 cells and 2 layers, type 2 needs one value per corner, (3 + 1) * (4 + 1) * 2 = 40,
  // type 3 one per cell, 3 * 4 * 2 = 24, and type 0 one per layer, 2. Type 1 is refused with its
  // own code, whatever the count.
  const struct {
    int type;
    int n;
    int expected;  // 0: accepted
  } cases[] = {{2, 40, 0}, {2, 24, XF_EXTRUSION_COUNT}, {3, 24, 0}, {3, 40, XF_EXTRUSION_COUNT},
               {0, 2, 0},  {0, 24, XF_EXTRUSION_COUNT}, {1, 2, XF_EXTRUSION_TYPE}};
  int index = 0;
  for (const auto& c : cases) {
    const std::string name = "Grid" + std::to_string(index++);
    hid_t grid = -1;
    xfCreateGridGroup(file, name.c_str(), &grid);
    // The cell counts and the extrusion type must be in place before xfSetExtrusion, which checks
    // the number of values against them.
    xfSetNumI(grid, 3);
    xfSetNumJ(grid, 4);
    xfSetExtrusionType(grid, c.type);
    const std::vector<double> values(c.n, 1.5);
    const int status = xfSetExtrusion(grid, 2, c.n, values.data());
    int layers = 0;
    if (c.expected == 0) {
      EXPECT_GE(status, 0) << name;
      xfGetExtrusionLayerCount(grid, &layers);
      EXPECT_EQ(layers, 2) << name;
      EXPECT_EQ(storedLayout(grid, "Extrudevals").dims, Dims{static_cast<hsize_t>(c.n)}) << name;
    } else {
      EXPECT_EQ(status, c.expected) << name;
      EXPECT_LT(xfGetExtrusionLayerCount(grid, &layers), 0) << name;  // nothing was written
    }
    H5Gclose(grid);
  }
}

TEST_F(GridTest, CoordinateGroupKeepsBothLatitudeForms) {
  const hid_t file = newFile();
  hid_t group = -1;
  ASSERT_GT(xfCreateCoordinateGroup(file, &group), 0);
  std::string type;
  xfiReadStringAttribute(group, "Grouptype", &type);
  EXPECT_EQ(type, "Coordinates");
  ASSERT_GE(xfSetLatitude(group, 45.5), 0);
  ASSERT_GE(xfSetUtmZone(group, 17), 0);
  ASSERT_GE(xfSetUtmZone(group, 18), 0);
  H5Gclose(group);

  // Reopening the group by its type shows that the attributes are found again without the handle
  // that created them.
  ASSERT_GT(xfOpenCoordinateGroup(file, &group), 0);
  double latitude = 0;
  int asInt = 0;
  EXPECT_GE(xfGetLatitude(group, &latitude), 0);
  EXPECT_EQ(latitude, 45.5);
  // The latitude was written as a double, so the integer getter reports the wrong class instead of
  // cutting 45.5 to 45.
  EXPECT_EQ(xfGetLatitudeInt(group, &asInt), XF_BAD_CLASS);
  int zone = 0;
  xfGetUtmZone(group, &zone);
  EXPECT_EQ(zone, 18);
  EXPECT_GE(xfSetMajorR(group, 1.0), 0);
  EXPECT_LT(xfSetMajorR(group, 2.0), 0);  // double attributes are created once
  H5Gclose(group);
}

// The zq wrappers hand back the result of a call that succeeds and turn a failure into
// ZQFileError, so their callers need not test each status.
TEST_F(GridTest, CheckedWrappersPassResultsAndThrowOnFailure) {
  const hid_t file = newFile();
  hid_t mesh = -1;
  const hid_t created = zqCreateMeshGroup(file, "Mesh", &mesh);
  EXPECT_EQ(created, mesh);
  zqSetElementCount(mesh, 3);
  // A single stored type stands for all elements. The reader below spreads it over the three
  // requested entries.
  zqWriteElementTypeSingle(mesh, 9);
  bool uniform = false;
  zqElementTypesAreUniform(mesh, &uniform);
  EXPECT_TRUE(uniform);
  int types[3] = {0, 0, 0};
  zqReadElementTypes(mesh, 3, types);
  EXPECT_EQ(types[2], 9);
  // Two types do not match the element count of 3 set above.
  EXPECT_THROW(zqWriteElementTypes(mesh, 2, types, -1), ZQFileError);

  hid_t grid = -1;
  zqCreateGridGroup(file, "Grid", &grid);
  EXPECT_THROW(zqSetOrientation(grid, 5), ZQFileError);
  EXPECT_GE(zqSetOrientation(grid, 1), 0);
  bool exists = true;
  // A missing attribute is a normal answer for the query, which returns 1 and sets false, but an
  // error for the getter below.
  EXPECT_EQ(zqBearingExists(grid, &exists), 1);
  EXPECT_FALSE(exists);
  double bearing = 0;
  EXPECT_THROW(zqGetBearing(grid, &bearing), ZQFileError);
  H5Gclose(grid);
  H5Gclose(mesh);
}

}  // namespace
