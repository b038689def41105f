// MODFLOW array files read into 3D grid datasets: both byte orders, with and without record
// markers (and with values split over sub-records), steps completed by the last layer, labels
// choosing the datasets, and files that do not fit the grid.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/io/ByteOrder.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/OpenFile.h"
#include "geom/grid/GridFixture.h"
#include "models/modflow/HeadFileReader.h"

namespace {

struct Array {
  int layer;
  float time;
  std::string label;  // right-justified to 16 characters
  std::vector<float> values;
  int rows = 2, columns = 3;
};

// Writes records as MODFLOW does; split cuts the values' record into sub-records of that many bytes.
class ArrayFileWriter {
 public:
  ArrayFileWriter(bool bigEndian, bool markers, std::uint32_t split = 0)
      : big_(bigEndian), markers_(markers), split_(split) {}

  void Add(const Array& a) {
    if (markers_) word(44);
    word(1), word(1), real(a.time), real(a.time);
    const std::string label = std::string(16 - a.label.size(), ' ') + a.label;
    bytes_.insert(bytes_.end(), label.begin(), label.end());
    word(a.columns), word(a.rows), word(a.layer);
    if (markers_) word(44);
    const std::uint32_t total = static_cast<std::uint32_t>(a.values.size() * 4);
    const std::uint32_t piece = split_ ? split_ : total;
    std::size_t next = 0;
    for (std::uint32_t left = total; left > 0;) {
      const std::uint32_t length = std::min(left, piece);
      const bool more = left > length;
      if (markers_) word(left == total ? length : (length | 0x80000000u));
      for (std::uint32_t b = 0; b < length; b += 4) real(a.values[next++]);
      if (markers_) word(more ? (length | 0x80000000u) : length);
      left -= length;
    }
  }
  // The file, short of its last few bytes when asked.
  FilePtr File(std::size_t shortBy = 0) const {
    FilePtr file(std::tmpfile());
    std::fwrite(bytes_.data(), 1, bytes_.size() - shortBy, file.get());
    std::rewind(file.get());
    return file;
  }

 private:
  void word(std::uint32_t v) {
    if (big_) v = ioSwap32(v);
    for (int b = 0; b < 4; ++b) bytes_.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
  }
  void real(float f) {
    std::uint32_t v;
    std::memcpy(&v, &f, 4);
    word(v);
  }

  bool big_, markers_;
  std::uint32_t split_;
  std::vector<char> bytes_;
};

class HeadFileReaderTest : public GridFixture {
 protected:
  functionrec* read(const ArrayFileWriter& writer, double refTime = DATASET_NONE, int layers = -1) {
    FilePtr file = writer.File();
    return mfReadModflowScalarFile(file.get(), "heads.hds", ge3DGrid().treeItem, refTime, layers, nullptr);
  }
  static std::vector<float> values(functionrec* dataset, int step) {
    std::vector<float> v;
    std::vector<unsigned char> active;
    EXPECT_TRUE(dataset->GetScalarValues(step, v, active));
    EXPECT_TRUE(active.empty());
    return v;
  }
  static std::vector<std::string> names() {
    std::vector<std::string> found;
    for (functionrec* d = ge3DGrid().scalarData.head(); d; d = d->next.get()) found.push_back(d->GetName());
    return found;
  }
};

TEST_F(HeadFileReaderTest, EveryFileLayoutReadsTheSameValues) {
  build3D(3, 2, 1);  // 2 rows, 3 columns
  const Array heads{1, 5.0f, "HEAD", {1, 2, 3, 4, 5, 6}};
  struct {
    bool bigEndian, markers;
    std::uint32_t split;
  } layouts[] = {{false, false, 0}, {true, false, 0}, {true, true, 0}, {false, true, 0}, {false, true, 8}, {true, true, 12}};
  for (const auto& layout : layouts) {
    ArrayFileWriter writer(layout.bigEndian, layout.markers, layout.split);
    writer.Add(heads);
    functionrec* dataset = read(writer);
    ASSERT_NE(dataset, nullptr) << layout.bigEndian << layout.markers << layout.split;
    EXPECT_EQ(dataset->GetName(), "Head");
    EXPECT_EQ(dataset->dataCode, MF_ARRAY_HEAD);
    ASSERT_EQ(dataset->GetNumTimesteps(), 1);
    EXPECT_EQ(dataset->GetTime(0), 5.0);
    EXPECT_EQ(dataset->GetRefTime(), DATASET_NONE);
    EXPECT_EQ(dataset->GetTimestepMin(0), 1.0);
    EXPECT_EQ(dataset->GetTimestepMax(0), 6.0);
    // Rows run along -y: row 1 is the grid's first row, as the cells are numbered.
    EXPECT_EQ(values(dataset, 0), heads.values);
    fnDeleteFunction(ge3DGrid().scalarData, &dataset);
  }
}

TEST_F(HeadFileReaderTest, TheLastLayerCompletesEachStep) {
  build3D(3, 2, 2);
  ArrayFileWriter writer(false, true);
  for (float time : {20.0f, 10.0f, 30.0f})
    for (int layer = 1; layer <= 2; ++layer)
      writer.Add({layer, time, "HEAD", std::vector<float>(6, time + layer)});
  functionrec* dataset = read(writer, 100.0);
  ASSERT_NE(dataset, nullptr);
  EXPECT_EQ(names(), std::vector<std::string>{"Head"});
  ASSERT_EQ(dataset->GetNumTimesteps(), 3);
  std::vector<double> times;
  dataset->GetTimes(times);
  EXPECT_EQ(times, (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(dataset->GetRefTime(), 100.0);  // transient
  std::vector<float> expected(6, 11.0f);
  expected.insert(expected.end(), 6, 12.0f);
  EXPECT_EQ(values(dataset, 0), expected);
  EXPECT_EQ(dataset->minimum, 11.0);
  EXPECT_EQ(dataset->maximum, 32.0);

  // Asking for one layer makes a step of every first layer; the rest of the cells stay 0.
  ArrayFileWriter single(false, false);
  single.Add({1, 1.0f, "HEAD", std::vector<float>(6, 7.0f)});
  functionrec* one = read(single, DATASET_NONE, 1);
  ASSERT_NE(one, nullptr);
  std::vector<float> firstLayer(6, 7.0f);
  firstLayer.insert(firstLayer.end(), 6, 0.0f);
  EXPECT_EQ(values(one, 0), firstLayer);
}

TEST_F(HeadFileReaderTest, LabelsChooseTheDataSets) {
  build3D(3, 2, 1);
  ArrayFileWriter writer(false, true);
  writer.Add({1, 1.0f, "HEAD", std::vector<float>(6, 1.0f)});
  writer.Add({1, 1.0f, "DRAWDOWN", std::vector<float>(6, 2.0f)});
  writer.Add({1, 2.0f, "HEAD", std::vector<float>(6, 3.0f)});
  writer.Add({1, 1.0f, "HK_1          S ", std::vector<float>(6, 4.0f)});  // 15th character S
  writer.Add({1, 2.0f, "UNKNOWN1", std::vector<float>(6, 5.0f)});       // the previous label's
  ASSERT_NE(read(writer, 50.0), nullptr);
  EXPECT_EQ(names(), (std::vector<std::string>{"Head", "DrawDown", "HK_1"}));
  functionrec* head = ge3DGrid().scalarData.head();
  EXPECT_EQ(head->GetNumTimesteps(), 2);
  EXPECT_EQ(head->GetRefTime(), 50.0);
  functionrec* drawdown = head->next.get();
  EXPECT_EQ(drawdown->dataCode, MF_ARRAY_DRAWDOWN);
  EXPECT_EQ(drawdown->GetRefTime(), DATASET_NONE);  // one step: steady
  functionrec* sensitivity = drawdown->next.get();
  EXPECT_EQ(sensitivity->dataCode, MF_ARRAY_SENSITIVITY);
  EXPECT_EQ(sensitivity->GetNumTimesteps(), 2);
}

TEST_F(HeadFileReaderTest, FilesThatDoNotFitTheGridAreRefused) {
  const std::string mismatch = "Rows and columns of head file do not match the current grid.";
  struct {
    const char* what;
    std::vector<Array> arrays;
    bool truncated;
    const char* message;
    std::vector<std::string> kept;
  } cases[] = {
      {"rows", {{1, 1, "HEAD", std::vector<float>(9, 1.0f), 3, 3}}, false, nullptr, {}},
      {"layer beyond the grid", {{2, 1, "HEAD", std::vector<float>(6, 1.0f)}}, false, nullptr, {}},
      {"short values", {{1, 1, "HEAD", std::vector<float>(6, 1.0f)}}, true,
       "Error reading MODFLOW scalar file: heads.hds. Aborting.", {}},
      {"second dataset broken", {{1, 1, "HEAD", std::vector<float>(6, 1.0f)},
                                 {1, 1, "DRAWDOWN", std::vector<float>(6, 1.0f)},
                                 {1, 2, "DRAWDOWN", std::vector<float>(9, 1.0f), 3, 3}}, false, nullptr, {"Head"}},
  };
  for (const auto& c : cases) {
    build3D(3, 2, 1);
    ArrayFileWriter writer(false, true);
    for (const Array& a : c.arrays) writer.Add(a);
    FilePtr file = writer.File(c.truncated ? 10 : 0);
    EXPECT_EQ(mfReadModflowScalarFile(file.get(), "heads.hds", ge3DGrid().treeItem, DATASET_NONE, -1, nullptr),
              nullptr) << c.what;
    EXPECT_EQ(ui.messages.back().text, c.message ? c.message : mismatch) << c.what;
    EXPECT_EQ(names(), c.kept) << c.what;
    daDelete3DGridData(0);
  }
  FilePtr empty(std::tmpfile());
  EXPECT_EQ(mfReadModflowScalarFile(empty.get(), "heads.hds", nullptr, DATASET_NONE, -1, nullptr), nullptr);
  EXPECT_EQ(ui.messages.back().text, "Cannot read sensitivity arrays without first reading grid");
}

}  // namespace

namespace {

bool noFlowAndDry(float& noFlow, float& dry) {
  noFlow = -999.0f;
  dry = -888.0f;
  return true;
}

// No-flow and dry heads (within 0.001) make their cells inactive; only such a step keeps activity.
TEST_F(HeadFileReaderTest, NoFlowAndDryHeadsMakeCellsInactive) {
  build3D(3, 2, 1);
  mfSetInactiveHeadSource(noFlowAndDry);
  ArrayFileWriter writer(false, false);
  writer.Add({1, 1.0f, "HEAD", {-999.0f, 2, 3, 4, -888.0005f, 6}});
  writer.Add({1, 2.0f, "HEAD", {1, 2, 3, 4, 5, -998.9f}});
  functionrec* dataset = read(writer);
  mfSetInactiveHeadSource(nullptr);
  ASSERT_NE(dataset, nullptr);
  ASSERT_EQ(dataset->GetNumTimesteps(), 2);
  std::vector<float> v;
  std::vector<unsigned char> active;
  ASSERT_TRUE(dataset->GetScalarValues(0, v, active));
  EXPECT_EQ(active, (std::vector<unsigned char>{0, 1, 1, 1, 0, 1}));
  EXPECT_EQ(v[0], -999.0f);  // stored as read
  EXPECT_EQ(dataset->GetTimestepMin(0), 2.0);
  EXPECT_EQ(dataset->GetTimestepMax(0), 6.0);
  ASSERT_TRUE(dataset->GetScalarValues(1, v, active));
  EXPECT_TRUE(active.empty());
  EXPECT_FLOAT_EQ(v[5], -998.9f);
}

}  // namespace
