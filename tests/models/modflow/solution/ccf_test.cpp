// Cell-by-cell flow functions: registration, indexing of plain and compact files in every layout,
// step matching, terms read on demand, budgets, and damaged files.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "SolutionFixture.h"
#include "CcfFileWriter.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/items/DataSetItems.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/HeadFileReader.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/solution/CcfVectors.h"
#include "data/tools/items/CcfItems.h"
#include "geom/grid/GridDataSetOwners.h"
#include "wingui/os/GuiThreadCall.h"
#include "support/SilentProgressBar.h"

namespace {

// A grid of 2 rows, 3 columns and 1 layer; cell ids 1..6 row by row.
constexpr int kRows = 2, kColumns = 3, kLayers = 1;
const std::vector<float> kRight = {1, 2, 0, 4, 5, 0};
const std::vector<float> kFront = {0.5f, -0.5f, 1, 0, 0, 0};

class CcfTest : public SolutionFixture {
 protected:
  void SetUp() override {
    SolutionFixture::SetUp();
    build3D(kColumns, kRows, kLayers);
    solution = fnNewSolution(nullptr, MK_GRID3D, path("run.hed"), 1);
  }
  // Registers and indexes the file; the function, or null when it was dropped.
  ECcfFunction* index(const std::string& name) {
    if (!mfAddCCFFile(DATASET_NONE, path(name), solution)) return nullptr;
    ECcfFunction* record = currentCcf();
    record->Read();
    return ge3DGrid().ccfData.empty() ? nullptr : currentCcf();
  }
  static void plainSteps(CcfFileWriter& w, int steps) {
    for (int s = 1; s <= steps; ++s) {
      w.Full(s, 1, "FLOW RIGHT FACE ", kColumns, kRows, kLayers, kRight);
      w.Full(s, 1, "FLOW FRONT FACE ", kColumns, kRows, kLayers, kFront);
      w.Full(s, 1, "   CONSTANT HEAD", kColumns, kRows, kLayers, {3, 0, -2, 1, 0, -1});
    }
  }
  // Heads of five steps in the solution and a flow file of four beside them, as run.ccf.
  void writeFlowsOfFewerStepsThanTheHeads(EDataSetNodePool& pool) {
    functionrec* heads = fnNewFunction(ge3DGrid().scalarData, pool.Make(false), solution);
    heads->dataCode = MF_ARRAY_HEAD;
    for (int s = 0; s < 5; ++s) fnAddTimestep(heads)->time = s + 0.5;
    CcfFileWriter w(false, false);
    plainSteps(w, 4);
    w.Save(path("run.ccf"));
  }
  static std::vector<float> term(const ECcfFunction& record, int term, int filter = CCF_FILTER_ALL) {
    std::vector<std::vector<float>> arrays;
    EXPECT_EQ(record.mfReadCCFTimestep(arrays, filter, 0), kRows * kColumns * kLayers);
    return arrays.size() > std::size_t(term) ? arrays[std::size_t(term)] : std::vector<float>{};
  }

  ETreeItemSolution* solution = nullptr;
};

TEST_F(CcfTest, ANewRecordHasItsInitialState) {
  ECcfFunction record;
  EXPECT_EQ(record.name, "new ccf file");
  EXPECT_EQ(record.refTime, DATASET_NONE);
  EXPECT_TRUE(record.steps.empty());
  EXPECT_EQ(mfGetCCFTermName(12), "Left");
  EXPECT_EQ(mfGetCCFTermName(16), "");
}

TEST_F(CcfTest, RenamingCleansTheNameOfTheRecordAndItsNode) {
  CcfFileWriter w(false, false);
  plainSteps(w, 1);
  w.Save(path("run.ccf"));
  ASSERT_TRUE(mfAddCCFFile(DATASET_NONE, path("run.ccf"), solution));
  ECcfFunction* record = currentCcf();
  ASSERT_NE(record->treeItem, nullptr);
  mfiRenameCCFFunction(*record, "flow/<run>?");
  EXPECT_EQ(record->name, "flowrun");
  EXPECT_EQ(record->treeItem->GetItemName(), "flowrun");
}

TEST_F(CcfTest, EveryLayoutIndexesTheStepsAndReadsTheFaces) {
  for (const auto& [markers, bigEndian] : {std::pair{false, false}, {true, true}, {true, false}}) {
    CcfFileWriter w(markers, bigEndian);
    plainSteps(w, 2);
    w.Full(2, 1, "   UNKNOWN LABEL", kColumns, kRows, kLayers, kRight);  // read over
    w.Save(path("run.ccf"));
    ECcfFunction* record = index("run.ccf");
    ASSERT_NE(record, nullptr) << markers << bigEndian;
    EXPECT_EQ(record->name, "CCF");
    EXPECT_EQ(ptGetItemText(record->treeItem), "CCF");
    ASSERT_EQ(record->GetNumTimesteps(), 2);
    EXPECT_EQ(record->GetTime(0), 100001.0);  // no heads to match: the keys stay
    EXPECT_EQ(record->GetTime(1), 100002.0);
    EXPECT_EQ(term(*record, 13), kRight);
    // The left face is the left neighbour's right face negated, 0 in the first column.
    EXPECT_EQ(term(*record, 12), (std::vector<float>{0, -1, -2, 0, -4, -5}));
    EXPECT_EQ(term(*record, 14), (std::vector<float>{0, 0, 0, -0.5f, 0.5f, -1}));
    EXPECT_TRUE(term(*record, 11).empty());
    std::vector<std::vector<float>> all;
    EXPECT_EQ(record->mfReadCCFTerm(all, 13), 6);
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(record->mfReadCCFTerm(all, 6), 0);  // no wells
    mfDeleteAllCCFFunctions();
  }
}

// A record longer than one Fortran record is read across its sub-records, in either byte order.
TEST_F(CcfTest, ARecordSplitIntoSubRecordsIsReadAcross) {
  for (bool bigEndian : {false, true}) {
    CcfFileWriter w(true, bigEndian);
    w.Split(1, 1, "FLOW RIGHT FACE ", kColumns, kRows, kLayers, kRight, 4);
    w.Full(1, 1, "FLOW FRONT FACE ", kColumns, kRows, kLayers, kFront);
    w.Save(path("split.ccf"));
    ECcfFunction* record = index("split.ccf");
    ASSERT_NE(record, nullptr) << bigEndian;
    EXPECT_EQ(record->GetNumTimesteps(), 1);
    EXPECT_EQ(term(*record, 13), kRight) << bigEndian;
    EXPECT_EQ(term(*record, 15), kFront) << bigEndian;
    mfDeleteAllCCFFunctions();
  }
}

TEST_F(CcfTest, StepsThatDoNotMatchTheHeadsDropTheFunction) {
  EDataSetNodePool pool;
  writeFlowsOfFewerStepsThanTheHeads(pool);
  EXPECT_EQ(index("run.ccf"), nullptr);
  const std::string p = path("run.ccf");
  EXPECT_EQ(ui.messages.back().text,
            "The time steps for " + p + " do not match the existing time steps." + p + " will not be read.");
  EXPECT_TRUE(ge3DGrid().ccfData.empty());
  EXPECT_EQ(childNames(solution), (std::vector<std::string>{"Dataset"}));
}

// Stands in for the UI thread's event loop: posted work waits until the test lets it run.
class QueuedUiWork : public GuiThreadCaller {
 public:
  int callBlocking(const std::function<int()>& routine) override { return routine(); }
  void post(std::function<void()> routine) override { queued.push_back(std::move(routine)); }
  void RunQueued() {
    for (auto work = std::exchange(queued, {}); auto& w : work) w();
  }
  std::vector<std::function<void()>> queued;
};

// Installs the stand-in for the scope, when there is one.
struct InstalledUiWork {
  explicit InstalledUiWork(GuiThreadCaller* caller) : installed(caller != nullptr) {
    if (installed) ouSetGuiThreadCaller(caller);
  }
  ~InstalledUiWork() {
    if (installed) ouSetGuiThreadCaller(nullptr);
  }
  bool installed;
};

// A flow node reads its file when it is first used. A file that does not fit the solution drops the
// record and the node, but the node lives until the event that used it is over, since the explorer
// goes on with the node after asking it; without an event loop it goes at once. Either way the
// operation that read the file stops there.
TEST_F(CcfTest, AFileThatDoesNotFitDropsTheNodeOnlyOnceTheNodeIsDone) {
  geInstallGridDataSetOwners();
  EDataSetNodePool pool;
  writeFlowsOfFewerStepsThanTheHeads(pool);
  const DataSetItemServices kept = fnGetDataSetItemServices();
  DataSetItemServices services = kept;
  int tablesShown = 0;
  services.showCcfTable = [&tablesShown](const EAttTable&) { ++tablesShown; };
  fnSetDataSetItemServices(services);
  const struct {
    const char* operation;
    std::function<void(ETreeItemCcfFunc&)> use;
  } operations[] = {
      {"activation", [](ETreeItemCcfFunc& n) { n.MakeActive(); }},
      {"its menu, none for a node about to go", [](ETreeItemCcfFunc& n) { EXPECT_EQ(n.GetContextMenuId(), -1); }},
      {"View Values...", [](ETreeItemCcfFunc& n) { n.ViewValues(); }},
      {"CCF -> Data Sets", [](ETreeItemCcfFunc& n) { EXPECT_EQ(fnCcfToDataSets(n), 0); }},
  };
  const std::vector<std::string> headsOnly = {"Dataset"};
  for (const bool eventLoop : {true, false}) {
    for (const auto& o : operations) {
      SCOPED_TRACE(std::string(o.operation) + (eventLoop ? ", with an event loop" : ", without one"));
      ASSERT_TRUE(mfAddCCFFile(DATASET_NONE, path("run.ccf"), solution));
      auto* node = dynamic_cast<ETreeItemCcfFunc*>(currentCcf()->treeItem);
      ASSERT_NE(node, nullptr);
      QueuedUiWork loop;
      const InstalledUiWork installed(eventLoop ? &loop : nullptr);
      o.use(*node);
      EXPECT_TRUE(ge3DGrid().ccfData.empty());
      if (eventLoop) {
        // What the explorer does with the node after it was activated.
        EXPECT_EQ(node->GetRecord(), nullptr);
        node->SwitchToModule();
        EXPECT_EQ(childNames(solution).size(), 2u);
        loop.RunQueued();
      }
      EXPECT_EQ(childNames(solution), headsOnly);
    }
  }
  EXPECT_EQ(tablesShown, 0);
  fnSetDataSetItemServices(kept);
}

// Pathlines follow the current flows: only a change of the current function discards them.
TEST_F(CcfTest, OnlyAChangeOfTheCurrentFunctionRunsTheFollower) {
  int changes = 0;
  mfSetCcfChangeFollower([&changes] { ++changes; });
  CcfFileWriter w(false, false);
  plainSteps(w, 1);
  w.Save(path("a.ccf"));
  w.Save(path("b.ccf"));
  ASSERT_TRUE(mfAddCCFFile(DATASET_NONE, path("a.ccf"), solution));
  ECcfFunction* a = currentCcf();
  ASSERT_TRUE(mfAddCCFFile(DATASET_NONE, path("b.ccf"), solution));
  ECcfFunction* b = currentCcf();
  const struct {
    const char* step;
    std::function<void()> act;
    int changes;
  } cases[] = {
      {"registering a and then b", [] {}, 2},
      {"b again", [b] { mfSetCurrentCCFFunction(b); }, 2},
      {"back to a", [a] { mfSetCurrentCCFFunction(a); }, 3},
      {"deleting the current a makes b current", [&a] { mfDeleteCCFFunction(a); }, 4},
      {"deleting b, no longer current after it", [&b] { mfDeleteCCFFunction(b); }, 5},
  };
  for (const auto& c : cases) {
    c.act();
    EXPECT_EQ(changes, c.changes) << c.step;
  }
  mfSetCcfChangeFollower(nullptr);
}

TEST_F(CcfTest, MatchingStepsTakeTheHeadTimes) {
  EDataSetNodePool pool;
  functionrec* heads = fnNewFunction(ge3DGrid().scalarData, pool.Make(false), solution);
  heads->dataCode = MF_ARRAY_HEAD;
  for (double t : {10.0, 20.0}) fnAddTimestep(heads)->time = t;
  CcfFileWriter w(true, false);
  plainSteps(w, 2);
  w.Save(path("run.ccf"));
  ECcfFunction* record = index("run.ccf");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetTime(0), 10.0);
  EXPECT_EQ(record->GetTime(1), 20.0);
}

TEST_F(CcfTest, CompactFilesSumListsFilterSignsAndPlaceLayerArrays) {
  for (const bool markers : {false, true}) {
    CcfFileWriter w(markers, markers);
    w.CompactHeader(1, 1, "FLOW RIGHT FACE ", kColumns, kRows, kLayers, 1);
    w.Array(kRight);
    w.CompactHeader(1, 1, "   CONSTANT HEAD", kColumns, kRows, kLayers, 2);
    w.List({{1, 3.0f}, {3, -2.0f}, {9, 7.0f}});  // cell 9 lies outside the grid
    w.CompactHeader(1, 1, "           WELLS", kColumns, kRows, kLayers, 5);
    w.AuxList({{2, 4.0f}, {2, -1.5f}, {5, 2.0f}});
    w.CompactHeader(1, 1, "        RECHARGE", kColumns, kRows, kLayers, 3);
    w.IntArray({0, 1, 1, 1, 1, 1});
    w.Array({0.25f, 0, 0, 0, 0, 0.5f});
    w.Save(path("compact.ccf"));
    ECcfFunction* record = index("compact.ccf");
    ASSERT_NE(record, nullptr) << markers;
    EXPECT_TRUE(record->compact);
    EXPECT_EQ(record->steps[0].rechargeArrayType, 3);
    EXPECT_EQ(term(*record, 13), kRight);
    EXPECT_EQ(term(*record, 1), (std::vector<float>{3, 0, -2, 0, 0, 0}));
    EXPECT_EQ(term(*record, 6), (std::vector<float>{0, 2.5f, 0, 0, 2, 0}));
    EXPECT_EQ(term(*record, 6, CCF_FILTER_INFLOW), (std::vector<float>{0, 4, 0, 0, 2, 0}));
    EXPECT_EQ(term(*record, 6, CCF_FILTER_OUTFLOW), (std::vector<float>{0, -1.5f, 0, 0, 0, 0}));
    EXPECT_EQ(term(*record, 7), (std::vector<float>{0.25f, 0, 0, 0, 0, 0.5f}));  // layer 0 means layer 1
    mfDeleteAllCCFFunctions();
  }
}

// The same rows and columns in two layers, layer 1 on top.
class CcfLayersTest : public CcfTest {
 protected:
  static constexpr int kTwoLayers = 2;
  void SetUp() override {
    SolutionFixture::SetUp();
    build3D(kColumns, kRows, kTwoLayers);
    solution = fnNewSolution(nullptr, MK_GRID3D, path("run.hed"), 1);
  }
  static std::vector<float> layersTerm(const ECcfFunction& record, int term) {
    std::vector<std::vector<float>> arrays;
    EXPECT_EQ(record.mfReadCCFTimestep(arrays, CCF_FILTER_ALL, 0), kRows * kColumns * kTwoLayers);
    return arrays.size() > std::size_t(term) ? arrays[std::size_t(term)] : std::vector<float>{};
  }
  static std::size_t at(int row, int column, int layer) { return geGet3DCell(row, column, layer)->id() - 1; }
};

TEST_F(CcfLayersTest, UpperFacesComeFromTheLayerAboveAndRechargeFindsItsLayer) {
  CcfFileWriter w(false, false);
  const std::vector<float> lower = {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0};  // file order: layer 1, then 2
  w.Full(1, 1, "FLOW LOWER FACE ", kColumns, kRows, kTwoLayers, lower);
  w.Full(1, 1, "           WELLS", kColumns, kRows, kTwoLayers, std::vector<float>(12, 1.0f));
  w.Full(2, 1, "FLOW LOWER FACE ", kColumns, kRows, kTwoLayers, lower);  // no wells in step 2
  w.Save(path("run.ccf"));
  ECcfFunction* record = index("run.ccf");
  ASSERT_NE(record, nullptr);
  const std::vector<float> upper = layersTerm(*record, 10);
  ASSERT_EQ(upper.size(), lower.size());
  for (int i = 1; i <= kRows; ++i)
    for (int j = 1; j <= kColumns; ++j) {
      EXPECT_EQ(upper[at(i, j, 1)], 0.0f) << i << j;  // nothing lies above layer 1
      EXPECT_EQ(upper[at(i, j, 2)], -lower[at(i, j, 1)]) << i << j;
    }
  std::vector<std::vector<float>> all;
  EXPECT_EQ(record->mfReadCCFTerm(all, 6), 0);  // step 1's wells do not make up for step 2's
  mfDeleteAllCCFFunctions();

  // Layer codes outside 1..2 put the value into layer 1.
  CcfFileWriter c(false, false);
  c.CompactHeader(1, 1, "        RECHARGE", kColumns, kRows, kTwoLayers, 3);
  c.IntArray({2, 0, 3, 1, 2, -1});
  c.Array({1, 2, 3, 4, 5, 6});
  c.Save(path("compact.ccf"));
  record = index("compact.ccf");
  ASSERT_NE(record, nullptr);
  std::vector<float> expected(12, 0.0f);
  const int layers[] = {2, 1, 1, 1, 2, 1};
  for (int n = 0; n < kRows * kColumns; ++n) expected[at(n / kColumns + 1, n % kColumns + 1, layers[n])] = float(n + 1);
  EXPECT_EQ(layersTerm(*record, 7), expected);
  mfDeleteAllCCFFunctions();
}

TEST_F(CcfTest, BudgetsSignTheirOutflowsAndSkipInnerFaces) {
  CcfFileWriter w(false, false);
  plainSteps(w, 1);
  w.Save(path("run.ccf"));
  ECcfFunction* record = index("run.ccf");
  ASSERT_NE(record, nullptr);
  // Cells 1 and 2, neighbours in row 1: the face between them adds nothing.
  ge3DGrid().cells[0]->gridFlags |= GRID_CELL_SELECTED;
  ge3DGrid().cells[1]->gridFlags |= GRID_CELL_SELECTED;
  std::array<double, CCF_TERM_COUNT> in{}, out{};
  unsigned mask = 0;
  EXPECT_EQ(record->mfSumSelectedCellsBudget(in, out, mask), 2);
  EXPECT_EQ(mask, (1u << 1) | (1u << 12) | (1u << 13) | (1u << 14) | (1u << 15));
  EXPECT_EQ(in[1], 3.0);
  EXPECT_EQ(out[13], -2.0);  // cell 2 sends 2 to cell 3
  EXPECT_EQ(in[12], 0.0);
  EXPECT_EQ(out[15], -0.5);  // cell 1 sends 0.5 to the next row
  EXPECT_EQ(in[15], 0.5);    // cell 2 takes 0.5 from it

  std::map<int, double> from, to;
  EXPECT_EQ(record->mfSumZoneBudget(in, out, from, to, mask, CCF_ALL_ZONES, 0), 6);
  EXPECT_EQ(in[1], 4.0);
  EXPECT_EQ(out[1], 3.0);  // zone outflows are positive
  EXPECT_EQ(out[13], 0.0);  // every face lies inside the zone
  EXPECT_TRUE(from.empty());
}

TEST_F(CcfTest, ZoneBudgetsTradeFaceFlowsWithNeighbouringZones) {
  CcfFileWriter w(false, false);
  plainSteps(w, 1);
  w.Save(path("run.ccf"));
  ECcfFunction* record = index("run.ccf");
  ASSERT_NE(record, nullptr);
  struct {
    std::vector<int> zones;
    std::map<int, double> from, to;
  } cases[] = {
      {{1, 1, 1, 2, 2, 2}, {{2, 0.5}}, {{2, 1.5}}},
      {{1, 1, 1}, {}, {}},  // the next row lies beyond the zone ids: it has no zone
  };
  for (const auto& c : cases) {
    static std::vector<int> zones;
    zones = c.zones;
    mfSetZoneBudgetAccess({[](std::vector<int>& ids) { ids = zones; return true; }, nullptr, nullptr});
    std::array<double, CCF_TERM_COUNT> in{}, out{};
    std::map<int, double> from, to;
    unsigned mask = 0;
    EXPECT_EQ(record->mfSumZoneBudget(in, out, from, to, mask, 1, 0), 3);
    EXPECT_EQ(in[1], 3.0);
    EXPECT_EQ(out[1], 2.0);
    EXPECT_EQ(from, c.from);
    EXPECT_EQ(to, c.to);
  }
  mfSetZoneBudgetAccess({});
}

TEST_F(CcfTest, DamagedFilesNeverLeaveAHalfMadeFunction) {
  CcfFileWriter plain(true, false);
  plainSteps(plain, 2);
  CcfFileWriter compact(true, false);
  compact.CompactHeader(1, 1, "   CONSTANT HEAD", kColumns, kRows, kLayers, 2);
  compact.List({{1, 3.0f}, {2, 1.0f}});
  compact.CompactHeader(1, 1, "           WELLS", kColumns, kRows, kLayers, 5);
  compact.AuxList({{2, 4.0f}});
  const std::size_t sizes[] = {plain.Bytes().size(), compact.Bytes().size()};
  EDataSetNodePool pool;
  functionrec* other = fnNewFunction(ge3DGrid().scalarData, pool.Make(false), solution);
  other->SetName("Other");
  int dropped = 0;
  for (int which = 0; which < 2; ++which) {
    CcfFileWriter& w = which == 0 ? plain : compact;
    const std::vector<char> original = w.Bytes();
    for (std::size_t cut = 1; cut < sizes[which]; cut += 7) {
      w.Save(path("bad.ccf"), cut);
      if (!index("bad.ccf")) ++dropped;
      mfDeleteAllCCFFunctions();
    }
    // Every word in turn set to a huge count.
    for (std::size_t at = 0; at + 4 <= original.size(); at += 4) {
      w.Bytes() = original;
      std::memcpy(w.Bytes().data() + at, "\xff\xff\xff\x7f", 4);
      w.Save(path("bad.ccf"));
      index("bad.ccf");
      for (const auto& r : ge3DGrid().ccfData) {
        auto* f = static_cast<ECcfFunction*>(r.get());
        std::vector<std::vector<float>> arrays;
        f->mfReadCCFTimestep(arrays, CCF_FILTER_ALL, 0);
      }
      mfDeleteAllCCFFunctions();
    }
    w.Bytes() = original;
  }
  EXPECT_GT(dropped, 0);
  EXPECT_EQ(childNames(solution), (std::vector<std::string>{"Other"}));
  EXPECT_EQ(ge3DGrid().scalarData.head(), other);
}

// A long flow file shows how far the indexing has got, naming the file without its folders, as the
// head reader does.
TEST_F(CcfTest, IndexingALongFileNamesItWithoutItsFolders) {
  constexpr int kWideColumns = 100, kWideRows = 80;
  build3D(kWideColumns, kWideRows, 1);
  CcfFileWriter w(false, false);
  w.Full(1, 1, "FLOW RIGHT FACE ", kWideColumns, kWideRows, 1, std::vector<float>(kWideColumns * kWideRows, 1.0f));
  w.Save(path("run.ccf"));
  InstalledSilentProgressBar bar;
  ui.statusTexts.clear();
  ASSERT_NE(index("run.ccf"), nullptr);
  bool named = false;
  for (const auto& status : ui.statusTexts) {
    EXPECT_EQ(status.text.find(folder.string()), std::string::npos) << status.text;
    named = named || status.text.find("Reading MODFLOW CCF File (run.ccf)") != std::string::npos;
  }
  EXPECT_TRUE(named);
}

TEST_F(CcfTest, AnOverlongListCountFailsBeforeAllocating) {
  CcfFileWriter w(false, false);
  w.CompactHeader(1, 1, "           WELLS", kColumns, kRows, kLayers, 5);
  w.Count(2);
  w.Bytes().insert(w.Bytes().end(), 16, ' ');
  w.Count(1 << 30);
  w.Save(path("long.ccf"));
  EXPECT_EQ(index("long.ccf"), nullptr);
  ASSERT_GE(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[ui.messages.size() - 2].text, "Premature end of file " + path("long.ccf"));
  EXPECT_TRUE(childNames(solution).empty());
}

TEST_F(CcfTest, FlowVectorsFollowTheGridsAxes) {
  CcfFileWriter w(false, false);
  plainSteps(w, 2);
  w.Save(path("run.ccf"));
  ECcfFunction* record = index("run.ccf");
  ASSERT_NE(record, nullptr);
  mfGenerateCCFVectors(false, *record);
  EXPECT_EQ(childNames(solution), (std::vector<std::string>{"CCF", "Flow Vectors", "CCF_Mag"}));
  functionrec* vectors = ge3DGrid().vectorData.GetActive(false);
  ASSERT_NE(vectors, nullptr);
  ASSERT_EQ(vectors->GetNumTimesteps(), 2);
  std::vector<EVector3f> v;
  std::vector<unsigned char> active;
  ASSERT_TRUE(vectors->GetVectorValues(0, v, active));
  // Rows run against y (code -2), columns along x, one layer: no z component. Column 2 sums the
  // flows through both its faces, the last column takes its left neighbour's.
  const std::vector<EVector3f> expected = {{1, -0.5f, 0}, {3, 0.5f, 0}, {2, -1, 0},
                                           {4, -0.5f, 0}, {9, 0.5f, 0}, {5, -1, 0}};
  EXPECT_EQ(v, expected);

  // An inactive previous cell adds nothing; the inactive cell itself gets no vector.
  std::vector<EVector3f> flow;
  elSetCellActivityQuery([](uint32_t id, bool is2D) { return geGrid(is2D).IsCellActive(static_cast<int>(id)); });
  ge3DGrid().IsCellActive(1);
  ge3DGrid().SetCellActive(1, false);
  mfComputeCellFlowVectors(flow, kFront, kRight, {}, 6);
  EXPECT_EQ(flow[0], (EVector3f{0, 0, 0}));
  EXPECT_EQ(flow[1].x, 2.0f);
  EXPECT_EQ(flow[3].y, 0.0f);
  elSetCellActivityQuery(nullptr);
}

// A step whose faces cannot be read ends the command with the steps before it, each of which reads
// back; no step is left that the dataset files do not hold.
TEST_F(CcfTest, AFileCutShortKeepsOnlyTheVectorStepsWritten) {
  CcfFileWriter w(false, false);
  plainSteps(w, 2);
  w.Save(path("run.ccf"));
  ECcfFunction* record = index("run.ccf");
  ASSERT_NE(record, nullptr);
  // The second step's records go once the file has been indexed.
  std::filesystem::resize_file(path("run.ccf"), w.Bytes().size() / 2 + 8);
  ui.messages.clear();
  mfGenerateCCFVectors(false, *record);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Error reading from binary scalar file");
  functionrec* vectors = fnFindDataSetByName(&ge3DGrid().vectorData, "Flow Vectors");
  functionrec* lengths = fnFindDataSetByName(&ge3DGrid().scalarData, "CCF_Mag");
  ASSERT_NE(vectors, nullptr);
  ASSERT_NE(lengths, nullptr);
  EXPECT_EQ(vectors->GetNumTimesteps(), 1);
  EXPECT_EQ(lengths->GetNumTimesteps(), 1);
  std::vector<EVector3f> v;
  std::vector<unsigned char> active;
  ASSERT_TRUE(vectors->GetVectorValues(0, v, active));
  EXPECT_EQ(v.front(), (EVector3f{1, -0.5f, 0}));
}

}  // namespace
