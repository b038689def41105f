// The scatter set's explorer node: "Import Data Set..." reads into the set whose node was clicked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "geom/scatter/records/ScatterFixture.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/tree/TreeItem.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/items/ScatterTreeItem.h"
#include "wingui/dialogs/FileNames.h"

namespace {

class OpenAnswer : public FileNameAsker {
 public:
  explicit OpenAnswer(std::filesystem::path file) : file_(std::move(file)) {}
  bool askFileNames(const FileNameRequest&, std::string& folder, std::vector<std::string>& names) override {
    folder = file_.parent_path().string() + "/";
    names = {file_.filename().string()};
    return true;
  }

 private:
  std::filesystem::path file_;
};

bool holdsDataSet(scatterrec& set, const std::string& name) {
  for (functionrec* d = set.points.scalars.head(); d; d = d->next.get())
    if (d->GetName() == name) return true;
  return false;
}

using ScatterItemsTest = ScatterTest;

TEST_F(ScatterItemsTest, ImportDataSetReadsTheFileIntoTheNodesSetEvenWhileAnotherIsActive) {
  scInstallScatterTreeItems();
  scInstallScatterDataSetOwners();
  scatterlisttype& list = scGetScatterList(SCATTER_KIND_2D);
  scatterrec* active = scCreateScatterSet(list, true);
  scatterrec* clicked = scCreateScatterSet(list, true);
  ASSERT_TRUE(active && clicked && clicked->treeItem);
  for (scatterrec* set : {active, clicked}) addPoints(*set, {{0, 0, 1}, {1, 0, 2}, {0, 1, 3}});
  scSetActiveScatterSet(list, active);
  const auto file =
      std::filesystem::temp_directory_path() / ("zelt-scatter-heads-" + std::to_string(::getpid()) + ".dat");
  std::ofstream(file) << "DATASET\nOBJTYPE \"scat2d\"\nBEGSCL\nND 3\nNC 3\nNAME \"heads\"\nTS 0 0\n1\n2\n3\nENDDS\n";
  OpenAnswer open(file);
  setFileNameAsker(&open);
  clicked->treeItem->ImportDataset();
  setFileNameAsker(nullptr);
  fnResetDataSetOwners();
  std::filesystem::remove(file);
  EXPECT_EQ(scGetActiveScatterSet(list), clicked);
  EXPECT_TRUE(holdsDataSet(*clicked, "heads"));
  EXPECT_FALSE(holdsDataSet(*active, "heads")) << "nothing went into the set that was active";
}

}  // namespace
