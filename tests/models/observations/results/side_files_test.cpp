// The observation side files: the weight file of a coverage's observation points, its deletion
// with the coverages' files, and the observation-name comments of the observation input files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "data/DataSetExport.h"
#include "models/observations/FlowObservationFiles.h"
#include "models/observations/ObservationFixture.h"
#include "models/observations/results/ObservationComments.h"
#include "models/observations/results/ObservationWeightCache.h"

namespace {

// Checks the files that accompany the observations at the level of bytes and text lines. The
// weight cache is written for a coverage, inspected at fixed offsets and read back, also from
// damaged copies. The comment readers get short texts through temporary streams and must return a
// map from observation name to feature key, with a time where the reader supplies one. Weight
// files lie at a path derived from the coverage, so TearDown deletes them after each test.
class SideFiles : public ObservationFixture {
 protected:
  static std::vector<char> bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // The stream is a temporary, so the file is complete and closed when this returns.
  static void writeBytes(const std::string& path, const std::vector<char>& data) {
    std::ofstream(path, std::ios::binary).write(data.data(), std::streamsize(data.size()));
  }
  template <typename T>
  static T at(const std::vector<char>& data, std::size_t offset) {
    T value{};
    std::memcpy(&value, data.data() + offset, sizeof value);
    return value;
  }
  // Reads the text through a temporary stream from its start.
  static std::FILE* textFile(const std::string& text) {
    std::FILE* file = std::tmpfile();
    std::fputs(text.c_str(), file);
    std::rewind(file);
    return file;
  }
  void TearDown() override {
    obDeleteFlowObsFiles();
    ObservationFixture::TearDown();
  }
};

TEST_F(SideFiles, TheWeightFileHoldsEightSlotsARecordInKeyTextOrder) {
  coveragerec* coverage = observingCoverage({"Head"});
  EObsWeightCache cache;
  // The records and the nodes in them are given out of order on purpose, to show that the file and
  // the cache sort them.
  for (int id : {2, 10, 3}) cache.Set(EObsWeightCache::Key(*coverage, id), {{7, 0.25}, {3, 0.25}, {9, 0.4}, {1, 0.1}});
  cache.Write(*coverage);
  const std::vector<char> file = bytes(obWeightFilePath(*coverage));
  // A count of 4 bytes, three ids of 4, three records of eight 4-byte nodes and three of eight
  // 8-byte weights: 4 + 12 + 96 + 192 = 304.
  ASSERT_EQ(file.size(), 304u);
  EXPECT_EQ(at<int32_t>(file, 0), 3);
  EXPECT_EQ(at<int32_t>(file, 4), 10);  // "..._10" sorts before "..._2"
  EXPECT_EQ(at<int32_t>(file, 8), 2);
  EXPECT_EQ(at<int32_t>(file, 12), 3);
  for (int r = 0; r < 3; ++r) {
    // The nodes start after the count and ids, at 4 + 12 = 16, with 32 bytes a record. The weights
    // start at 16 + 96 = 112, with 64 bytes a record.
    const std::size_t nodes = 16 + 32 * std::size_t(r), weights = 112 + 64 * std::size_t(r);
    EXPECT_EQ(at<int32_t>(file, nodes), 1);
    // Nodes are stored in rising order, 1, 3, 7, 9, so node 9 is in the fourth slot, 12 bytes in,
    // and its weight 0.4 is 24 bytes in.
    EXPECT_EQ(at<int32_t>(file, nodes + 12), 9);
    EXPECT_EQ(at<double>(file, weights + 24), 0.4);
    // Four of the eight slots are filled; the rest hold node -1 and weight 0.0.
    for (int s = 4; s < 8; ++s) {
      EXPECT_EQ(at<int32_t>(file, nodes + 4 * std::size_t(s)), -1);
      EXPECT_EQ(at<double>(file, weights + 8 * std::size_t(s)), 0.0);
    }
  }
  EObsWeightCache read;
  // The second argument is the number of nodes in the mesh. Node 9 is accepted with a count of 9,
  // so ids run from 1 up to and including the count.
  read.Read(*coverage, 9);
  ASSERT_EQ(read.Size(), 3u);
  const auto* weights = read.Find(EObsWeightCache::Key(*coverage, 10));
  ASSERT_NE(weights, nullptr);
  EXPECT_EQ(*weights, (EObsWeightCache::NodeWeights{{1, 0.1}, {3, 0.25}, {7, 0.25}, {9, 0.4}}));
}

// A file that is not what the writer makes is ignored, so that the weights are found anew.
TEST_F(SideFiles, AWeightFileOfTheWrongSizeCountOrNodesIsIgnored) {
  coveragerec* coverage = observingCoverage({"Head"});
  EObsWeightCache cache;
  cache.Set(EObsWeightCache::Key(*coverage, 1), {{4, 1.0}});
  cache.Write(*coverage);
  const std::string path = obWeightFilePath(*coverage);
  const std::vector<char> good = bytes(path);
  struct badfile {
    const char* what;
    std::vector<char> data;
    int nodeCount;
  };
  // The good file has one record and 4 + 4 + 32 + 64 = 104 bytes. One copy loses its last byte;
  // the other two get a false count in their first four bytes, and a count of 3 would need 304
  // bytes.
  std::vector<char> cut(good.begin(), good.end() - 1), negative = good, big = good;
  const int32_t minus = -1, three = 3;
  std::memcpy(negative.data(), &minus, 4);
  std::memcpy(big.data(), &three, 4);
  // The last case uses the good bytes, but node 4 does not exist in a mesh of 3 nodes.
  for (const badfile& b : {badfile{"cut short", cut, 9}, badfile{"negative count", negative, 9},
                           badfile{"count beyond the size", big, 9}, badfile{"node outside the mesh", good, 3}}) {
    writeBytes(path, b.data);
    EObsWeightCache read;
    // An entry from before must be gone as well: a rejected file leaves the cache empty and not as
    // it was.
    read.Set("stale", {{1, 1.0}});
    read.Read(*coverage, b.nodeCount);
    EXPECT_EQ(read.Size(), 0u) << b.what;
  }
}

TEST_F(SideFiles, DeletingTheFlowObservationFilesLeavesNoWeightFileOfAnyCoverage) {
  std::vector<std::string> paths;
  for (int c = 0; c < 2; ++c) {
    coveragerec* coverage = observingCoverage({"Head"});
    EObsWeightCache cache;
    // A point marked as outside is enough to have a file written, without any weights.
    cache.SetOutside(EObsWeightCache::Key(*coverage, 1));
    cache.Write(*coverage);
    paths.push_back(obWeightFilePath(*coverage));
    ASSERT_TRUE(std::filesystem::exists(paths.back()));
  }
  // One call, given no coverage, must remove the files of both.
  obDeleteFlowObsFiles();
  for (const std::string& p : paths) EXPECT_FALSE(std::filesystem::exists(p)) << p;
}

TEST_F(SideFiles, CommentLinesMapNamesToKeysAndTimesOfTheFirstBlockOnly) {
  // Four steps, so ts_3 is the last one and ts_9 lies beyond the end.
  functionrec* heads = dataset(solution("run.hed", 1), "Head", 8, {{1}, {2}, {3}, {4}}, {1.0, 2.5, 4.0, 7.25});
  std::FILE* file = textFile(
      "# Generated file\n"
      "#KVXCOMMENT abc POINT 3, 1.5, 2.5 ts_3 hed1\n"
      "#KVXCOMMENT abc ARC 4 0.0 0.0 12.5 flow1\n"
      "#KVXCOMMENT abc POINT 5 1.0 1.0 ts_9 hed2\n"
      "1 0 0\n"
      "#KVXCOMMENT abc POINT 6 1.0 1.0 ts_0 late\n");
  std::map<std::string, std::string> names;
  obReadTransObsComments(file, names, heads);
  // The commas are dropped from the keys. Step 3, counted from 0, gives 7.25, a plain 12.5 is kept
  // as the time, and the missing step 9 gives 0.0. The line "1 0 0" ends the comment block, so
  // "late" is not in the map.
  EXPECT_EQ(names, (std::map<std::string, std::string>{{"hed1", "abc POINT 3 1.5 2.5 7.25"},
                                                       {"flow1", "abc ARC 4 0.0 0.0 12.5"},
                                                       {"hed2", "abc POINT 5 1.0 1.0 0.0"}}));
  std::fclose(file);
  file = textFile("#KVXCOMMENT abc ARC 4, 0.5, 0.0 flow1\n");
  names.clear();
  // This reader handles comments without a time, so the text is the bare key.
  obReadObsComments(file, names);
  EXPECT_EQ(names, (std::map<std::string, std::string>{{"flow1", "abc ARC 4 0.5 0.0"}}));
  std::fclose(file);
}

// A dataset saved into the project loads its steps from the file only when first used; a comment
// naming one of its steps still gets that step's time.
TEST_F(SideFiles, AStepCommentTakesItsTimeFromADatasetSavedIntoTheProject) {
  functionrec* heads = dataset(solution("run.hed", 1), "Head", 8, {{1}, {2}}, {1.0, 2.5});
  ASSERT_TRUE(heads);
  const std::string saved = (std::filesystem::path(::testing::TempDir()) / "side_files_saved.h5").string();
  ASSERT_TRUE(fnWriteZopaDatasetFile(saved, heads, MK_GRID3D, VALUE_KIND_SCALAR));
  // With the steps dropped from memory and the dataset pointed at the saved file, the 2.5 of step
  // 1 can come from that file alone.
  heads->DeleteTimesteps();
  heads->loadMode = LOAD_ZOPA_BACKED;
  heads->floatValues = true;
  heads->SetFilePath(saved);
  heads->groupPath = "/Datasets/Head";
  std::FILE* file = textFile("#KVXCOMMENT abc POINT 3 1.5 2.5 ts_1 hed1\n1 0 0\n");
  std::map<std::string, std::string> names;
  obReadTransObsComments(file, names, heads);
  std::fclose(file);
  // The file may go only after the comments are read, since that is when the steps are loaded.
  std::filesystem::remove(saved);
  EXPECT_EQ(names, (std::map<std::string, std::string>{{"hed1", "abc POINT 3 1.5 2.5 2.5"}}));
}

}  // namespace
