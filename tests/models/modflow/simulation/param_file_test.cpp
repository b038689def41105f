// The parameter list and its file: blocks merged by name, the catch-all parameters left out, values
// a block omits carried over, ties resolved late, and a list that survives a write and read.
#include "models/modflow/simulation/ModflowFixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "geom/scatter/interp/InterpOptions.h"
#include "data/tree/TreeServices.h"
#include "tree/TreeFixture.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "support/LibcFaults.h"

namespace {

// Exercises the parameter list of a simulation and the text file it is kept in. Tests compose the
// text with block(), pass it through read() and look up the result with find(), or fill the list
// and take its file text from writtenText(). Everything works on the one list in the current
// simulation, so a test that reads more than once clears it in between. Ties are pointers from one
// list element to another, which is why copying, reading and removing parameters get checks of
// their own.
class ParamFileTest : public ModflowFixture {
 protected:
  // The simulation is made after the base set-up, and sim() relies on it, since it dereferences
  // the pointer without a test.
  void SetUp() override {
    ModflowFixture::SetUp();
    newSimulation(3, 2, 1);
  }
  EMfSimulation& sim() { return *mfSimulation(); }

  // Reads the text as a parameter file into the simulation.
  bool read(const std::string& text) {
    // The file has no name and vanishes when it is closed. It must be rewound after writing, or
    // the reader would start at its end and find no blocks.
    std::FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    const bool ok = sim().ReadParamFile(f);
    std::fclose(f);
    return ok;
  }
  // The process number keeps test processes that run at the same time from writing to each other's
  // file. The writer adds the extension .param itself.
  std::string base() const {
    return (std::filesystem::temp_directory_path() / ("param_" + std::to_string(::getpid()))).string();
  }
  std::string writtenText() {
    // EXPECT and not ASSERT, because an ASSERT can only be used in a function that returns
    // nothing.
    EXPECT_TRUE(sim().WriteParamFile(base()));
    std::ifstream in(base() + ".param");
    std::stringstream s;
    s << in.rdbuf();
    std::filesystem::remove(base() + ".param");
    return s.str();
  }
  const EMf2kParam* find(const std::string& name) { return EMf2kParam::FindByName(sim().parameters, name); }
};

// The last placeholder takes extra lines just before ENDPAR. They must bring their own line ends,
// or ENDPAR would be joined to the last of them.
constexpr const char* kBlock =
    "BEGPAR\nNAME \"%s\"\nTYPE %s\nKEY %d\nVALUE %s 0.5 50\nANALYZE 1\nSOLVE 0\nRANDOMIZE 0\nBSCAL 1.0\n"
    "SCATINDEX -1\n%sENDPAR\n";

std::string block(const char* name, const char* type, int key, const char* value, const char* extra = "") {
  char text[512];
  // The text is cut at 511 characters, so extra lines have to stay short for the block to keep its
  // ENDPAR.
  std::snprintf(text, sizeof text, kBlock, name, type, key, value, extra);
  return text;
}

TEST_F(ParamFileTest, BlocksOfOneNameMergeAndCatchAllParametersAreDropped) {
  // The names differ only in case, so the second river block updates the first one's record and
  // its spelling and value win. Key -999 marks the catch-all that is dropped, while -99 is an
  // ordinary key, which leaves two parameters.
  ASSERT_TRUE(read(block("RIV_1", "RIV", -1, "2.0", "DIST 1\nSTDEV 0.3\nNSEG 4\n") +
                   block("riv_1", "RIV", -1, "7.5", "") + block("HK_999", "HK", -999, "1.0") +
                   block("HK_99", "HK", -99, "3.0", "STDEV 0\n")));
  ASSERT_EQ(EMf2kParam::Count(sim().parameters), 2);
  const EMf2kParam* river = find("RIV_1");
  ASSERT_NE(river, nullptr);
  EXPECT_EQ(river->name, "riv_1");
  EXPECT_EQ(river->startValue, 7.5);
  EXPECT_EQ(river->type, kParamRIV);
  // The second block said nothing of DIST, STDEV and NSEG: the first block's stand.
  EXPECT_EQ(river->distribution, 1);
  EXPECT_EQ(river->stdDev, 0.3);
  EXPECT_EQ(river->numSegments, 4);
  EXPECT_TRUE(river->analyze);
  EXPECT_EQ(find("HK_999"), nullptr);
  const EMf2kParam* hk = find("HK_99");
  ASSERT_NE(hk, nullptr);
  EXPECT_EQ(hk->key, -99);
  // STDEV 0 is refused: the new record keeps its 1.95.
  EXPECT_EQ(hk->stdDev, 1.95);
}

TEST_F(ParamFileTest, TiesResolveToLaterParametersAndLeaveUnknownNamesUntied) {
  // A names its tie before B has been read, so the pointer can only be set once the whole file is
  // in. Case does not matter here either.
  ASSERT_TRUE(read(block("A", "HK", -1, "1.0", "TIED \"b\"\n") + block("C", "HK", -3, "1.0", "TIED \"nobody\"\n") +
                   block("B", "HK", -2, "1.0")));
  EXPECT_EQ(find("A")->tiedTo, find("B"));
  EXPECT_EQ(find("C")->tiedTo, nullptr);
  // Once the tie is a pointer, the name that was held for it is cleared.
  EXPECT_TRUE(find("A")->tiedName.empty());
}

TEST_F(ParamFileTest, ReadingStopsAtAnUnknownKeywordOrNumberButPassesEmptyLines) {
  // A failed read keeps what was complete before the fault: A stays in the list when FOO stops the
  // reading, and B after it is never reached. With a bad key the block itself is unfinished, so
  // nothing is stored.
  const struct {
    const char* name;
    std::string text;
    bool ok;
    int stored;
  } cases[] = {
      {"empty lines", "\n" + block("A", "HK", -1, "1.0") + "\n   \n" + block("B", "HK", -2, "1.0"), true, 2},
      {"unknown keyword", block("A", "HK", -1, "1.0") + "FOO 1\n" + block("B", "HK", -2, "1.0"), false, 1},
      {"key not a number", "BEGPAR\nNAME \"A\"\nKEY abc\nENDPAR\n", false, 0},
      {"comment", "# made elsewhere\n" + block("A", "HK", -1, "1.0"), true, 1},
  };
  for (const auto& c : cases) {
    sim().parameters.clear();
    EXPECT_EQ(read(c.text), c.ok) << c.name;
    EXPECT_EQ(EMf2kParam::Count(sim().parameters), c.stored) << c.name;
  }
}

TEST_F(ParamFileTest, TypeNamesAndDefaultNames) {
  // A type outside the table, above or below it, gets the general name and does not index past the
  // end.
  EXPECT_STREQ(mfGetParamTypeName(13), "param");
  EXPECT_STREQ(mfGetParamTypeName(-1), "param");
  EXPECT_STREQ(mfGetParamTypeName(kParamGHB), "GHB");
  EMf2kParam et("x", kParamET, -7, 1.0);
  et.SetDefaultName();
  // The default name joins the type name and the key without its sign, so key -7 gives ET_7.
  EXPECT_EQ(et.name, "ET_7");
  sim().parameters.push_back(et);
  EXPECT_EQ(mfGetParamTypeOfName("et_7"), "ET");
  EXPECT_EQ(mfGetParamTypeOfName("none"), "");
}

TEST_F(ParamFileTest, AListWrittenAndReadBackIsEqual) {
  mfparameterlist& list = sim().parameters;
  EMf2kParam hk("HK_1", kParamHK, -1, 2.5);
  hk.logTransform = true;
  hk.min = 0.001;
  hk.max = 1e6;
  hk.analyze = hk.randomize = true;
  hk.bscal = 0.25;
  hk.distribution = 1;
  hk.stdDev = 0.7;
  hk.numSegments = 3;
  hk.arrayType = kArrayTypeSingle;
  hk.treePath = "3D Grid Data\\multipliers\\hk one";
  hk.usesPilotPoints = true;
  hk.scatterIndex = 2;
  hk.PilotPoints().scatterSetName = "pilot points";
  EMf2kParam riv("RIV_1", kParamRIV, -10, 0.125);
  riv.solve = true;
  list = {hk, riv};
  // The tie is set after the list has taken its copies, because it must point to the element in
  // the list and not to the local hk.
  list.back().tiedTo = &list.front();
  sim().runFlags[2] = true;
  sim().runValues = {{1.5, 2.5}, {0.0, 0.0}};
  const std::string first = writtenText();

  EMfSimulation& s = sim();
  // The list and the run values are emptied, so whatever is found afterwards came from the text.
  list.clear();
  s.runValues.clear();
  ASSERT_TRUE(read(first));
  // Comparing the two texts covers every written field at once, also those that are not checked
  // one by one below.
  EXPECT_EQ(writtenText(), first);
  ASSERT_EQ(list.size(), 2u);
  const EMf2kParam& back = list.front();
  EXPECT_EQ(back.Get().treePath, hk.treePath);
  EXPECT_TRUE(back.usesPilotPoints);
  EXPECT_EQ(back.PilotPoints().scatterSetName, "pilot points");
  EXPECT_EQ(back.logTransform, true);
  // The tie must lead to the element made by the second read, as the one it pointed to before was
  // destroyed with the old list.
  EXPECT_EQ(list.back().tiedTo, &list.front());
  EXPECT_EQ(s.runValues, (std::vector<std::vector<double>>{{1.5, 2.5}, {0.0, 0.0}}));
}

TEST_F(ParamFileTest, ATreePathWrittenFromTheNodeUpIsReadRootFirst) {
  ASSERT_NE(ptGetOrCreateRootItem(SLOT_GRID3D), nullptr);
  // A path that begins with the root's name is kept, and one that ends with it is turned round
  // piece by piece.
  const struct {
    const char* stored;
    const char* read;
  } cases[] = {
      {"3D Grid Data\\multipliers\\hk one", "3D Grid Data\\multipliers\\hk one"},
      {"hk one\\multipliers\\3D Grid Data", "3D Grid Data\\multipliers\\hk one"},
      {"multipliers\\hk one", "multipliers\\hk one"},  // no root at either end: left as it is
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    sim().parameters.clear();
    ASSERT_TRUE(read(block("HK_1", "HK", -1, "2.0", (std::string("TREEPATH ") + c.stored + "\n").c_str())));
    ASSERT_NE(find("HK_1"), nullptr);
    EXPECT_EQ(find("HK_1")->treePath, c.read);
  }
}

TEST_F(ParamFileTest, MultipleArraysUnderAForwardRunReadBackAsASingleArray) {
  EMf2kParam p("HK_1", kParamHK, -1, 1.0);
  p.arrayType = kArrayTypeMultiple;
  sim().parameters = {p};
  // The forward run is what turns the multiple arrays into a single one in the file. The parameter
  // itself still holds the multiple type when it is written.
  sim().runMethod = kRunForward;
  const std::string text = writtenText();
  EXPECT_NE(text.find("ARRAYTYPE 1\n"), std::string::npos);
  sim().parameters.clear();
  ASSERT_TRUE(read(text));
  EXPECT_EQ(find("HK_1")->arrayType, kArrayTypeSingle);
  sim().runMethod = kRunStochastic;
  // Set again because the read above left a single array. Under a stochastic run the same setting
  // is written as 2.
  sim().parameters.front().arrayType = kArrayTypeMultiple;
  EXPECT_NE(writtenText().find("ARRAYTYPE 2\n"), std::string::npos);
}

TEST_F(ParamFileTest, RunCountsAndRunValues) {
  EMfSimulation& s = sim();
  EXPECT_EQ(s.GetRunCount(), 0);
  EMf2kParam a("A", kParamHK, -1, 1.0), b("B", kParamHK, -2, 2.0);
  a.randomize = b.randomize = true;
  a.numSegments = 3;
  b.numSegments = 4;
  b.arrayType = kArrayTypeMultiple;
  s.parameters = {a, b};
  s.runMethod = kRunStochastic;
  // With sto2 at 0 the run count is simply this number, whatever the segments are.
  s.sto3 = 50;
  s.sto2 = 0;
  EXPECT_EQ(s.GetRunCount(), 50);
  s.sto2 = 1;  // Latin Hypercube
  // The count is now the product of the segments, 3 * 4 = 12, and the 50 is not used. B counts
  // although its multipliers come from arrays.
  EXPECT_EQ(s.GetRunCount(), 12);
  s.runValues = {{10.0, 11.0}, {20.0, 21.0}};
  // Run 1 takes the second value of each row, counted from 0, and row 0 belongs to the first
  // parameter, which gives 11.
  EMf2kParam::SetRunValues(s.parameters, s, 1, 0);
  // The second parameter takes its multipliers from arrays: its start value stands.
  EXPECT_EQ(s.parameters.front().currentValue, 11.0);
  EXPECT_EQ(s.parameters.back().currentValue, 2.0);
  s.runMethod = kRunForward;
  EMf2kParam::SetRunValues(s.parameters, s, 1, 0);
  // A forward run ignores the run values, though they are still stored, and puts the start value
  // back.
  EXPECT_EQ(s.parameters.front().currentValue, 1.0);
}

TEST_F(ParamFileTest, SensitivityLinesFlagThePartOfTheRunMethod) {
  EMfSimulation& s = sim();
  EMf2kParam a("A", kParamRIV, -1, 2.5), b("B", kParamRIV, -2, 1.0), c("C", kParamRIV, -3, 1.0), d("D", kParamHK, -4, 1.0),
      e("E", kParamRIV, -5, 1.0);
  a.analyze = true;
  a.logTransform = true;
  b.solve = true;
  c.usesPilotPoints = true;
  // The package files defined A, B and C; E, which no condition holds, is defined nowhere.
  a.used = b.used = c.used = true;
  // Asking for analysis is not enough for E, as it is not marked as used. C is left out for its
  // pilot points and D for its type, so two lines remain.
  e.analyze = true;
  s.parameters = {a, b, c, d, e};
  // The first number after the name is the analyze flag in a sensitivity run and the solve flag in
  // an estimation run, so A and B change places between the cases. The second is the log
  // transform, which A keeps in both. The exponent is expected with three digits, where printf in
  // standard C may give two.
  const struct {
    int runMethod;
    const char* text;
  } cases[] = {
      {kRunSensitivity, "A 1 1 2.5 1.0e-010 100.0 1.0\nB 0 0 1.0 1.0e-010 100.0 1.0\n"},
      {kRunEstimation, "A 0 1 2.5 1.0e-010 100.0 1.0\nB 1 0 1.0 1.0e-010 100.0 1.0\n"},
  };
  for (const auto& k : cases) {
    s.runMethod = k.runMethod;
    std::FILE* f = std::tmpfile();
    int count = 0;
    s.WriteSenLinesForType(f, kParamRIV, count);
    std::rewind(f);
    std::string text;
    // The character is kept in an int until it has been compared, so that EOF stays distinct from
    // every byte.
    for (int ch; (ch = std::fgetc(f)) != EOF;) text += static_cast<char>(ch);
    std::fclose(f);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(text, k.text) << k.runMethod;
  }
}

TEST_F(ParamFileTest, ListOperationsFindByKeyAndValueAndRemoveWithoutDanglingTies) {
  mfparameterlist& list = sim().parameters;
  list = {{"A", kParamHK, -1, 1.0}, {"B", kParamRIV, -20, 1.0}, {"C", kParamHK, -30, 1.0}};
  std::string name;
  EXPECT_TRUE(EMf2kParam::FindNameByKeyValue(list, -20.0, name));
  EXPECT_EQ(name, "B");
  // The value is given as a double but has to match the whole key: a millionth off is no match.
  EXPECT_FALSE(EMf2kParam::FindNameByKeyValue(list, -20.000001, name));
  EXPECT_FALSE(EMf2kParam::IsKeyUnused(list, -30));
  EXPECT_EQ(EMf2kParam::FindByKey(list, -30)->name, "C");
  // C is tied to B, which is removed next. The removal has to clear the tie, or C would point to a
  // destroyed element.
  list.back().tiedTo = &*std::next(list.begin());
  EMf2kParam::RemoveAt(list, 1);
  EXPECT_EQ(list.back().tiedTo, nullptr);
  EXPECT_EQ(EMf2kParam::GetNextScatterIndex(list), 1);
}

TEST_F(ParamFileTest, EditingParametersReplacesTheListOnlyOnOk) {
  EMfSimulation& s = sim();
  s.parameters = {{"A", kParamHK, -1, 1.0}, {"B", kParamHK, -2, 2.0}};
  s.parameters.back().tiedTo = &s.parameters.front();
  bool ok = false;
  const EMf2kParam* tieSeen = nullptr;
  // The dialog works on a copy of the list, so its changes reach the simulation only when it
  // returns true. The values it is handed are accepted or dropped together with the list.
  mfSetParametersDialog([&](mfparameterlist& list, std::vector<std::vector<double>>& values) {
    // The copy's tie points into the copy.
    tieSeen = list.back().tiedTo;
    EXPECT_EQ(tieSeen, &list.front());
    list.back().startValue = 9.0;
    values = {{1.0}, {2.0}};
    return ok;
  });
  // Clears the marks so far, so that Cancel can be seen to leave the model unmarked and OK to mark
  // it.
  daResetProjectState();
  s.EditParameters();
  EXPECT_EQ(s.parameters.back().startValue, 2.0);
  EXPECT_TRUE(s.runValues.empty());
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 0);
  ok = true;
  s.EditParameters();
  EXPECT_EQ(s.parameters.back().startValue, 9.0);
  // The tie now points into the simulation's own list and not into the dialog's copy, which is
  // gone.
  EXPECT_EQ(s.parameters.back().tiedTo, &s.parameters.front());
  EXPECT_EQ(s.runValues.size(), 2u);
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 2);
  // The callback refers to locals of this test, so it is removed before they go out of scope.
  mfSetParametersDialog(nullptr);
}

TEST_F(ParamFileTest, StochasticSetFoldersAreCheckedAgainstTheProjectTree) {
  EMfSimulation& s = sim();
  // No folder of material sets: only a run on material sets loses its stochastic flag.
  struct {
    int method;
    bool stochastic;
  } withoutFolders[] = {{0, true}, {1, false}, {2, true}};
  for (const auto& c : withoutFolders) {
    // Restored for each case, because method 1 clears the flag and sets sto1 back to 0.
    s.runFlags[2] = true;
    s.sto1 = c.method;
    s.stoObjects[0].text = "3D Grid Data\\gone";
    s.stoObjects[1].text = "Empty";
    // Both checks run for every method, so each must leave the flag alone when the run does not
    // use its kind of set.
    s.CheckMaterialSetName();
    s.CheckHufSetName();
    EXPECT_EQ(s.runFlags[2], c.stochastic) << c.method;
    EXPECT_EQ(s.sto1, c.stochastic ? c.method : 0) << c.method;
    EXPECT_EQ(s.stoObjects[1].text, "Empty");
  }

  ETreeItem* root = ptGetOrCreateRootItem(SLOT_GRID3D);
  ETreeItem* folder = ptInsertItem(root, std::make_unique<TestObjectNode>(TI_3DGRIDMATFOLDER, "Material Sets"), false, nullptr);
  std::vector<std::string> paths;
  for (const char* name : {"first", "second"})
    paths.push_back(ptGetItemNamePath(
        ptInsertItem(folder, std::make_unique<TestObjectNode>(TI_3DGRIDMATSIM, name), false, nullptr)));
  s.runFlags[2] = true;
  s.sto1 = 1;
  // Only a full path that exists in the tree is kept. The bare name "second" is not a path, so it
  // is replaced by the first set in the folder and not by the set of that name. The word "Empty"
  // is left as it is.
  const struct {
    std::string stored, kept;
  } withFolders[] = {{paths[1], paths[1]}, {"second", paths[0]}, {"3D Grid Data\\gone", paths[0]}, {"Empty", "Empty"}};
  for (const auto& c : withFolders) {
    s.stoObjects[0].text = c.stored;
    s.CheckMaterialSetName();
    EXPECT_EQ(s.stoObjects[0].text, c.kept) << c.stored;
    EXPECT_TRUE(s.runFlags[2]);
  }
  // Takes the folder and its sets out of the project tree again, as the tree is not part of the
  // simulation.
  ptDeleteItem(folder, false);
}

// A parameter file that the disk fails to take, at any block or at its close, is not reported as
// written.
TEST_F(ParamFileTest, AWriteOrCloseThatFailsIsAFailedWrite) {
  sim().parameters = {EMf2kParam("HK_1", kParamHK, -1, 2.5), EMf2kParam("RIV_1", kParamRIV, -10, 0.125)};
  long operations = 0;
  {
    // A first pass without faults counts the file operations of a good write, so the loop below
    // need not know how many there are.
    LibcFaults counting;
    ASSERT_TRUE(sim().WriteParamFile(base()));
    operations = LibcFaults::operations();
  }
  ASSERT_GE(operations, 2) << "a block and the close";
  // Every operation gets a run in which it alone fails, from the first write to the close. The
  // close matters because buffered text may reach the disk only then.
  for (long n = 0; n < operations; ++n) {
    // Starts as true, so the false expected below must come from the writer.
    bool written = true;
    {
      LibcFaults faults({n});
      written = sim().WriteParamFile(base());
    }
    // Checked after the inner block, when the fault is no longer in force.
    EXPECT_FALSE(written) << "EIO at operation " << n;
  }
  // Failed writes may leave a partial file behind, so it is removed at the end.
  std::filesystem::remove(base() + ".param");
}

}  // namespace
