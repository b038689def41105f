// Cross-section groups and geometric paths, checked through the HDF5 API as well as the readers.
#include "ZopaFixture.h"

#include "zopa/ZQChecked.h"
#include "zopa/ZopaAttributes.h"
#include "zopa/ZopaGeomPaths.h"
#include "zopa/ZopaGroupSearch.h"
#include "zopa/ZopaResult.h"
#include "zopa/ZopaState.h"
#include "zopa/ZopaXsecs.h"

#include <cstring>

namespace {

using XsecTest = ZopaTest;

// Reads back cross-section groups and geometric paths after writing them, with groupType and
// errorMessages as helpers. Setting the counts creates the numbered groups that later array writes
// go into, so that step comes first. Path steps share one "Locations" array of times, paths and
// coordinates, which widens when a step brings more paths. groupType returns an empty text for a
// group that is missing or has no type, so a table can test absence the same way as a type.
std::string groupType(hid_t loc, const std::string& path) {
  const hid_t group = H5Gopen2(loc, path.c_str(), H5P_DEFAULT);
  std::string type;
  if (group >= 0) xfiReadStringAttribute(group, "Grouptype", &type);
  if (group >= 0) H5Gclose(group);
  return type;
}

// Asks for the number of messages first, then provides one full-size buffer for each, because the
// library fills memory that the caller owns. The returned strings are copied from the buffers up
// to their terminators before the buffers go away. No messages give an empty list.
std::vector<std::string> errorMessages() {
  int n = 0;
  xfGetNumErrorMessages(&n);
  std::vector<std::vector<char>> buffers(n, std::vector<char>(XF_ERROR_MESSAGE_SIZE));
  std::vector<char*> pointers;
  for (auto& b : buffers) pointers.push_back(b.data());
  xfGetErrorMessages(n, pointers.data());
  return {pointers.begin(), pointers.end()};
}

TEST_F(XsecTest, CountsMakeTheNumberedGroupsAndArraysLiveWhereTheFormatSays) {
  const hid_t file = newFile();
  hid_t xsec = -1;
  ASSERT_GT(zqCreateXsecGroup(file, "Sections", &xsec), 0);
  const int three = 3;
  // Sections are numbered from 0, so a count of three makes groups 0 to 2 and no group 3.
  ASSERT_GE(xfSetXsecCount(xsec, &three, -1), 0);
  const int two = 2;
  ASSERT_GE(xfSetLinePropertyCount(xsec, &two, -1), 0);
  const struct {
    std::string path;
    const char* type;
  } groups[] = {{"XSECS", "XSECSGroup"},
                {"Profiles", "ProfilesGroup"},
                {"CrossSectionGeometry/CrossSectionGeometry0", "GeomGroup"},
                {"CrossSectionGeometry/CrossSectionGeometry2", "GeomGroup"},
                {"LineProperties/LineProperties2", "LineGroup"},
                {"PointProperties/PointProperties2", "PointGroup"},
                {"LineProperties/Material Enums1", "LineGroup"}};
  for (const auto& g : groups) EXPECT_EQ(groupType(xsec, g.path), g.type) << g.path;
  EXPECT_EQ(groupType(xsec, "CrossSectionGeometry/CrossSectionGeometry3"), "");

  const int links[2] = {4, 7};
  ASSERT_GE(xfWriteXsecInts(xsec, XfXsecArray::CsDbLink, 0, 2, links, -1), 0);
  const double x[3] = {1, 2, 3};
  // The index picks the numbered group for arrays kept for each section; "CSDBlink" above lies
  // once in "XSECS" for all sections.
  ASSERT_GE(xfWriteXsecDoubles(xsec, XfXsecArray::GeometryX, 2, 3, x, -1), 0);
  // A write does not create a missing section's group, so the count has to be set beforehand.
  EXPECT_LT(xfWriteXsecDoubles(xsec, XfXsecArray::GeometryX, 5, 3, x, -1), 0);  // no section 5
  EXPECT_EQ(xfWriteXsecInts(xsec, XfXsecArray::Station, 0, 2, links, -1), XF_FAILURE);  // stations are doubles
  // "well" and four zeros fill the first 8 bytes; "pumping" and the literal's own terminator fill
  // the other 8.
  const char descriptions[16] = "well\0\0\0\0pumping";  // two slots of 7 + 1
  ASSERT_GE(xfWriteXsecStrings(xsec, XfXsecArray::PointPropDesc, 0, 2, 7, descriptions), 0);
  EXPECT_EQ(storedLayout(xsec, "CrossSectionGeometry/CrossSectionGeometry2/Geometry X").dims, Dims{3});
  EXPECT_EQ(storedLayout(xsec, "XSECS/CSDBlink").dims, Dims{2});

  std::vector<int> ints;
  ASSERT_GE(xfReadXsecInts(xsec, XfXsecArray::CsDbLink, 0, &ints), 0);
  EXPECT_EQ(ints, (std::vector<int>{4, 7}));
  std::vector<double> doubles;
  ASSERT_GE(xfReadXsecDoubles(xsec, XfXsecArray::GeometryX, 2, &doubles), 0);
  EXPECT_EQ(doubles[2], 3.0);
  int count = -5;
  int size = -5;
  ASSERT_GE(xfGetXsecStringsInfo(xsec, XfXsecArray::PointPropDesc, 0, &count, &size), 0);
  EXPECT_EQ(count, 2);
  // The length was passed as 7 without the terminator, but the stored size includes it.
  EXPECT_EQ(size, 8);
  std::vector<char> buffer{'x'};
  // The odd starting values show that an array that was not written is no failure and leaves the
  // outputs as they were. A missing group, as for index 9 below, is a failure.
  count = size = -5;
  EXPECT_GE(xfReadXsecStrings(xsec, XfXsecArray::Note, 0, &count, &size, &buffer), 0);  // no notes
  EXPECT_EQ(count, -5);
  EXPECT_EQ(buffer, std::vector<char>{'x'});
  EXPECT_LT(xfReadXsecInts(xsec, XfXsecArray::LinePropType, 9, &ints), 0);  // group missing
  int sections = 0;
  xfGetXsecCount(xsec, &sections);
  EXPECT_EQ(sections, 3);
  H5Gclose(xsec);

  std::vector<std::string> paths;
  xfGetXsecGroupPaths(file, 1, 64, &paths);
  EXPECT_EQ(paths, std::vector<std::string>{"Sections"});
}

using PathsTest = ZopaTest;

TEST_F(PathsTest, PathsGrowNeverShrinkAndEarlierStepsReadTheNullValue) {
  const hid_t file = newFile();
  hid_t group = -1;
  ASSERT_GE(xfCreateGeometricPathGroup(file, "Particles", "guid", 2, &group, -1.0), 0);
  // Each path takes three numbers, x, y and z, so this holds path 1 at (1, 10, 100) and path 2 at
  // (2, 20, 200).
  const std::vector<double> two{1, 10, 100, 2, 20, 200};
  ASSERT_GE(xfWriteParticleTimestep(group, 3, 0.0, 2, two.data()), 0);
  const std::vector<double> twoLater{-2, 10, 100, 2, 20, 200};
  ASSERT_GE(xfWriteParticleTimestep(group, 3, 1.0, 2, twoLater.data()), 0);
  std::vector<double> five(15, 4.0);
  ASSERT_GE(xfWriteParticleTimestep(group, 3, 2.0, 5, five.data()), 0);
  const StoredLayout layout = storedLayout(group, "Locations");
  // The largest step sets the number of paths for all three times: 3 times, 5 paths, 3
  // coordinates.
  EXPECT_EQ(layout.dims, (Dims{3, 5, 3}));
  EXPECT_EQ(layout.chunks, (Dims{1, 20, 3}));
  EXPECT_EQ(layout.deflate, 2);

  double at[15];
  ASSERT_GE(xfReadPathLocationsAtTime(group, 1, 1, 5, at), 0);
  // Path p starts at position 3 * (p - 1), so 3 is the x of path 2.
  EXPECT_EQ(at[3], 2.0);
  EXPECT_EQ(at[6], -1.0);  // path 3 of the first step: the null value
  double mins[3], maxs[3];
  xfiReadDoubleAttribute(group, "GeompathMins", 3, mins);
  xfiReadDoubleAttribute(group, "GeompathMaxs", 3, maxs);
  // The range covers all steps: the lowest x, -2, comes from the second and the highest, 4, from
  // the third.
  EXPECT_EQ(mins[0], -2.0);
  EXPECT_EQ(maxs[0], 4.0);

  // The list is compared whole, so messages from earlier calls must be cleared first.
  xfiClearErrorMessages();
  EXPECT_EQ(xfWriteParticleTimestep(group, 3, 3.0, 4, five.data()), -1);
  EXPECT_EQ(errorMessages(), std::vector<std::string>{"Error-Can't reduce the number of Geometric Paths"});
  xfiClearErrorMessages();
  EXPECT_EQ(xfWriteParticleTimestep(group, 3, 3.0, 0, five.data()), -1);
  EXPECT_EQ(errorMessages(), std::vector<std::string>{"Error-Trying to save a timestep with 0 Geometric Paths"});
  int times = 0;
  xfGetNumberOfPathTimes(group, &times);
  // Neither refused step added a time.
  EXPECT_EQ(times, 3);

  // Paths 3 and 1 over two times: time by time, paths in increasing order.
  const int which[2] = {3, 1};
  // Two times, two paths and three coordinates need 12 numbers, and each time takes 6 of them.
  double both[12];
  ASSERT_GE(xfReadPathLocationsForParticles(group, 2, which, 2, 2, both), 0);
  EXPECT_EQ(both[0], -2.0);  // time 2, path 1
  EXPECT_EQ(both[3], -1.0);  // time 2, path 3
  EXPECT_EQ(both[6], 4.0);   // time 3, path 1
  double one[6];
  ASSERT_GE(xfReadPathLocationsForParticle(group, 2, 1, 2, one), 0);
  // Path 2 at time 1 has the y value 20, the second of its three coordinates.
  EXPECT_EQ(one[1], 20.0);
  H5Gclose(group);
}

TEST_F(PathsTest, AStepThatFailsPartWayLeavesNoTrace) {
  const hid_t file = newFile();
  hid_t group = -1;
  xfCreateGeometricPathGroup(file, "Particles", "guid", -1, &group, 0.0);
  const std::vector<double> first{1, 1, 1, 2, 2, 2};
  ASSERT_GE(xfWriteParticleTimestep(group, 3, 0.0, 2, first.data()), 0);
  // A "Locations" that cannot grow makes the next step fail after "Times" has taken its entry.
  H5Ldelete(group, "Locations", H5P_DEFAULT);
  const hsize_t dims[3] = {1, 2, 3};
  // Giving the current extents as the maximum is what keeps this dataset from growing.
  const hid_t space = H5Screate_simple(3, dims, dims);
  H5Dclose(H5Dcreate2(group, "Locations", H5T_IEEE_F64LE, space, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
  H5Sclose(space);
  // A 50 in the stored maximum would show that the failed step had still reached the range.
  const std::vector<double> second(6, 50.0);
  EXPECT_LT(xfWriteParticleTimestep(group, 3, 1.0, 2, second.data()), 0);
  // The entry that "Times" had already taken must be withdrawn, or it would count one step more
  // than "Locations" holds.
  EXPECT_EQ(storedLayout(group, "Times").dims, Dims{1});
  EXPECT_EQ(storedLayout(group, "Locations").dims, (Dims{1, 2, 3}));
  double maxs[3];
  xfiReadDoubleAttribute(group, "GeompathMaxs", 3, maxs);
  EXPECT_EQ(maxs[0], 2.0);
  H5Gclose(group);
}

}  // namespace
