/*
 * Follows values between the vertices of a TIN and the datasets of its vertex list, in both
 * directions. Elevations go into one dataset that is refilled on every rebuild, while scalar
 * values make a new dataset per call. Dataset values are kept in files in a temporary folder, so a
 * rebuild changes the file but not the record. The dataSetsCurrent flag tells whether the datasets
 * still match the vertices, and deleting a vertex drops them only while it is set.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "base/io/TempFolder.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/VertexDataSets.h"
#include "TinFixture.h"

namespace {

class VertexDataSetsTest : public TinTest {
 protected:
  void SetUp() override {
    TinTest::SetUp();
    tin = tnNewTin(false, nullptr, "t");
    // The z values are out of order and exact in single precision, so the tests can compare floats
    // for equality and notice a wrong order.
    addVertices(*tin, {{0, 0, 1.5}, {1, 0, -2}, {0, 1, 4}});
  }
  void TearDown() override {
    // The folder source is shared state: without this reset, the nonexistent folder set by one
    // test would carry over to the next.
    ioSetTempFolderSource({});
    TinTest::TearDown();
  }
  static std::vector<float> stepValues(functionrec* d) {
    std::vector<float> values;
    std::vector<unsigned char> flags;
    EXPECT_TRUE(d->GetScalarValues(0, values, flags));
    return values;
  }
  tinrec* tin = nullptr;
};

TEST_F(VertexDataSetsTest, TheElevationDatasetHoldsTheZOfEveryVertexById) {
  vrReverseVertexList(tin->vertices);  // ids are renumbered in list order
  // The list now runs 4, -2, 1.5, so the values expected below show that the dataset follows the
  // list and not the order of creation.
  vrBuildVertexElevationFunction(tin->vertices, nullptr);
  functionrec* d = tin->vertices.scalars.secondActive();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->GetName(), "default");
  EXPECT_EQ(tin->vertices.scalars.GetActive(false), d);
  EXPECT_EQ(stepValues(d), (std::vector<float>{4, -2, 1.5}));
  EXPECT_EQ(d->GetTimestepMin(0), -2);
  EXPECT_EQ(d->GetTimestepMax(0), 4);
  EXPECT_EQ(tin->vertices.head->scalarValue, 4.0f);
  EXPECT_TRUE(tin->vertices.dataSetsCurrent);
  EXPECT_FALSE(vrGetElevationUpdateFlag());

  // A rebuild refills the same dataset.
  const std::string firstFile = d->GetFilePath();
  tin->vertices.head->z = 9;
  vrBuildVertexElevationFunction(tin->vertices, nullptr);
  EXPECT_EQ(tin->vertices.scalars.secondActive(), d);
  EXPECT_EQ(tin->vertices.scalars.count(), 1);
  // The new values replace the old time step instead of being added as a second one.
  EXPECT_EQ(d->GetNumTimesteps(), 1);
  EXPECT_EQ(stepValues(d), (std::vector<float>{9, -2, 1.5}));
  EXPECT_FALSE(std::filesystem::exists(firstFile));
}

TEST_F(VertexDataSetsTest, AFileThatCannotBeMadeKeepsTheOldDataset) {
  vrBuildVertexElevationFunction(tin->vertices, nullptr);
  functionrec* d = tin->vertices.scalars.secondActive();
  const std::string file = d->GetFilePath();
  ioSetTempFolderSource([] { return std::string("/nonexistent-zelt-folder/"); });
  // This value must not turn up in the dataset: the final check still expects 1.5 for the first
  // vertex.
  tin->vertices.head->z = 100;
  vrBuildVertexElevationFunction(tin->vertices, nullptr);
  // An assertion that stops the test, since back() on an empty vector is undefined.
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Error in fnInitializeBinaryFile called from vrBuildVertexElevationFunction.");
  EXPECT_EQ(d->GetFilePath(), file);
  EXPECT_EQ(stepValues(d), (std::vector<float>{1.5, -2, 4}));
}

TEST_F(VertexDataSetsTest, DatasetValuesGoBackIntoTheVertices) {
  vrBuildVertexElevationFunction(tin->vertices, nullptr);
  functionrec* d = tin->vertices.scalars.secondActive();
  // Both fields are wiped first, so whatever is found in them later came from the dataset.
  for (vertexrec* v = tin->vertices.head; v; v = v->next) v->z = 0, v->scalarValue = 0;
  vrSetZFromFunction(d, tin->vertices);
  vrLoadActiveScalars(tin->vertices);
  EXPECT_EQ(tin->vertices.head->z, 1.5);
  EXPECT_EQ(tin->vertices.head->next->scalarValue, -2.0f);
  // Loading from no dataset sets the scalars to zero: the second vertex goes from -2 to 0.
  vrLoadScalarsFromFunction(tin->vertices, nullptr);
  EXPECT_EQ(tin->vertices.head->next->scalarValue, 0.0f);
}

TEST_F(VertexDataSetsTest, ScalarValuesBecomeANewDatasetEachTime) {
  int k = 0;
  for (vertexrec* v = tin->vertices.head; v; v = v->next) v->scalarValue = float(10 * ++k);
  functionrec* first = vrBuildFuncFromScalars(tin->vertices, "values", 0, nullptr);
  functionrec* second = vrBuildFuncFromScalars(tin->vertices, "values", 0, nullptr);
  ASSERT_NE(first, nullptr);
  // Even under the same name the second call makes a dataset of its own, and neither becomes
  // active.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->GetName(), "values");
  EXPECT_EQ(tin->vertices.scalars.count(), 2);
  EXPECT_EQ(tin->vertices.scalars.GetActive(false), nullptr);
  EXPECT_EQ(stepValues(first), (std::vector<float>{10, 20, 30}));

  // Applied as elevations, the values become the active TIN's z.
  tnApplyElevationDataset(first, nullptr);
  EXPECT_EQ(tin->vertices.head->next->z, 20);
  // Without a dataset the call leaves z as it is.
  tnApplyElevationDataset(nullptr, tin);
  EXPECT_EQ(tin->vertices.head->next->z, 20);
}

TEST_F(VertexDataSetsTest, DeletingAVertexDropsDatasetsBuiltFromTheVertices) {
  vrBuildVertexElevationFunction(tin->vertices, nullptr);
  vertexrec* v = tin->vertices.head;
  vrSetVertexSelected(*v, true);
  EXPECT_TRUE(vrDeleteVertex(tin->vertices, v, VR_DELETE_DATASETS | VR_DELETE_UNSELECT));
  // The dataset still has a value for the deleted vertex, so it is dropped whole and the elevation
  // update flag asks for a new one.
  EXPECT_EQ(tin->vertices.scalars.count(), 0);
  EXPECT_TRUE(tin->vertices.changed);
  EXPECT_TRUE(vrGetElevationUpdateFlag());

  // Once the datasets no longer match the vertices, deleting leaves them alone.
  vrBuildVertexElevationFunction(tin->vertices, nullptr);
  // Set by hand to imitate datasets that have already lost their match with the vertices.
  tin->vertices.dataSetsCurrent = false;
  v = tin->vertices.head;
  vrDeleteVertex(tin->vertices, v, VR_DELETE_DATASETS);
  EXPECT_EQ(tin->vertices.scalars.count(), 1);
  EXPECT_FALSE(vrDeleteVertex(tin->vertices, v, VR_DELETE_DATASETS));
}

}  // namespace
