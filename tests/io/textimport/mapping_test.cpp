// The data kinds, the Finish checks of the mapping, the header row's names and times, the point
// filter's range and the driver's run from file to importer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "BoreholeFixture.h"
#include "CoverageBuilder.h"
#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/view/DataExtents.h"
#include "io/textimport/ColumnMapping.h"
#include "io/textimport/DataExtents.h"
#include "io/textimport/TextFileScan.h"
#include "io/textimport/TextImportDriver.h"
#include "io/textimport/TextImportRun.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "platform/BusyState.h"
#include "support/SilentProgressBar.h"

namespace {

// The result refers into the caller's list, so that list must outlive it; passing a temporary
// would leave a dangling reference. An unknown name throws, which fails the test at once.
const EImportDataType& kindNamed(const std::vector<EImportDataType>& kinds, const std::string& name) {
  for (const EImportDataType& kind : kinds)
    if (kind.m_name == name) return kind;
  throw std::runtime_error("no kind " + name);
}

// Sets the kind and the column types only. Delimiters, rows and line count keep their defaults, so
// tests that read a file have to fill them in.
ETextImportMapping mapped(const std::string& kind, const std::vector<std::string>& types) {
  ETextImportMapping mapping;
  mapping.m_kind = kind;
  for (const std::string& type : types) mapping.m_columns.push_back({type});
  return mapping;
}

std::vector<EImportDataType> kinds() {
  std::vector<EImportDataType> list;
  daiGetImportDataTypes(list);
  return list;
}

TEST(ImportKinds, FinishChecksRepeatsRequiredTypesAndValidators) {
  const std::vector<EImportDataType> list = kinds();
  struct Case {
    std::string kind;
    std::vector<std::string> types;
    bool accepted;
    std::string message;
  };
  // Two X columns are refused while two data set columns are accepted, so repeats depend on the
  // type. A well's screen length needs a second column to place it: with the screen bottom it
  // passes, alone it is refused with the list of choices.
  const std::vector<Case> cases = {
      {kTiScatter2D, {"X", "X", "Y"}, false, "You have mapped some attributes twice.\n"},
      {kTiScatter2D, {"X", "Y", "Data set", "Data set"}, true, ""},
      {kTiScatter2D, {"X", "Label"}, false, "You have not mapped all the required attributes."},
      {kTiWell, {"Name", "Screen Length", "Screen Bottom"}, true, ""},
      {kTiWell, {"Name", "Screen Length"}, false,
       "You cannot map Screen Length without specifying one of the following:\n Depth, Screen Top, or Screen Bottom."},
      {kTiWell, {"Depth", "Screen Top"}, false, "You cannot simulataneously map Screen Top and Depth."},
      {kTiWell, {"X", "X", "Depth"}, false, "You have mapped some attributes twice.\n"},
      {kTiBorehole, {"X", "Y", "Z", "Soil ID"}, false, "You must include the borehole name with each contact.  "},
      {kTiBorehole, {"Name", "X", "Y", "Z", "HGU ID"}, true, ""},
      {kTiObservation, {"Name", "X"}, false, "You must define X and Y"},
  };
  for (const Case& c : cases) {
    // Declared anew for each case, so a message from a refused mapping cannot carry over into an
    // accepted one, where an empty text is expected.
    std::string message;
    EXPECT_EQ(tiCheckMapping(kindNamed(list, c.kind), mapped(c.kind, c.types), message), c.accepted) << c.kind;
    EXPECT_EQ(message, c.message) << c.kind;
  }
  std::string error;
  // This check returns true and still fills in the text, so the text must be looked at even when
  // the columns are accepted.
  EXPECT_TRUE(daiCheckObservationColumns(mapped(kTiObservation, {"X", "Y", "Obs. h interval", "Obs. h std. dev"}),
                                            error));
  EXPECT_EQ(error, "You cannot import both the observation interval and the observation standard deviation");
}

// The second argument matters for boreholes: the name box is absent with false and present with
// true, while for 3D scatter points it is there even with false.
TEST(ImportKinds, NoDataAndNameBoxFollowTheKind) {
  EXPECT_FALSE(tiKindTakesNoData(kTiPumping));
  EXPECT_FALSE(tiKindTakesNoData(kTiBorehole));
  EXPECT_TRUE(tiKindTakesNoData(kTiScatter2D));
  EXPECT_TRUE(tiKindTakesObjectName(kTiScatter3D, false));
  EXPECT_FALSE(tiKindTakesObjectName(kTiBorehole, false));
  EXPECT_TRUE(tiKindTakesObjectName(kTiBorehole, true));
}

TEST(HeaderCommit, NamesAndTimesOfDataSetColumns) {
  ETextImportMapping mapping = mapped(kTiScatter2D, {"X", "Y", "Data set", "Data set", "Data set", "Data set"});
  HeaderCommitFailure failure;
  // The part before the bar is the name and the part after it the time, so "conc|1.5" gives conc
  // at 1.5. A time with slashes is read as a date, month first. The empty last heading falls back
  // to the object name, pts.
  ASSERT_TRUE(tiCommitHeaders(mapping, {"", "", "conc|1.5", "conc|2.5", "conc|1/2/2003", ""}, "pts", failure));
  EXPECT_EQ(mapping.m_columns[2].m_dataSetName, "conc");
  EXPECT_EQ(mapping.m_columns[3].m_dataSetName, "conc");
  EXPECT_DOUBLE_EQ(mapping.m_columns[2].m_time, 1.5);
  EXPECT_DOUBLE_EQ(mapping.m_columns[3].m_time, 2.5);
  EXPECT_EQ(mapping.m_columns[4].m_timeIsDate, 1);
  EXPECT_DOUBLE_EQ(mapping.m_columns[4].m_time, 37623.0);  // 2 January 2003
  EXPECT_EQ(mapping.m_columns[5].m_dataSetName, "pts");

  ETextImportMapping bad = mapped(kTiScatter2D, {"X", "Data set"});
  EXPECT_FALSE(tiCommitHeaders(bad, {"", "conc|abc"}, "pts", failure));
  // The failure holds a zero-based index while its message counts from one, so index 1 goes with
  // "column 2".
  EXPECT_EQ(failure.column, 1);
  // Searching backwards from position 0 can only match at the very start, so this tests a prefix
  // and leaves the example at the message's end open.
  EXPECT_EQ(failure.message.rfind("Enter the name and time in header row of column 2 using the correct format "
                                  "(\"name|time\").  For example, ",
                                  0),
            0u);

  ETextImportMapping samples = mapped(kTiBoreholeSample, {"Name", "Data set", "Data set"});
  ASSERT_TRUE(tiCommitHeaders(samples, {"", "", "Cl"}, "", failure));
  // With no heading and no object name to fall back on, the column takes its type's name. The next
  // one shows that a heading without a bar is used whole as the name.
  EXPECT_EQ(samples.m_columns[1].m_dataSetName, "Data set");
  EXPECT_EQ(samples.m_columns[2].m_dataSetName, "Cl");
}

class TextFileTest : public BoreholeTest {
 protected:
  // The sheet callbacks of these tests capture local variables by reference, so the callback is
  // cleared before another test could reach it.
  void TearDown() override {
    tiSetTextImportSheet(nullptr);
    std::filesystem::remove(path_);
    BoreholeTest::TearDown();
  }
  // The process id goes in front so that the extension stays at the end, where the choice of
  // delimiters looks for it.
  std::string write(const std::string& name, const std::string& text) {
    path_ = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + name)).string();
    std::ofstream(path_, std::ios::binary) << text;
    return path_;
  }
  std::string lastMessage() const { return ui.messages.empty() ? "" : ui.messages.back().text; }
  std::string path_;
};

TEST_F(TextFileTest, RunStartsFromTheExtensionsDelimitersAndRefusesBadFiles) {
  unsigned seen = 0;
  // Returning false stands for the user cancelling, so Run returns false too, but only after the
  // callback has noted the delimiters it was offered.
  tiSetTextImportSheet([&](const ETextImportRun& run, ETextImportMapping&) {
    seen = run.Options().m_delimiters;
    return false;
  });
  ETextImportMapping mapping;
  // The comma is added for the lower-case extension only: data.csv starts with space, tab and
  // comma, DATA.CSV with space and tab.
  for (const auto& [name, delimiters] :
       std::vector<std::pair<std::string, unsigned>>{{"data.csv", TI_SPACE | TI_TAB | TI_COMMA},
                                                     {"DATA.CSV", TI_SPACE | TI_TAB}}) {
    ETextImportRun run(write(name, "1,2\n"), {}, &mapping);
    EXPECT_FALSE(run.Run());
    EXPECT_EQ(seen, delimiters) << name;
  }
  struct Case {
    std::string text;
    std::string message;
  };
  // An empty file fails on its line count. Five bare newlines do count as lines but hold no
  // fields, so the run ends with a different message.
  for (const Case& c : std::vector<Case>{{"", "No lines detected in file. Aborting."},
                                         {"\n\n\n\n\n", "Unable to import data."}}) {
    ETextImportRun run(write("empty.txt", c.text), {}, &mapping);
    EXPECT_FALSE(run.Run());
    EXPECT_EQ(lastMessage(), c.message);
  }
  EXPECT_FALSE(daImportTextFile("/nonexistent/zelt/file.txt"));
  EXPECT_EQ(lastMessage(), "Unable to read the file.");
}

TEST_F(TextFileTest, ACancelledWizardImportsNothingAndStillFitsTheView) {
  tiSetTextImportSheet([](const ETextImportRun&, ETextImportMapping&) { return false; });
  int scans = 0;
  // The probe counts how often the data extents are gathered, which is how the test notices that
  // the view is fitted. It captures a local counter, so it has to be unregistered before the test
  // returns.
  maRegisterExtentsProvider("cancel probe", 15, [&scans](maExtentsScan&) { ++scans; });
  const int module = tnGetCurrentModule();
  EXPECT_FALSE(daImportTextFile(write("cancel.txt", "1 2\n")));
  maUnregisterExtentsProvider("cancel probe");
  EXPECT_GT(scans, 0) << "the view is fitted to the data";
  EXPECT_EQ(tnGetCurrentModule(), module);
}

TEST_F(TextFileTest, RunLiftsTheBusyStateWhileTheWizardIsUpAndPutsItBack) {
  int busyInSheet = -1;
  tiSetTextImportSheet([&](const ETextImportRun&, ETextImportMapping&) {
    busyInSheet = ouBusyCount();
    return false;
  });
  // Busy calls are counted, so two are made: the sheet must see 0, and afterwards the count must
  // be 2 again and not merely above zero.
  ouSetBusy(true);
  ouSetBusy(true);
  ETextImportMapping mapping;
  ETextImportRun run(write("busy.txt", "1 2\n"), {}, &mapping);
  EXPECT_FALSE(run.Run());
  EXPECT_EQ(busyInSheet, 0);
  EXPECT_EQ(ouBusyCount(), 2);
  ouResetBusy();
}

TEST_F(TextFileTest, FinishedBoreholeMappingAddsBoreholesInThe2DScatterModule) {
  // Four contact rows under two names, A and B, make two boreholes. The last row has no newline at
  // its end and still has to be read.
  write("holes.txt", "Name\tX\tY\tZ\tSoil ID\nA\t1\t2\t10\t1\nA\t1\t2\t5\t2\nB\t3\t4\t8\t1\nB\t3\t4\t2\t2");
  tiSetTextImportSheet([](const ETextImportRun& run, ETextImportMapping& mapping) {
    mapping = mapped(kTiBorehole, {"Name", "X", "Y", "Z", "Soil ID"});
    // The run's options carry the delimiters it chose for the file. They replace the whole parse
    // options, so they are copied first and the start and heading rows set after; the other way
    // round would lose the rows.
    mapping.m_parseOptions = run.Options();
    mapping.m_parseOptions.m_startRow = 1;
    mapping.m_parseOptions.m_headingRow = 1;
    return true;
  });
  // The test starts in a module other than the expected one, so the change made by the import can
  // be seen.
  tnSetCurrentModule(MODULE_TIN);
  // Cleared so that a data flag found after the import must have been set by it.
  setProjectModifiedFlags(PM_ALL, 0);
  ASSERT_TRUE(daImportTextFile(path_)) << lastMessage();
  EXPECT_EQ(bhCountBoreholes(bhGetBoreholeList()), 2);
  EXPECT_EQ(tnGetCurrentModule(), MODULE_2DSCAT);
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0) << "imported objects ask for the project to be saved";
  setProjectModifiedFlags(PM_ALL, 0);

  // The same file is now mapped as wells. No active coverage with wells has been set up, so the
  // import is refused after the sheet has been accepted, and the current module stays as the first
  // import left it.
  tiSetTextImportSheet([](const ETextImportRun& run, ETextImportMapping& mapping) {
    mapping = mapped(kTiWell, {"Name"});
    mapping.m_parseOptions = run.Options();
    return true;
  });
  EXPECT_FALSE(daImportTextFile(path_));
  EXPECT_EQ(lastMessage(),
            "To import wells, the active coverage must have the option for wells turned on.  Import aborted.");
  EXPECT_EQ(tnGetCurrentModule(), MODULE_2DSCAT);
}

TEST_F(TextFileTest, FinishedSampleMappingMakesTheBoreholesModuleCurrent) {
  write("samples.csv", "Name,X,Y,Z,Cl\nA,1,2,10,0.5\nA,1,2,5,0.7\n");
  tiSetTextImportSheet([](const ETextImportRun& run, ETextImportMapping& mapping) {
    mapping = mapped(kTiBoreholeSample, {"Name", "X", "Y", "Z", "Data set"});
    // The name is set by hand because this sheet does not pass the headings through
    // tiCommitHeaders. Index 4 is the fifth column, Cl.
    mapping.m_columns[4].m_dataSetName = "Cl";
    mapping.m_parseOptions = run.Options();
    mapping.m_parseOptions.m_startRow = 1;
    mapping.m_parseOptions.m_headingRow = 1;
    return true;
  });
  tnSetCurrentModule(MODULE_TIN);
  ASSERT_TRUE(daImportTextFile(path_)) << lastMessage();
  // Both rows belong to borehole A but lie at different Z, and each counts as a sample point.
  EXPECT_EQ(bhCountSamplePoints(bhGetBoreholeList()), 2);
  EXPECT_EQ(tnGetCurrentModule(), MODULE_BOREHOLE);
}

TEST_F(TextFileTest, ExtentsOfTheMappedColumnsBecomeTheFirstArea) {
  write("xy.txt", "x y\n-10 5\n-2 7\n-6 1\n");
  std::FILE* file = std::fopen(path_.c_str(), "rb");
  ETextImportMapping mapping = mapped(kTiScatter2D, {"X", "Y"});
  mapping.m_parseOptions.m_delimiters = TI_SPACE;
  // The line count has to be in the options before the extents are computed from them.
  mapping.m_parseOptions.m_lineCount = tiCountLines(file);
  mapping.m_parseOptions.m_startRow = 1;
  mapping.m_parseOptions.m_headingRow = 1;
  SilentProgressBar bar;
  // The progress window is lent for this one call and taken back after it, since the bar is a
  // local object.
  utSetProgressWindow(&bar);
  tiComputeExtents(path_, file, mapping);
  utSetProgressWindow(nullptr);
  // The file is read under one text, the range worked out under the next.
  std::vector<std::string> shown;
  // The changing part from " (" on is cut off, so repeated updates of one status read alike. A
  // text without it is kept whole, because a length of npos means up to the end.
  for (const auto& status : ui.statusTexts) shown.push_back(status.text.substr(0, status.text.find(" (")));
  // Only neighbouring repeats are dropped, so the list also proves the order: a return to the
  // first text would appear as a third entry.
  shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "Reading file to determine minimum/maximum X and Y values.  Select [DEL] to abort.",
                       "Computing minimum/maximum X and Y.  Select [DEL] to abort."}));
  // A reference into the mapping, so the checks further down see the options as they are after
  // each later change.
  const EFilterOptions& filter = mapping.m_filterOptions;
  EXPECT_DOUBLE_EQ(filter.m_dataXMin, -10);
  EXPECT_DOUBLE_EQ(filter.m_dataXMax, -2);
  EXPECT_DOUBLE_EQ(filter.m_areaYMin, 1);
  EXPECT_DOUBLE_EQ(filter.m_areaYMax, 7);
  // The X values run from -10 to -2, a width of 8, and the spacing is a tenth of that.
  EXPECT_DOUBLE_EQ(filter.m_gridSpacingX, 0.8);
  // A second range leaves the area the user may have edited.
  mapping.m_filterOptions.SetDataExtents(0, 1, 0, 1);
  EXPECT_DOUBLE_EQ(filter.m_areaXMin, -10);
  // Delete held stops the reading: the range is that of the lines read so far.
  ui.deleteHeld = true;
  // Fresh options remove the earlier range and area, so what is checked next comes from the
  // interrupted reading alone. Only the first data row, -10 5, was read, which makes minimum and
  // maximum X equal.
  mapping.m_filterOptions = EFilterOptions();
  tiComputeExtents(path_, file, mapping);
  ui.deleteHeld = false;
  EXPECT_DOUBLE_EQ(filter.m_dataXMin, -10);
  EXPECT_DOUBLE_EQ(filter.m_dataXMax, -10);
  EXPECT_DOUBLE_EQ(filter.m_dataYMax, 5);
  std::fclose(file);
  EXPECT_EQ(tiNthPointSuffix(1), "point");
  EXPECT_EQ(tiNthPointSuffix(2), "nd point");
  EXPECT_EQ(tiNthPointSuffix(21), "th point");
}

// The range is that of the X and Y the import will read: the lines are cut into fields as the
// wizard cuts them, and a label or other text in a column that is not X or Y does not end it.
TEST_F(TextFileTest, ExtentsReadTheMappedFieldsAsTheImportCutsThem) {
  // In the first row the quotes keep "well c" as one field, so 9 lands in the X column; cut at the
  // space, the fields would shift by one. In the last row "end" stops the reading, so neither its
  // Y of 7 nor the 8,8 after it widens the range, and the maxima stay 4 and 6.
  struct Case {
    const char* content;
    unsigned delimiters;
    std::vector<std::string> types;
    double xMin, xMax, yMin, yMax;
  } cases[] = {
      {"well-a 4 -3\nwell-b 1 6\n\"well c\" 9 2\n", TI_SPACE, {"Label", "X", "Y"}, 1, 9, -3, 6},
      {"4;-3;note\n1;6;other note\n", TI_SEMICOLON, {"X", "Y", kTiNotMapped}, 1, 4, -3, 6},
      {"4,-3\n1,6\nend,7\n8,8\n", TI_COMMA, {"X", "Y"}, 1, 4, -3, 6},  // a non-number X still ends it
  };
  for (const Case& c : cases) {
    write("xy.txt", c.content);
    std::FILE* file = std::fopen(path_.c_str(), "rb");
    ETextImportMapping mapping = mapped(kTiScatter2D, c.types);
    mapping.m_parseOptions.m_delimiters = c.delimiters;
    mapping.m_parseOptions.m_lineCount = tiCountLines(file);
    // No heading row is set here, so the first line is data: the smallest Y, -3, comes from it in
    // each case.
    mapping.m_parseOptions.m_startRow = 1;
    tiComputeExtents(path_, file, mapping);
    std::fclose(file);
    const EFilterOptions& filter = mapping.m_filterOptions;
    // Comparing the four bounds as one vector shows all of them together when a case fails.
    EXPECT_EQ((std::vector<double>{filter.m_dataXMin, filter.m_dataXMax, filter.m_dataYMin, filter.m_dataYMax}),
              (std::vector<double>{c.xMin, c.xMax, c.yMin, c.yMax}))
        << c.content;
  }
}

}  // namespace
