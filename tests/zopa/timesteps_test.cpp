// Dataset groups and their time steps, checked through the HDF5 API as well as the readers.
#include "ZopaFixture.h"

#include "zopa/ZopaArrays.h"
#include "zopa/ZopaAttributes.h"
#include "zopa/ZopaDatasetReaders.h"
#include "zopa/ZopaDatasets.h"
#include "zopa/ZopaGrid.h"
#include "zopa/ZopaGroups.h"
#include "zopa/ZopaMesh.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaResult.h"
#include "zopa/ZopaStringArrays.h"
#include "zopa/ZopaTimesteps.h"

#include <numeric>

namespace {

// Writes time steps into scalar and vector dataset groups and checks the stored extents, ranges
// and values. A step adds a row to "Values" and an entry to each of "Times", "Mins" and "Maxs", so
// these four must keep equal step counts, also after a refused step. The tests reach them both
// through the library's readers and through storedLayout. Readers differ in whether they count
// steps and values from 0 or from 1, which the expected numbers here pin down.
class TimestepsTest : public ZopaTest {
protected:
  // Leaves a new file with the container "Datasets" and a scalar dataset "Head" in it, and returns
  // the dataset's group, which the caller must close. The container's id can be closed at once
  // because HDF5 keeps an opened child group usable without it. The file stays reachable through
  // file_.
  hid_t scalarDataset(int compression = -1) {
    const hid_t file = newFile();
    hid_t container = -1;
    xfCreateMultiDatasetsGroup(file, "Datasets", "0f8fad5b-d9cb-469f-a165-70867728950e", &container);
    hid_t group = -1;
    xfCreateScalarDataset(container, "Head", "m", "d", compression, &group);
    H5Gclose(container);
    return group;
  }
  // Values rise by one from start, so ramp(100, 2) runs from 2 to 101 and each position can be
  // told from its value.
  static std::vector<float> ramp(int n, float start) {
    std::vector<float> values(n);
    std::iota(values.begin(), values.end(), start);
    return values;
  }
};

TEST_F(TimestepsTest, ThreeStepsGiveMatchingExtentsAndAMisfitIsRefusedWhole) {
  const hid_t group = scalarDataset(4);
  for (int step = 0; step < 3; ++step) {
    const std::vector<float> values = ramp(100, static_cast<float>(step));
    ASSERT_GE(xfWriteScalarTimestep(group, 0.5 * step, 100, values.data()), 0);
  }
  EXPECT_EQ(storedLayout(group, "Times").dims, Dims{3});
  // One row for each step and one column for each value.
  EXPECT_EQ(storedLayout(group, "Values").dims, (Dims{3, 100}));
  EXPECT_EQ(storedLayout(group, "Mins").dims, Dims{3});
  EXPECT_EQ(storedLayout(group, "Maxs").dims, Dims{3});

  // The first step fixed the width at 100, so a step of 99 values does not fit.
  const std::vector<float> short99 = ramp(99, 0);
  EXPECT_EQ(xfWriteScalarTimestep(group, 9.0, 99, short99.data()), XF_BAD_DATASET);
  // A refused step leaves no trace: "Times" does not run ahead of "Values".
  for (const char* name : {"Times", "Mins", "Maxs"}) EXPECT_EQ(storedLayout(group, name).dims, Dims{3}) << name;
  EXPECT_EQ(storedLayout(group, "Values").dims, (Dims{3, 100}));

  float mins[3];
  float maxs[3];
  double times[3];
  ASSERT_GE(xfGetDatasetMins(group, 3, mins), 0);
  ASSERT_GE(xfGetDatasetMaxs(group, 3, maxs), 0);
  ASSERT_GE(xfGetDatasetTimes(group, 3, times), 0);
  // Step s runs from s to s + 99, so the last of the three has the range 2 to 101.
  EXPECT_EQ(mins[2], 2.0f);
  EXPECT_EQ(maxs[2], 101.0f);
  EXPECT_EQ(times[1], 0.5);
  float series[3];
  // Value and step both count from 1 here, so this reads the first value of each row, which equals
  // the step's start: 0, 1, 2.
  ASSERT_GE(xfReadScalarValuesAtIndex(group, 1, 1, 3, series), 0);  // value 1 of steps 1 to 3
  EXPECT_EQ(series[0], 0.0f);
  EXPECT_EQ(series[2], 2.0f);
  H5Gclose(group);
}

TEST_F(TimestepsTest, StoredLayoutMatchesTheFormat) {
  const hid_t group = scalarDataset(5);
  const std::vector<float> values = ramp(20, 1);
  xfWriteScalarTimestep(group, 1.0, 20, values.data());
  // The first flag is 1 and the language sets the other 19 to 0.
  const unsigned char flags[20] = {1};
  xfWriteActivityTimestep(group, 20, flags);

  std::string text;
  xfiReadStringAttribute(group, "Grouptype", &text);
  EXPECT_EQ(text, "DATASET SCALAR");
  xfiReadStringAttribute(group, "TimeUnits", &text);
  EXPECT_EQ(text, "d");
  int compression = 0;
  xfiReadIntAttribute(group, "DatasetCompression", 1, &compression);
  EXPECT_EQ(compression, 5);

  const StoredLayout times = storedLayout(group, "Times");
  // "Times" can grow without limit, as one entry is added for each step.
  EXPECT_EQ(times.maxDims, Dims{H5S_UNLIMITED});
  EXPECT_EQ(times.chunks, Dims{10});
  EXPECT_EQ(times.deflate, 5);
  const StoredLayout stored = storedLayout(group, "Values");
  // The number of steps is open, but the width is fixed at the 20 values of the first step.
  EXPECT_EQ(stored.maxDims, (Dims{H5S_UNLIMITED, 20}));
  // A chunk holds one whole step, so reading a step touches a single chunk.
  EXPECT_EQ(stored.chunks, (Dims{1, 20}));
  EXPECT_EQ(storedLayout(group, "Active").dims, (Dims{1, 20}));
  H5Gclose(group);

  std::string guid;
  // scalarDataset closed its id of the container, so it is opened again by name.
  const hid_t container = H5Gopen2(file_, "Datasets", H5P_DEFAULT);
  EXPECT_GE(xfReadGuid(container, &guid), 0);
  EXPECT_EQ(guid, "0f8fad5b-d9cb-469f-a165-70867728950e");
  H5Gclose(container);
}

TEST_F(TimestepsTest, NullValuesStayOutOfTheRange) {
  const hid_t group = scalarDataset();
  hid_t properties = -1;
  zqOpenPropertyGroup(group, &properties);
  const float nullValue = -999.0f;
  // The null value must be stored before the step is written, because the step's range goes into
  // "Mins" and "Maxs" during that write.
  xfWriteFloatArray(properties, "nullvalue", 1, &nullValue, -1);
  H5Gclose(properties);
  const float mixed[3] = {2.0f, -999.0f, -1.0f};
  const float allNull[2] = {-999.0f, -999.0f};
  xfWriteScalarTimestep(group, 0.0, 3, mixed);
  xfWriteScalarTimestep(group, 1.0, 2, allNull);  // rejected: width differs
  float mins[1];
  float maxs[1];
  xfGetDatasetMins(group, 1, mins);
  xfGetDatasetMaxs(group, 1, maxs);
  // Counted as a value, -999 would have been the minimum; left out, the range is -1 to 2.
  EXPECT_EQ(mins[0], -1.0f);
  EXPECT_EQ(maxs[0], 2.0f);
  H5Gclose(group);
}

TEST_F(TimestepsTest, VectorRangeIsOfMagnitudes) {
  const hid_t file = newFile();
  hid_t group = -1;
  xfCreateVectorDataset(file, "Velocity", "m/d", "d", -1, &group);
  // Components lie together for each vector: (3, 4, 0) has magnitude 5 and (3, 4, 12) has 13, the
  // square root of 9 + 16 + 144.
  const float values[6] = {3, 4, 0, 3, 4, 12};
  ASSERT_GE(xfWriteVectorTimestep(group, 0.0, 2, 3, values), 0);
  float mins[1];
  float maxs[1];
  xfGetDatasetMins(group, 1, mins);
  xfGetDatasetMaxs(group, 1, maxs);
  EXPECT_FLOAT_EQ(mins[0], 5.0f);
  EXPECT_FLOAT_EQ(maxs[0], 13.0f);
  int components = 0;
  xfGetDatasetVecComponents(group, &components);
  EXPECT_EQ(components, 3);
  EXPECT_EQ(storedLayout(group, "Values").dims, (Dims{1, 2, 3}));
  H5Gclose(group);
}

TEST_F(TimestepsTest, RefusedStepsWriteNothing) {
  const hid_t group = scalarDataset();
  const float one = 1.0f;
  // A step without values is refused by its count, before a range could be taken of it.
  EXPECT_EQ(xfWriteScalarTimestep(group, 0.0, 0, &one), XF_EMPTY_TIMESTEP);
  const float values[1] = {1.0f};
  // The two range datasets have to be both present or both absent; one alone makes the next step
  // fail.
  xfWriteFloatArray(group, "Mins", 1, values, -1);  // "Mins" without "Maxs"
  EXPECT_EQ(xfWriteScalarTimestep(group, 0.0, 1, values), XF_SLOT_OR_PAIR);
  // Set to true again before the result matters: both refusals must leave "Times" and "Values"
  // uncreated.
  bool exists = true;
  xfDatasetExists(group, "Times", &exists);
  EXPECT_FALSE(exists);
  xfDatasetExists(group, "Values", &exists);
  EXPECT_FALSE(exists);
  H5Gclose(group);
}

TEST_F(TimestepsTest, ExtendableDatasetWidensWithTheFillValue) {
  const hid_t file = newFile();
  hid_t group = -1;
  // The fill value is given when the dataset is created, and the later widening relies on it.
  ASSERT_EQ(xfCreateScalarDatasetExtendable(file, "Conc", "mg/l", "d", -999.0f, -1, &group), 1);
  const std::vector<float> values = ramp(10, 0);
  xfWriteScalarTimestep(group, 0.0, 10, values.data());
  xfWriteScalarTimestep(group, 1.0, 10, values.data());
  // Steps already written widen too: both hold 0 to 9, and positions 10 and 11 then read as the
  // fill value.
  ASSERT_GE(xfExtendScalarDataset(group, 12), 0);
  float row[12];
  ASSERT_GE(xfReadScalarValuesTimestep(group, 1, 12, row), 0);
  EXPECT_EQ(row[9], 9.0f);
  EXPECT_EQ(row[10], -999.0f);
  EXPECT_EQ(row[11], -999.0f);
  H5Gclose(group);
}

TEST_F(TimestepsTest, UnionReadComesInIndexOrder) {
  const hid_t group = scalarDataset();
  for (int step = 0; step < 2; ++step) {
    const std::vector<float> values = ramp(10, 100.0f * step);
    xfWriteScalarTimestep(group, step, 10, values.data());
  }
  // The indices count from 1 and are given out of order on purpose. Results come step by step in
  // increasing index order, 2, 5, 9, so they hold 1, 4, 8 and then 101, 104, 108. A caller that
  // passes unsorted indices must not match results to its own order.
  const int indices[3] = {9, 2, 5};
  float values[6];
  ASSERT_GE(xfReadScalarValuesAtIndices(group, 3, indices, 1, 2, values), 0);
  const float expected[6] = {1, 4, 8, 101, 104, 108};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(values[i], expected[i]) << i;
  H5Gclose(group);
}

TEST_F(TimestepsTest, SeriesReadersCountTheirIndicesAsTheirInterfaceSays) {
  // Three steps of four values: value v of step s is 10 s + v, its flag 1 when s + v is odd.
  const hid_t scalars = scalarDataset();
  for (int s = 0; s < 3; ++s) {
    const std::vector<float> values = ramp(4, 10.0f * s);
    ASSERT_GE(xfWriteScalarTimestep(scalars, s, 4, values.data()), 0);
    unsigned char flags[4];
    // Neighbouring values and neighbouring steps get different flags, so being off by one in
    // either direction shows.
    for (int v = 0; v < 4; ++v) flags[v] = static_cast<unsigned char>((s + v) % 2);
    ASSERT_GE(xfWriteActivityTimestep(scalars, 4, flags), 0);
  }
  hid_t vectors = -1;
  xfCreateVectorDataset(file_, "Velocity", "m/d", "d", -1, &vectors);
  for (int s = 0; s < 3; ++s) {
    std::vector<float> values;
    // The second component is -1 throughout, so a reader that mixed up components would return it
    // in place of x.
    for (int v = 0; v < 4; ++v) values.insert(values.end(), {10.0f * s + v, -1.0f});
    ASSERT_GE(xfWriteVectorTimestep(vectors, s, 4, 2, values.data()), 0);
  }
  // Each reader asked for value 2 from step 1, two steps long, each counting as its interface says:
  // the scalar series from 1 (value 1 of steps 0 and 1), the activity and vector series from 0.
  float series[2], components[4];
  double seriesDouble[2];
  unsigned char flags[2];
  ASSERT_GE(xfReadScalarValuesAtIndex(scalars, 2, 1, 2, series), 0);
  ASSERT_GE(xfReadScalarValuesAtIndexDouble(scalars, 2, 1, 2, seriesDouble), 0);
  ASSERT_GE(xfReadActiveValsAtIndex(scalars, 2, 1, 2, flags), 0);
  ASSERT_GE(xfReadVectorValuesAtIndex(vectors, 2, 1, 2, 2, components), 0);
  // All results are compared as doubles, which hold these small whole numbers exactly, so one
  // table serves floats, doubles and flags.
  const struct {
    const char* reader;
    double got[2], expected[2];
  } cases[] = {
      {"scalar series", {series[0], series[1]}, {1, 11}},
      {"scalar series as doubles", {seriesDouble[0], seriesDouble[1]}, {1, 11}},
      {"activity series", {double(flags[0]), double(flags[1])}, {1, 0}},
      {"vector series, x of each step", {components[0], components[2]}, {12, 22}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got[0], c.expected[0]) << c.reader;
    EXPECT_EQ(c.got[1], c.expected[1]) << c.reader;
  }
  H5Gclose(vectors);
  H5Gclose(scalars);
}

TEST_F(TimestepsTest, MeshesAndGridsGetADatasetsGroupWithTheirGuid) {
  const hid_t file = newFile();
  const struct {
    const char* path;
    // Both creators share this signature, so the loop body serves meshes and grids alike.
    hid_t (*create)(hid_t, const char*, hid_t*);
    const char* guid;  // of the object's "PROPERTIES", none when null
  } cases[] = {
      {"Mesh", xfCreateMeshGroup, "5b1f7e3c-1111-4c2a-9d3e-0a1b2c3d4e5f"},
      {"Grid", xfCreateGridGroup, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    hid_t object = -1;
    ASSERT_GE(c.create(file, c.path, &object), 0);
    // The Guid has to be in the object's "PROPERTIES" before the datasets group is made, since
    // that is when the group takes it over.
    if (c.guid) {
      hid_t properties = -1;
      ASSERT_GE(xfCreatePropertyGroup(object, &properties), 0);
      xfiWriteStringDataset(properties, "Guid", c.guid);
      H5Gclose(properties);
    }
    hid_t created = -1;
    ASSERT_GT(xfOpenDatasetsGroup(object, &created), 0);
    EXPECT_TRUE(xfiGroupIsOfType(created, XF_MULTI_DATASETS));
    std::string guid;
    // An object without a Guid still gets its group, but reading a Guid from that group then
    // fails.
    EXPECT_EQ(xfReadGuid(created, &guid) >= 0, c.guid != nullptr);
    if (c.guid) {
      EXPECT_EQ(guid, c.guid);
    }
    // This dataset marks the group, so finding "Head" after the second call shows that the same
    // group was opened.
    hid_t scalars = -1;
    xfCreateScalarDataset(created, "Head", "m", "d", -1, &scalars);
    H5Gclose(scalars);
    H5Gclose(created);
    hid_t opened = -1;
    ASSERT_GT(xfOpenDatasetsGroup(object, &opened), 0);
    EXPECT_TRUE(xfiGroupIsOfType(opened, XF_MULTI_DATASETS));
    EXPECT_GT(H5Lexists(opened, "Head", H5P_DEFAULT), 0) << "a second call opens the group it made";
    H5Gclose(opened);
    H5Gclose(object);
  }
  hid_t generic = -1;
  xfCreateGenericGroup(file, "Folder", &generic);
  hid_t none = -1;
  // A "Generic" group cannot own datasets, so the call fails instead of making a group in it.
  EXPECT_EQ(xfOpenDatasetsGroup(generic, &none), XF_FAILURE);
  H5Gclose(generic);
}

// The unit readers fill fixed buffers: a text one character over the limit is refused, not cut.
TEST_F(TimestepsTest, UnitTextsLongerThanTheirBuffersAreRefused) {
  const hid_t file = newFile();
  const struct {
    size_t timeLength, unitLength;
    bool timeFits, unitFits;
  } cases[] = {{25, 100, true, true}, {26, 100, false, true}, {25, 101, true, false}};
  int made = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.timeLength) + " " + std::to_string(c.unitLength));
    const std::string path = "Set" + std::to_string(made++);
    const std::string timeUnits(c.timeLength, 't'), units(c.unitLength, 'u');
    hid_t group = -1;
    // Creation accepts texts of either length; the limit applies when they are read.
    ASSERT_GE(xfCreateScalarDataset(file, path.c_str(), units.c_str(), timeUnits.c_str(), -1, &group), 0);
    std::string read;
    const int timeStatus = xfGetDatasetTimeUnits(group, &read);
    if (c.timeFits) {
      EXPECT_GE(timeStatus, 0);
      EXPECT_EQ(read, timeUnits);
    } else {
      EXPECT_EQ(timeStatus, XF_BAD_DATASET);
    }
    // Emptied so that the time units cannot pass for the units.
    read.clear();
    const int unitStatus = xfGetDatasetUnits(group, &read);
    if (c.unitFits) {
      EXPECT_GE(unitStatus, 0);
      EXPECT_EQ(read, units);
    } else {
      EXPECT_EQ(unitStatus, XF_BAD_DATASET);
    }
    H5Gclose(group);
  }
  hid_t folder = -1;
  xfCreateGenericGroup(file, "Folder", &folder);
  std::string read;
  EXPECT_EQ(xfGetDatasetTimeUnits(folder, &read), XF_BAD_DATASET) << "a group that is no dataset";
  H5Gclose(folder);
}

TEST_F(TimestepsTest, SetupToWriteRefusesAContainerOfAnotherGuid) {
  const std::string name = path("sets.h5");
  hid_t file = -1;
  hid_t group = -1;
  // The new file's container "Sets" takes "guid-a", which later calls on the same file must match.
  ASSERT_EQ(xfSetupToWriteDatasets(name.c_str(), "Sets", "Run 1", "guid-a", XF_SETUP_NEW_FILE, &file, &group), 1);
  H5Gclose(group);
  xfCloseFile(file);
  EXPECT_EQ(xfSetupToWriteDatasets(name.c_str(), "Sets", "", "guid-b", 0, &file, &group), -1);
  // Counts every id open in the library, so the group and file above must be closed first. Zero
  // shows that the refused call closed what it had opened.
  EXPECT_EQ(H5Fget_obj_count(H5F_OBJ_ALL, H5F_OBJ_ALL), 0);
  // The matching Guid is accepted, and with the replace flag the group is handed back without
  // links.
  ASSERT_EQ(xfSetupToWriteDatasets(name.c_str(), "Sets", "Run 1", "guid-a", XF_SETUP_REPLACE, &file, &group), 1);
  H5G_info_t info;
  H5Gget_info(group, &info);
  EXPECT_EQ(info.nlinks, 0u);
  H5Gclose(group);
  xfCloseFile(file);
}

}  // namespace
