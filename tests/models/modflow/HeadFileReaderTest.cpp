// MODFLOW array files read into 3D grid datasets: both byte orders, with and without record
// markers (and with values split over sub-records), steps completed by the last layer, labels
// choosing the datasets, files that do not fit the grid, inactive heads, and layers of many values
// in either cell numbering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "base/io/ByteOrder.h"
#include "base/Messages.h"
#include "base/io/UniqueFileName.h"
#include "base/progress/Progress.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/OpenFile.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridInterfaceEdits.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/HeadFileReader.h"
#include "platform/UserInterface.h"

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

// Heads read after an edit had dropped the grid's data are bound to the cells again: the next edit
// that changes the cells takes them away rather than leaving values for cells that are gone.
TEST_F(HeadFileReaderTest, ReadDataSetsGoWithTheNextEditOfTheCells) {
  build3D(3, 2, 1);
  ge3DGrid().dataBound = 0;
  ArrayFileWriter writer(false, false);
  writer.Add({1, 1.0f, "HEAD", std::vector<float>(6, 1.0f)});
  ASSERT_NE(read(writer), nullptr);
  geRelease3DGridDatasets();
  EXPECT_TRUE(names().empty());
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

// The deferred "Head" and "DrawDown" datasets of one file holding both: each takes its own arrays,
// keeps its name, and its steps keep their values after the other label's arrays went by.
TEST_F(HeadFileReaderTest, AGivenDataSetTakesTheArraysOfItsKind) {
  build3D(3, 2, 1);
  ArrayFileWriter writer(false, true);
  writer.Add({1, 1.0f, "HEAD", std::vector<float>(6, 1.0f)});
  writer.Add({1, 1.0f, "DRAWDOWN", std::vector<float>(6, 2.0f)});
  writer.Add({1, 2.0f, "HEAD", std::vector<float>(6, 3.0f)});
  const struct {
    const char* name;
    int kind;
    std::vector<double> times;
    std::vector<float> firstValues;
  } cases[] = {{"Head", MF_ARRAY_HEAD, {1.0, 2.0}, {1.0f, 3.0f}}, {"DrawDown", MF_ARRAY_DRAWDOWN, {1.0}, {2.0f}}};
  for (const auto& c : cases) {
    functionrec* given = fnNewFunction(ge3DGrid().scalarData, nullptr, nullptr);
    ASSERT_NE(given, nullptr);
    given->SetName(c.name);
    given->dataCode = c.kind;
    given->SetFilePath(ioUniqueFileName());
    FilePtr file = writer.File();
    EXPECT_EQ(mfReadModflowScalarFile(file.get(), "heads.hds", nullptr, DATASET_NONE, -1, given), given) << c.name;
    EXPECT_EQ(given->GetName(), c.name);
    std::vector<double> times;
    given->GetTimes(times);
    EXPECT_EQ(times, c.times) << c.name;
    for (std::size_t step = 0; step < c.times.size(); ++step)
      EXPECT_EQ(values(given, static_cast<int>(step)), std::vector<float>(6, c.firstValues[step])) << c.name;
  }
  EXPECT_EQ(names(), (std::vector<std::string>{"Head", "DrawDown"}));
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
      // The heads were being built when their second step broke; the drawdowns read in between stay.
      {"first dataset broken later", {{1, 1, "HEAD", std::vector<float>(6, 1.0f)},
                                      {1, 1, "DRAWDOWN", std::vector<float>(6, 1.0f)},
                                      {1, 2, "HEAD", std::vector<float>(9, 1.0f), 3, 3}}, false, nullptr, {"DrawDown"}},
      {"new label broken", {{1, 1, "HEAD", std::vector<float>(6, 1.0f)},
                            {1, 1, "DRAWDOWN", std::vector<float>(6, 1.0f)}}, true,
       "Error reading MODFLOW scalar file: heads.hds. Aborting.", {"Head"}},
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

// Layers of more values than one vector pass takes, numbered row by row (read straight into place)
// or column by column (spread out): every value lands in its cell bit for bit, the step's range is
// what a running std::min/std::max over the active heads in file order keeps (down to the sign of a
// zero), and a layer missing from a later step has the value 0.
TEST_F(HeadFileReaderTest, LargeLayersLandInTheirCellsWithTheRunningRange) {
  constexpr int kColumns = 5, kRows = 4, kCount = kColumns * kRows;
  std::vector<float> top(kCount), bottom(kCount);
  for (int n = 0; n < kCount; ++n) top[n] = 1.5f + 0.25f * n, bottom[n] = 100.0f - n;
  top[2] = 0.0f, top[9] = -0.0f;         // the first zero is the positive one
  top[5] = -999.0f, top[17] = -888.0f;   // inactive in the vector part and in the tail
  bottom[3] = -998.9995f, bottom[19] = -999.0f, bottom[12] = 250.0f;
  auto same = [](float a, float b) { return std::memcmp(&a, &b, 4) == 0; };
  for (int numbering : {0, 1})
    for (bool tested : {false, true}) {
      SCOPED_TRACE(testing::Message() << "numbering " << numbering << ", inactive heads tested " << tested);
      build3D(kColumns, kRows, 2, -2, 1, -3, numbering);
      if (tested) mfSetInactiveHeadSource(noFlowAndDry);
      ArrayFileWriter writer(false, true);
      writer.Add({1, 1.0f, "HEAD", top, kRows, kColumns});
      writer.Add({2, 1.0f, "HEAD", bottom, kRows, kColumns});
      writer.Add({2, 2.0f, "HEAD", bottom, kRows, kColumns});
      functionrec* dataset = read(writer);
      mfSetInactiveHeadSource(nullptr);
      ASSERT_NE(dataset, nullptr);
      ASSERT_EQ(dataset->GetNumTimesteps(), 2);
      const std::vector<float> empty(kCount, 0.0f);
      const std::vector<float>* layers[2][2] = {{&top, &bottom}, {&empty, &bottom}};
      for (int step = 0; step < 2; ++step) {
        std::vector<float> v;
        std::vector<unsigned char> active;
        ASSERT_TRUE(dataset->GetScalarValues(step, v, active));
        EXPECT_EQ(active.empty(), !tested);
        float low = 3.4028235e38f, high = -3.4028235e38f;
        for (int k = 1; k <= 2; ++k)
          for (int n = 0; n < kCount; ++n) {
            const float value = (*layers[step][k - 1])[n];
            const std::uint32_t index = geGet3DCell(n / kColumns + 1, n % kColumns + 1, k)->id() - 1;
            EXPECT_TRUE(same(v[index], value)) << "layer " << k << " value " << n;
            const bool off = tested && (std::abs(value + 999.0f) <= 0.001 || std::abs(value + 888.0f) <= 0.001);
            if (!active.empty()) {
              EXPECT_EQ(active[index], off ? 0 : 1) << "layer " << k << " value " << n;
            }
            if (off || (step == 1 && k == 1)) continue;  // the missing layer's zeros were not read
            low = std::min(low, value), high = std::max(high, value);
          }
        EXPECT_TRUE(same(static_cast<float>(dataset->GetTimestepMin(step)), low)) << step;
        EXPECT_TRUE(same(static_cast<float>(dataset->GetTimestepMax(step)), high)) << step;
      }
      EXPECT_FALSE(std::signbit(dataset->GetTimestepMin(0)) && tested);
      daDelete3DGridData(0);
    }
}

}  // namespace

namespace {

class QuietProgressBar : public ProgressControl {
 public:
  void setRange(int, int) override {}
  void setPosition(int) override {}
  bool setVisible(bool) override { return false; }
};

}  // namespace

// Files above 30000 bytes show how far the reading has got, naming the file without its folders,
// and move the display within a layer as its rows are read.
TEST_F(HeadFileReaderTest, ProgressNamesTheFileOfLongFilesOnly) {
  QuietProgressBar bar;
  utSetProgressWindow(&bar);
  build3D(100, 80, 1);
  for (const auto& [rows, shown] : {std::pair{2, false}, std::pair{80, true}}) {
    SCOPED_TRACE(rows);
    ui.statusTexts.clear();
    ArrayFileWriter writer(false, true);
    writer.Add({1, 1.0f, "HEAD", std::vector<float>(static_cast<std::size_t>(rows) * 100, 1.0f), rows, 100});
    FilePtr file = writer.File();
    mfReadModflowScalarFile(file.get(), "/runs/site/heads.hds", nullptr, DATASET_NONE, -1, nullptr);
    bool named = false;
    std::set<int> between;
    for (const auto& status : ui.statusTexts) {
      EXPECT_EQ(status.text.find("/runs/site"), std::string::npos) << status.text;
      named = named || status.text.find("Reading MODFLOW Scalar Data File (heads.hds)") != std::string::npos;
      const int percent = std::atoi(status.text.c_str() + status.text.rfind('(') + 1);
      if (percent > 5 && percent < 95) between.insert(percent);
    }
    EXPECT_EQ(named, shown);
    EXPECT_EQ(between.size() >= 3, shown) << "one layer of the whole file";
  }
  utResetProgress();
  utSetProgressWindow(nullptr);
}
