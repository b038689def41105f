// The vector datasets of an object in the project file: of the solutions' vectors only MODFLOW's are
// stored, since the other models read theirs again from their solution files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "DataSetItemsFixture.h"
#include "io/project/ProjectWriter.h"
#include "io/project/groups/DatasetGroups.h"
#include "zopa/ZQCheckedDatasets.h"
#include "zopa/ZQFileRegistry.h"

namespace {

// Writes five vector datasets to a scratch HDF5 file and checks by name which of them arrive. They
// differ in their tree parent: four lie in solution folders of different models and one directly
// under the root. One call writes the whole list, so the choice is made inside the writer.
class VectorDatasetGroupsTest : public DataSetItemsFixture {};

TEST_F(VectorDatasetGroupsTest, OfTheSolutionsVectorDatasetsOnlyModflowsAreStored) {
  ETreeItem* modflow = fnNewSolution(root, MK_GRID3D, "/runs/site.mfs", SOLUTION_MODFLOW);
  ETreeItem* seep = fnNewSolution(root, MK_GRID3D, "/runs/site.sp2", SOLUTION_SEEP2D);
  ETreeItem* transport = fnNewSolution(root, MK_GRID3D, "/runs/site.ucn", SOLUTION_MT3DMS);
  ETreeItem* femwater = fnNewSolution(root, MK_GRID3D, "/runs/site.fws", SOLUTION_FEMWATER);
  const struct {
    const char* name;
    ETreeItem* parent;
    bool stored;
  } cases[] = {{"flow", modflow, true},       {"seepage", seep, false}, {"drift", transport, false},
               {"velocity", femwater, false}, {"user", root, true}};
  for (const auto& c : cases) ASSERT_NE(vector(c.name, c.parent), nullptr) << c.name;

  // The process id keeps test processes running at the same time from sharing a file.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("zelt-vector-groups-" + std::to_string(::getpid()) + ".h5")).string();
  hid_t file = -1, datasets = -1;
  zqCreateFile(path, &file, true);
  ASSERT_GE(file, 0);
  zqCreateMultiDatasetsGroup(file, "Datasets", "00000000-0000-0000-0000-000000000000", &datasets);
  ASSERT_GE(datasets, 0);
  ProjectWriteContext context;
  context.path = path;
  EXPECT_TRUE(daiWriteHdf5VectorDatasets(datasets, grid.vectors, context));
  // H5Lexists returns a positive number, zero or a negative error, so the comparison with 0 counts
  // an error as not stored.
  for (const auto& c : cases) EXPECT_EQ(H5Lexists(datasets, c.name, H5P_DEFAULT) > 0, c.stored) << c.name;
  // The group is closed before its file, so no open handle is left in it.
  H5Gclose(datasets);
  zqCloseFile(file);
  std::filesystem::remove(path);
}

}  // namespace
