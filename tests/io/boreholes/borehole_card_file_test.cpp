// The borehole card file: the writer's exact text, reading back with sample data and water tables,
// and the reader's all-or-nothing rule: any error leaves the project's boreholes as they were.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "base/text/GuidText.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/borehole/BoreholeFixture.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "io/datafiles/borehole/BoreholeCardFile.h"
#include "map/bhxsect/BhXSect.h"
#include "geom/meshrefine/AllocationFailures.h"

namespace {

class BoreholeCardFileTest : public BoreholeTest {
 protected:
  void TearDown() override {
    std::filesystem::remove(path_);
    BoreholeTest::TearDown();
  }
  std::string write(const std::string& text) {
    std::ofstream(path_, std::ios::binary) << text;
    return path_;
  }
  int read(const std::string& file) {
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    const int result = daiReadBoreholeData(stream, "b.bor");
    std::fclose(stream);
    return result;
  }
  std::string contents() const {
    std::ifstream in(path_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static std::vector<boreholerec*> all() {
    std::vector<boreholerec*> list;
    for (boreholerec* b = bhGetBoreholeList(); b; b = b->next) list.push_back(b);
    return list;
  }
  std::string lastMessage() const { return ui.messages.empty() ? "" : ui.messages.back().text; }

  const std::string path_ =
      (std::filesystem::temp_directory_path() / ("zelt-bhcards-" + std::to_string(::getpid()) + ".bor")).string();
};

TEST_F(BoreholeCardFileTest, TwoBoreholesWithoutSampleDataWriteTheirBlocks) {
  boreholerec* a = addBorehole("A", 1, 2, {10, 0.5});
  boreholerec* b = addBorehole("B", 3, 4, {7, 1});
  b->contacts->horizonId = 4;
  bhGetDisplayOptions().width = 2.5;
  bool failed = false;
  bhWriteBoreholeFile(failed, path_, all(), false);
  EXPECT_FALSE(failed);
  EXPECT_EQ(contents(), "BHOLE\nDISW 2.5\nDSETS 0\n"
                        "BEGH\nBNAM \"A\"\nGUID " + utGuidToText(a->guid) + "\nCONT 2\n"
                        "  1.0\t2.0\t10.0\t1\t1\t0\n  1.0\t2.0\t0.5\t2\t2\t0\nSAMPPTS 0\nENDH\n"
                        "BEGH\nBNAM \"B\"\nGUID " + utGuidToText(b->guid) + "\nCONT 2\n"
                        "  3.0\t4.0\t7.0\t1\t1\t4\n  3.0\t4.0\t1.0\t2\t2\t0\nSAMPPTS 0\nENDH\n");
}

TEST_F(BoreholeCardFileTest, WhatIsWrittenReadsBackWithWaterTablesAndSampleData) {
  boreholerec* a = addBorehole("A", 0, 0, {10, 0});
  boreholerec* b = addBorehole("B", 5, 0, {8, -2});
  a->hasWaterTable = 1;
  a->waterTableElevation = 6.5;
  a->SetVisible(false, true);
  bhiAddSamplePoints(samplesDown(a, 2), a);
  bhiAddSamplePoints(samplesDown(b, 1), b);
  b->firstSampleIndex = 2;
  ASSERT_TRUE(bhAddSampleDataSets(a, {{1, 2, 3}, {4, 5, 6}}, {"cone", "sleeve"}));
  bhGetSampleDataSets().SetActive(fnGetDataSetAt(&bhGetSampleDataSets(), 1));
  const Guid guidA = a->guid;
  bool failed = false;
  bhWriteBoreholeFile(failed, path_, all(), false);
  EXPECT_NE(contents().find("BEGH\nHIDDEN\nBNAM \"A\""), std::string::npos);
  EXPECT_NE(contents().find("ACTDS \"sleeve\""), std::string::npos);

  bhDeleteAllBoreholes();
  ASSERT_EQ(read(path_), 0) << lastMessage();
  const std::vector<boreholerec*> back = all();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0]->guid, guidA);
  EXPECT_EQ(back[0]->hasWaterTable, 1);
  EXPECT_EQ(back[0]->waterTableElevation, 6.5);
  EXPECT_FALSE(back[0]->visible);  // the first borehole keeps its HIDDEN card
  EXPECT_TRUE(back[1]->visible);
  EXPECT_EQ(back[1]->firstSampleIndex, 2);
  functionlisttype& datasets = bhGetSampleDataSets();
  ASSERT_EQ(datasets.count(), 2);
  EXPECT_EQ(values(fnGetDataSetAt(&datasets, 1)), (std::vector<float>{4, 5, 6}));
  EXPECT_EQ(datasets.GetActive(false)->GetName(), "sleeve");
  EXPECT_EQ(back[1]->sampleValues, (std::vector<float>{6}));
}

TEST_F(BoreholeCardFileTest, ASubsetExportCarriesNoSampleData) {
  boreholerec* a = addBorehole("A", 0, 0, {10, 0});
  bhiAddSamplePoints(samplesDown(a, 2), a);
  ASSERT_TRUE(bhAddSampleDataSets(a, {{1, 2}}, {"cone"}));
  bool failed = false;
  bhWriteBoreholeFile(failed, path_, all(), true);
  EXPECT_EQ(contents().find("SAMPPTS"), std::string::npos);
  EXPECT_NE(contents().find("DSETS 0\n"), std::string::npos);
  bhDeleteAllBoreholes();
  ASSERT_EQ(read(path_), 0);
  EXPECT_TRUE(bhGetBoreholeList()->samplePoints.empty());
  EXPECT_EQ(bhGetSampleDataSets().count(), 0);
}

TEST_F(BoreholeCardFileTest, ASubsetExportCarriesTheCrossSectionsOnlyWithEveryBorehole) {
  boreholerec* a = addBorehole("A", 0, 0, {10, 0});
  boreholerec* b = addBorehole("B", 5, 0, {8, -2});
  bxGetXSectList().emplace_back();
  bxNewXSect(bxGetXSectList().back(), a, b);
  const struct {
    std::vector<boreholerec*> exported;
    bool sections;
  } cases[] = {{{a, b}, true}, {{b}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exported.size());
    bool failed = false;
    bhWriteBoreholeFile(failed, path_, c.exported, true);
    EXPECT_EQ(contents().find("XSECT\nBEGX\n") != std::string::npos, c.sections);
  }
  bxResetXSects();
}

// A file read into a project that holds its boreholes already (the same file opened twice) adds
// copies with GUIDs of their own; the file's section joins the file's boreholes, the copies, and
// leaves the project's section the only one between the first two.
TEST_F(BoreholeCardFileTest, AFilesSectionJoinsTheFilesOwnBoreholes) {
  for (const bool intoProjectWithThem : {false, true}) {
    SCOPED_TRACE(intoProjectWithThem);
    bhDeleteAllBoreholes();
    bxResetXSects();
    boreholerec* a = addBorehole("A", 0, 0, {10, 0});
    boreholerec* b = addBorehole("B", 5, 0, {8, -2});
    bxGetXSectList().emplace_back();
    bxNewXSect(bxGetXSectList().back(), a, b);
    bool failed = false;
    bhWriteBoreholeFile(failed, path_, all(), true);
    ASSERT_FALSE(failed);
    if (!intoProjectWithThem) {
      bhDeleteAllBoreholes();
      bxResetXSects();
    } else {
      ui.queueAnswer(IDOK);  // the copies' contacts lie where the first ones' do
    }
    ui.messages.clear();
    ASSERT_EQ(read(path_), 0) << lastMessage();
    const std::vector<boreholerec*> holes = all();
    const std::size_t first = intoProjectWithThem ? 2 : 0;
    ASSERT_EQ(holes.size(), first + 2);
    ASSERT_EQ(bxGetXSectList().size(), intoProjectWithThem ? 2u : 1u);
    const bhxsectrec& section = bxGetXSectList().back();
    EXPECT_EQ(section.leftHole, holes[first]);
    EXPECT_EQ(section.rightHole, holes[first + 1]);
    if (intoProjectWithThem) {
      EXPECT_EQ(bxGetXSectList().front().leftHole, holes[0]);
      EXPECT_EQ(bxGetXSectList().front().rightHole, holes[1]);
    }
  }
  bxResetXSects();
}

TEST_F(BoreholeCardFileTest, CardsReadWhateverTheirCaseWithOneToThreeIds) {
  write("bhole\nBegH\nbnam \"Hole (2)\"\ncont 3\n0 0 10 5\n0 0 5 6 2\n0 0 0 7 8 9\nEndH\n"
        "BEGH\nBNAM \"Hole (2)\"\nCONT 2\n1 1 1 1\n1 1 0 1\nENDH\n");
  ASSERT_EQ(read(path_), 0) << lastMessage();
  const std::vector<boreholerec*> back = all();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0]->name, "Hole (2)");
  EXPECT_EQ(back[1]->name, "Hole (3)");
  const contactrec* c = back[0]->contacts;
  EXPECT_EQ((std::vector<int>{c->soilId, c->hguId, c->horizonId}), (std::vector<int>{5, 5, 0}));
  c = c->below;
  EXPECT_EQ((std::vector<int>{c->soilId, c->hguId, c->horizonId}), (std::vector<int>{6, 6, 2}));
  c = c->below;
  EXPECT_EQ((std::vector<int>{c->soilId, c->hguId, c->horizonId}), (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(back[0]->bottom.z, 0);
}

// DISW gives the display width, the mean of its two values when it has two; without it the width is
// computed from the boreholes read.
TEST_F(BoreholeCardFileTest, TheDisplayWidthComesFromDiswOrTheBoreholes) {
  const std::string hole = "BEGH\nCONT 2\n0 0 10 1\n0 0 0 1\nENDH\n";
  const struct {
    std::string disw;
    double width;  // 0: computed, so not the width the project had
  } cases[] = {{"DISW 2 4\n", 3.0}, {"DISW 5\n", 5.0}, {"DISW 6, 1\n", 3.5}, {"", 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.disw);
    bhDeleteAllBoreholes();
    bhGetDisplayOptions().width = 99.0;
    write("BHOLE\n" + c.disw + hole);
    ASSERT_EQ(read(path_), 0) << lastMessage();
    if (c.width > 0)
      EXPECT_DOUBLE_EQ(bhGetDisplayOptions().width, c.width);
    else
      EXPECT_NE(bhGetDisplayOptions().width, 99.0);
  }
}

// Each name is made unique against the names read before it, in file order; a borehole without BNAM
// takes the default name the same way.
TEST_F(BoreholeCardFileTest, NamesAreMadeUniqueInReadingOrder) {
  const struct {
    std::vector<const char*> given;  // null: no BNAM card
    std::vector<std::string> names;
  } cases[] = {
      {{"A", "B"}, {"A", "B"}},
      {{nullptr, nullptr, "borehole (2)"}, {"borehole (1)", "borehole (2)", "borehole (3)"}},
      {{"A", nullptr, "A", "A (2)"}, {"A", "borehole (1)", "A (2)", "A (3)"}},
      {{"a/b", "a/b"}, {"ab", "ab (2)"}},
  };
  for (const auto& c : cases) {
    std::string file = "BHOLE\n";
    for (std::size_t i = 0; i < c.given.size(); ++i) {
      file += "BEGH\n";
      if (c.given[i]) file += std::string("BNAM \"") + c.given[i] + "\"\n";
      // Apart, so that no contact shares a location.
      file += "CONT 2\n" + std::to_string(i) + " 0 10 1\n" + std::to_string(i) + " 0 0 1\nENDH\n";
    }
    SCOPED_TRACE(file);
    bhDeleteAllBoreholes();
    write(file);
    ASSERT_EQ(read(path_), 0) << lastMessage();
    std::vector<std::string> names;
    for (const boreholerec* b : all()) names.push_back(b->name);
    EXPECT_EQ(names, c.names);
  }
}

// A GUID that a borehole carries already (the file read twice, or twice within one file) leaves the new
// borehole its own.
TEST_F(BoreholeCardFileTest, AGuidAlreadyCarriedIsNotTakenAgain) {
  const std::string a = utGuidToText(newGuid()), b = utGuidToText(newGuid());
  write("BHOLE\nBEGH\nGUID " + a + "\nCONT 2\n0 0 10 1\n0 0 0 1\nENDH\n"
        "BEGH\nGUID " + b + "\nCONT 2\n1 0 10 1\n1 0 0 1\nENDH\n"
        "BEGH\nGUID " + a + "\nCONT 2\n2 0 10 1\n2 0 0 1\nENDH\n");
  ASSERT_EQ(read(path_), 0) << lastMessage();
  ui.queueAnswer(IDOK);  // the second read's contacts lie where the first's do
  ASSERT_EQ(read(path_), 0) << lastMessage();
  const std::vector<boreholerec*> back = all();
  ASSERT_EQ(back.size(), 6u);
  EXPECT_EQ(utGuidToText(back[0]->guid), a);
  EXPECT_EQ(utGuidToText(back[1]->guid), b);
  std::set<std::string> distinct;
  for (const boreholerec* h : back) distinct.insert(utGuidToText(h->guid));
  EXPECT_EQ(distinct.size(), 6u);
}

TEST_F(BoreholeCardFileTest, AnErrorNamesItsLineAndLeavesTheProjectAsItWas) {
  boreholerec* old = addBorehole("old", 50, 50, {3, 1});
  const Guid oldGuid = old->guid;
  bhGetDisplayOptions().width = 4.0;
  struct Case {
    const char* file;
    std::string message;
  } cases[] = {
      {"BHOLE\nDISW 9\nCONT 2\n", "CONT card on line 3 encountered before BEGH card.  Open aborted."},
      {"BHOLE\nBEGH\nCONT 0\n", "All boreholes must have at least 1 contact (line 3 in file).  Open aborted."},
      {"BHOLE\nBEGH\nCONT 2\n0 0 1 1\n", "Could not read contact info on line 5. Open aborted."},
      {"BHOLE\nBEGH\nCONT 2000000000\n0 0 1 1\n", "Could not read contact info on line 5. Open aborted."},
      {"BHOLE\nBEGH\nCONT 1\n0 0 1\n", "Could not read HGU or soil ID info on line 4. Open aborted."},
      {"BHOLE\nBEGH\nENDH\n",
       "ENDH card on line 3 encountered before CONT card.  All boreholes must have at least 1 contact.  Open "
       "aborted."},
      {"BHOLE\nDSETS 1 a\nACTDS b\n",
       "The active dataset name following the ACTDS card on line 3 does not match any of the dataset names "
       "following the DSETS card.  Open aborted."},
      {"BHOLE\nBEGH\nSAMPPTS 1\n", "DSETS card must be included at top of file if SAMPPTS cards are to be used (line "
                                   "3 in file).  Open aborted."},
      {"BHOLE\nDSETS 1 a\nBEGH\nCONT 2\n0 0 9 1\n0 0 1 1\nSAMPPTS 2\n0 0 5 1\n0 0 6 1\n",
       "Sample points must be listed in order of highest elevation to lowest (line 9 in file). Open aborted."},
      // A complete borehole, then an error on the last line.
      {"BHOLE\nBEGH\nBNAM \"new\"\nCONT 2\n0 0 9 1\n0 0 1 1\nENDH\nWTE 3\n",
       "WTE card on line 8 encountered before BEGH card.  Open aborted."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ui.messages.clear();
    write(c.file);
    EXPECT_EQ(read(path_), 1);
    EXPECT_EQ(lastMessage(), c.message);
    ASSERT_EQ(all().size(), 1u);
    EXPECT_EQ(bhGetBoreholeList()->guid, oldGuid);
    EXPECT_EQ(bhGetDisplayOptions().width, 4.0);
  }
}

// The lines of a T-PROGS block count, so an error after the block names its own line.
TEST_F(BoreholeCardFileTest, AnErrorAfterATprogsBlockNamesItsOwnLine) {
  write("BHOLE\nBEGTPROGS\nNEWFORMAT\nMATIDS\t1\t2\t\nENDTPROGS\nWTE 3\n");
  EXPECT_EQ(read(path_), 1);
  EXPECT_EQ(lastMessage(), "WTE card on line 6 encountered before BEGH card.  Open aborted.");
  tpDeleteSimulation();
}

// A BEGH before the open borehole's ENDH starts the next borehole; one left without contacts goes with
// the boreholes that have no vertical extent.
TEST_F(BoreholeCardFileTest, ABeghBeforeTheEndhStartsTheNextBorehole) {
  const struct {
    const char* file;
    std::vector<std::string> names;
    std::string warning;
  } cases[] = {
      {"BHOLE\nBEGH\nBNAM \"A\"\nCONT 2\n0 0 10 1\n0 0 0 1\nBEGH\nBNAM \"B\"\nCONT 2\n1 0 10 1\n1 0 0 1\nENDH\n",
       {"A", "B"}, ""},
      {"BHOLE\nBEGH\nBNAM \"A\"\nBEGH\nBNAM \"B\"\nCONT 2\n1 0 10 1\n1 0 0 1\nENDH\n", {"B"},
       "KVX doesn't support boreholes with only one contact. The following boreholes have been deleted: A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    bhDeleteAllBoreholes();
    ui.messages.clear();
    write(c.file);
    ASSERT_EQ(read(path_), 0) << lastMessage();
    std::vector<std::string> names;
    for (const boreholerec* b : all()) names.push_back(b->name);
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(lastMessage(), c.warning);
  }
}

TEST_F(BoreholeCardFileTest, CancellingTheSameLocationQuestionAbortsTheImport) {
  addBorehole("old", 0, 0, {10, 0});
  write("BHOLE\nBEGH\nCONT 2\n0 0 10 1\n0 0 0 1\nENDH\n");
  ui.queueAnswer(IDCANCEL);
  EXPECT_EQ(read(path_), 1);
  EXPECT_EQ(lastMessage(), "Import aborted.");
  EXPECT_EQ(all().size(), 1u);
}

// The question comes when a new contact lies where an existing one or an earlier new one does, and
// only while the project held boreholes before the read.
TEST_F(BoreholeCardFileTest, TheSameLocationQuestionComesOnlyForAContactAlreadyThere) {
  const struct {
    const char* file;
    bool asked;
    std::size_t boreholes;  // after answering OK
    bool intoEmptyProject = false;
  } cases[] = {
      {"BHOLE\nBEGH\nCONT 2\n0 0 10 1\n0 0 0 1\nENDH\n", true, 2},
      {"BHOLE\nBEGH\nCONT 2\n5 5 10 1\n5 5 0 1\nENDH\nBEGH\nCONT 2\n5 5 10 1\n5 5 -3 1\nENDH\n", false, 2, true},
      {"BHOLE\nBEGH\nCONT 3\n7 7 10 1\n7 7 4 1\n7 7 4 2\nENDH\n", false, 1, true},
      {"BHOLE\nBEGH\nCONT 2\n5 5 10 1\n5 5 0 1\nENDH\nBEGH\nCONT 2\n5 5 10 1\n5 5 -3 1\nENDH\n", true, 3},
      {"BHOLE\nBEGH\nCONT 2\n0 0 9 1\n0 0 -1 1\nENDH\nBEGH\nCONT 2\n1 0 10 1\n1 0 0 1\nENDH\n", false, 3},
      {"BHOLE\nBEGH\nCONT 2\n-0 -0 10 1\n-0 -0 -5 1\nENDH\n", true, 2},              // -0 lies at 0
      {"BHOLE\nBEGH\nCONT 3\n7 7 10 1\n7 7 4 1\n7 7 4 2\nENDH\n", true, 2},           // one elevation twice
      {"BHOLE\nBEGH\nCONT 3\n7 7 4 1\n7 7 10 1\n7 7 0 2\nENDH\n", false, 2},          // listed out of order
      {"BHOLE\nBEGH\nCONT 2\n7 7 10 1\n8 7 0 1\nENDH\nBEGH\nCONT 2\n8 7 5 1\n8 7 0 1\nENDH\n", true, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    bhDeleteAllBoreholes();
    if (!c.intoEmptyProject) addBorehole("old", 0, 0, {10, 0});
    ui.messages.clear();
    write(c.file);
    if (c.asked) ui.queueAnswer(IDOK);
    EXPECT_EQ(read(path_), 0);
    EXPECT_EQ(!ui.messages.empty(), c.asked);
    EXPECT_EQ(all().size(), c.boreholes);
  }
}

// A file whose dataset names match the project's asks nothing; a differing name asks once, and the
// answer picks the names the extended datasets carry (Cancel undoes the read). A second DSETS card
// counts for nothing.
TEST_F(BoreholeCardFileTest, DifferingDataSetNamesAskWhichNamesToKeep) {
  const char* const same = "DSETS 2 \"cone\" \"sleeve\"\n";
  const char* const renamed = "DSETS 2 \"cone\" \"friction\"\n";
  const struct {
    std::string cards;
    int answer;  // 0: no question expected
    int result;
    std::vector<std::string> names;  // after the read
  } cases[] = {
      {same, 0, 0, {"cone", "sleeve"}},
      {std::string(same) + renamed, 0, 0, {"cone", "sleeve"}},
      {renamed, IDYES, 0, {"cone", "friction"}},
      {renamed, IDNO, 0, {"cone", "sleeve"}},
      {renamed, IDCANCEL, 1, {"cone", "sleeve"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cards + " answer " + std::to_string(c.answer));
    bhDeleteAllBoreholes();
    boreholerec* old = addBorehole("old", 0, 0, {10, -5});
    bhiAddSamplePoints(samplesDown(old, 1), old);
    ASSERT_TRUE(bhAddSampleDataSets(old, {{1}, {2}}, {"cone", "sleeve"}));
    ui.messages.clear();
    write("BHOLE\n" + c.cards + "BEGH\nBNAM \"new\"\nCONT 2\n5 5 10 1\n5 5 0 1\nSAMPPTS 1\n5 5 4 7 8\nENDH\n");
    if (c.answer) ui.queueAnswer(c.answer);
    EXPECT_EQ(read(path_), c.result) << lastMessage();
    ASSERT_EQ(ui.messages.size(), c.answer ? 1u : 0u);
    if (c.answer) {
      EXPECT_EQ(ui.messages.front().text, "Dataset names differ from existing dataset names.  Replace existing names?");
    }
    EXPECT_EQ(all().size(), c.result ? 1u : 2u);
    functionlisttype& datasets = bhGetSampleDataSets();
    ASSERT_EQ(datasets.count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(fnGetDataSetAt(&datasets, i)->GetName(), c.names[i]);
    EXPECT_EQ(values(fnGetDataSetAt(&datasets, 1)), c.result ? (std::vector<float>{2}) : (std::vector<float>{2, 8}));
  }
}

// Memory running out at any point of a read that makes or extends the sample datasets leaves the
// project's boreholes and their sample data as they were.
TEST_F(BoreholeCardFileTest, RunningOutOfMemoryAnywhereKeepsTheSampleDataAsTheyWere) {
  write("BHOLE\nDSETS 1 \"cone\"\nBEGH\nBNAM \"new\"\nCONT 2\n5 5 10 1\n5 5 0 1\nSAMPPTS 2\n5 5 8 7\n5 5 2 "
        "9\nENDH\n");
  for (const bool hadDataSet : {true, false}) {
    SCOPED_TRACE(hadDataSet ? "with a dataset before" : "without a dataset before");
    const std::vector<float> before = hadDataSet ? std::vector<float>{1, 2} : std::vector<float>{};
    bool finished = false;
    int failures = 0;
    for (long n = 1; n < 20000 && !finished; ++n) {
      bhDeleteAllBoreholes();
      boreholerec* old = addBorehole("old", 0, 0, {10, 0});
      if (hadDataSet) {
        bhiAddSamplePoints(samplesDown(old, 2), old);
        ASSERT_TRUE(bhAddSampleDataSets(old, {before}, {"cone"}));
        ASSERT_TRUE(bhFillCurrentSampleDataScalarArrays(bhGetBoreholeList()));
      }
      const std::vector<float> oldValues = old->sampleValues;
      ui.messages.clear();
      failAllocationAfter(n);
      const int result = read(path_);
      const bool failed = allocationFailed();
      failAllocationAfter(0);
      finished = !failed;
      functionlisttype& datasets = bhGetSampleDataSets();
      if (!failed) {
        EXPECT_EQ(result, 0) << lastMessage();
        ASSERT_EQ(datasets.count(), 1);
        EXPECT_EQ(values(datasets.head()), hadDataSet ? (std::vector<float>{1, 2, 7, 9}) : (std::vector<float>{7, 9}));
        continue;
      }
      // A routine that reports its own shortage and goes on (a material record) lets the read finish.
      if (result == 0) continue;
      SCOPED_TRACE("allocation " + std::to_string(n));
      ++failures;
      ASSERT_EQ(all().size(), 1u);
      EXPECT_EQ(all().front(), old);
      ASSERT_EQ(datasets.count(), hadDataSet ? 1 : 0);
      if (hadDataSet) {
        EXPECT_EQ(datasets.head()->GetName(), "cone");
        EXPECT_EQ(values(datasets.head()), before);
      }
      EXPECT_EQ(old->sampleValues, oldValues);
    }
    EXPECT_TRUE(finished);
    EXPECT_GT(failures, 0);
  }
}

}  // namespace
