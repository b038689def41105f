// The 2D grid as ARC/INFO and GRASS ASCII grids: the headers and cells the export writes, what
// GDAL reads of them, a cancelled inactive value that leaves the file alone, and the import as a
// new grid or a data set, with a bad file leaving the grid as it was.
#include <gdal.h>

#include <fstream>
#include <optional>

#include "GridFixture.h"
#include "ShapefileTestFiles.h"
#include "data/DataSetNode.h"
#include "data/FileBackedDataSets.h"
#include "data/tree/Questions.h"
#include "geom/gisgrids/AsciiGridExport.h"
#include "geom/gisgrids/AsciiGridImport.h"
#include "gis/export/AsciiGridFiles.h"
#include "wingui/dialogs/Questions.h"

namespace {

// Answers the inactive-value question with the set value (none: Cancel) and the grid question
// with the set choice (none: Cancel).
class Answers : public QuestionAsker, public QuestionDialogs {
 public:
  // Installs the object as the answerer of both kinds of question for as long as it lives. The
  // destructor sets both slots to null rather than back to an earlier asker, so two of these must
  // not overlap.
  Answers() {
    setQuestionAsker(this);
    utSetQuestionDialogs(this);
  }
  ~Answers() override {
    setQuestionAsker(nullptr);
    utSetQuestionDialogs(nullptr);
  }
  bool askText(const std::string&, const std::string&, std::string&) override { return false; }
  bool askInt(const std::string&, const std::string&, int&, int, int) override { return false; }
  // The title is noted before the answer is chosen, so a cancelled question still counts as asked.
  // On Cancel the caller's value stays untouched. The limits and digits are ignored, so -9999.5
  // goes through as it is.
  bool askReal(const std::string& title, const std::string&, double& value, int, double, double, int) override {
    asked.push_back(title);
    if (inactive) value = *inactive;
    return inactive.has_value();
  }
  bool askYesNoDontAskAgain(const std::string&, bool&) override { return false; }
  bool askRadioGroup(const std::string& title, const std::string&, const std::string&, int& selected,
                     const std::string&) override {
    asked.push_back(title);
    if (choice) selected = *choice;
    return choice.has_value();
  }
  bool askComboBox(const std::string&, const std::string&, const std::vector<std::string>&, int&) override {
    return false;
  }
  std::optional<double> inactive = -9999.0;
  // Empty by default, which cancels the grid question, so a test that wants a choice must set it
  // before the import.
  std::optional<int> choice;
  std::vector<std::string> asked;
};

class AsciiGridsTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    // The process id and the test name keep test processes that run side by side out of each
    // other's files.
    folder = std::filesystem::temp_directory_path() /
             ("zelt-ascii-grids-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    GridFixture::TearDown();
  }
  std::string at(const char* name) const { return (folder / name).string(); }
  std::string write(const char* name, const std::string& text) const {
    // Binary mode keeps the line ends as given. The temporary stream closes at the end of this
    // statement, so the file is complete before its path is returned.
    std::ofstream(at(name), std::ios::binary) << text;
    return at(name);
  }
  static std::string text(const std::string& path) {
    const std::vector<unsigned char> b = bytes(path);
    return {b.begin(), b.end()};
  }
  // A cell-centred grid at (1000, 2000) of nx x ny cells of width w and height h with the values id * 1.5.
  // flags, when given, are the data set's activity.
  static void buildGrid(int nx, int ny, double w, double h, std::vector<unsigned char> flags = {}) {
    gridcreaterec p;
    p.is2D = 1;
    p.originX = 1000, p.originY = 2000;
    p.numCellsX = nx, p.numCellsY = ny;
    p.lengthX = w * nx, p.lengthY = h * ny;
    ge2DGrid().gridType = kCellCentred;
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
    gridrec& g = ge2DGrid();
    EDataSetList::ScalarSteps steps;
    steps.name = "values";
    steps.values.emplace_back();
    // Cell ids start at 1 while the values are indexed from 0, so values[0][id - 1] belongs to
    // cell id. A 3 x 2 grid gets 1.5, 3, 4.5, 6, 7.5, 9, and the maximum below is 1.5 * 6 = 9.
    for (int id = 1; id <= g.NumCells(); ++id) steps.values[0].push_back(1.5f * id);
    steps.nc = g.NumCells();
    if (!flags.empty()) steps.flags = {flags};
    steps.times = {0.0};
    steps.minima = {1.5f};
    steps.maxima = {1.5f * g.NumCells()};
    ASSERT_NE(fnNewFunctionToScalarList(&g.scalarData, kGridModule2D, steps, g.treeItem, nullptr, nullptr), nullptr);
  }
  static std::vector<float> activeValues() {
    std::vector<float> values;
    std::vector<unsigned char> flags;
    ge2DGrid().scalarData.GetActive(true)->GetScalarValues(0, values, flags);
    return values;
  }

  // Hides the base fixture's recorder of the same name, so ui in these tests means this one.
  RecordingUserInterface ui;
  Answers answers;
  std::filesystem::path folder;
};

TEST_F(AsciiGridsTest, AGrassExportWritesTheGridsBoundsAndTheInactiveValueTruncated) {
  buildGrid(10, 4, 5, 5);
  answers.inactive = -9999.5;
  ASSERT_TRUE(giExport2DGrid(at("g.ggd"), GRID_FORMAT_GRASS));
  const std::string out = text(at("g.ggd"));
  // The bounds follow from the origin and the cell size: north is 2000 + 4 * 5 = 2020 and east is
  // 1000 + 10 * 5 = 1050.
  EXPECT_EQ(out.substr(0, out.find("rows:")),
            "north:         2020.000000\nsouth:         2000.000000\neast:          1050.000000\n"
            "west:          1000.000000\n");
  EXPECT_NE(out.find("rows:          4\ncols:          10\n1.500000\t3.000000\t"), std::string::npos);
  // The question comes exactly once, even though this data set was given no inactive cells.
  EXPECT_EQ(answers.asked, std::vector<std::string>{"GRASS grid inactivity"});
}

TEST_F(AsciiGridsTest, AnArcExportReadsBackInGdalWithItsNodataCells) {
  buildGrid(3, 2, 5, 5, {1, 0, 1, 1, 1, 1});
  answers.inactive = -9999.5;
  ASSERT_TRUE(giExport2DGrid(at("g.asc"), GRID_FORMAT_ARC));
  const std::string out = text(at("g.asc"));
  // The second cell has flag 0, so the inactive value stands in place of its 3.0. The header line
  // carries the answer with six decimals, the cell its whole-number part.
  EXPECT_NE(out.find("NODATA_value  -9999.500000\n1.500000\t-9999\t4.500000\n"), std::string::npos) << out;

  // GDALOpen finds no driver for the file until the drivers are registered.
  GDALAllRegister();
  GDALDatasetH grid = GDALOpen(at("g.asc").c_str(), GA_ReadOnly);
  ASSERT_NE(grid, nullptr);
  double transform[6];
  GDALGetGeoTransform(grid, transform);
  EXPECT_EQ(transform[0], 1000.0);
  EXPECT_EQ(transform[3], 2010.0);  // the top edge: the first row is the northern one
  EXPECT_EQ(transform[1], 5.0);
  float cells[6];
  // Window and buffer are both 3 x 2, so nothing is resampled and the cells arrive row by row from
  // the north, in the order of the ids.
  ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(grid, 1), GF_Read, 0, 0, 3, 2, cells, 3, 2, GDT_Float32, 0, 0), CE_None);
  EXPECT_EQ(std::vector<float>(cells, cells + 6), (std::vector<float>{1.5f, -9999.0f, 4.5f, 6, 7.5f, 9}));
  GDALClose(grid);
}

TEST_F(AsciiGridsTest, ArcNeedsEqualSquareCellsAndCancelLeavesAFileOfThatNameAlone) {
  // Cells 5 wide and 6 high cannot be described by the single cell size of an ARC header, so the
  // export refuses with one message.
  buildGrid(3, 2, 5, 6);
  EXPECT_FALSE(giExport2DGrid(at("g.asc"), GRID_FORMAT_ARC));
  EXPECT_EQ(ui.takeMessageTexts().size(), 1u);
  daDelete2DGridData();

  buildGrid(3, 2, 5, 5);
  const std::string kept = write("kept.asc", "earlier work\n");
  // With no value set, askReal returns false, which is Cancel. The old text survives as long as
  // the question is asked before anything is written to that path.
  answers.inactive.reset();
  EXPECT_FALSE(giExport2DGrid(kept, GRID_FORMAT_ARC));
  EXPECT_EQ(text(kept), "earlier work\n");
}

TEST_F(AsciiGridsTest, AGridThatGdalWritesImportsAsANewGrid) {
  GDALAllRegister();
  GDALDatasetH memory = GDALCreate(GDALGetDriverByName("MEM"), "", 3, 2, 1, GDT_Float32, nullptr);
  // The origin is the top left corner and the row height is negative, so rows run south: 2010 - 2
  // * 5 = 2000 is the lower edge that the import must find as originY.
  double transform[6] = {1000.0, 5.0, 0.0, 2010.0, 0.0, -5.0};
  GDALSetGeoTransform(memory, transform);
  GDALSetRasterNoDataValue(GDALGetRasterBand(memory, 1), -9999.0);
  float cells[6] = {1, 2, -9999, 4, 5, 6};
  ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(memory, 1), GF_Write, 0, 0, 3, 2, cells, 3, 2, GDT_Float32, 0, 0), CE_None);
  // The AAIGrid driver writes by copying an existing data set, hence the one in memory. Closing
  // the copy flushes it to disk, which must happen before the import reads it.
  GDALClose(GDALCreateCopy(GDALGetDriverByName("AAIGrid"), at("dem.asc").c_str(), memory, 0, nullptr, nullptr,
                           nullptr));
  GDALClose(memory);

  ASSERT_TRUE(giReadGIS2DGrid(at("dem.asc"), GRID_FORMAT_ARC));
  gridrec& g = ge2DGrid();
  EXPECT_EQ(g.countX, 3);
  EXPECT_EQ(g.countY, 2);
  EXPECT_EQ(g.originX, 1000.0);
  EXPECT_EQ(g.originY, 2000.0);
  EXPECT_EQ(g.gridType, kCellCentred);
  functionrec* data = g.scalarData.GetActive(true);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetName(), "dem");
  // The explorer shows the read data set under the grid.
  ASSERT_NE(g.treeItem, nullptr);
  ASSERT_NE(data->GetTreeItem(), nullptr);
  EXPECT_EQ(data->GetTreeItem()->GetParentItem(), g.treeItem);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  data->GetScalarValues(0, values, flags);
  EXPECT_EQ(values, std::vector<float>(cells, cells + 6));
  // The nodata cell keeps -9999 among the values and is marked by its flag. The range below starts
  // at 1, so inactive cells do not count towards it.
  EXPECT_EQ(flags, (std::vector<unsigned char>{1, 1, 0, 1, 1, 1}));
  EXPECT_EQ(data->GetTimestepMin(0), 1.0);
  EXPECT_EQ(data->GetTimestepMax(0), 6.0);
}

TEST_F(AsciiGridsTest, AMatchingFileWithinSinglePrecisionCanBecomeADataSet) {
  buildGrid(3, 2, 5, 5);
  struct Case {
    const char* xll;
    bool matches;
  };
  // Relative to 1000 the two offsets are 1e-7 and 1e-6, on either side of the single precision
  // epsilon of about 1.2e-7.
  for (const Case& c : {Case{"1000.0001", true}, Case{"1000.001", false}}) {
    SCOPED_TRACE(c.xll);
    const std::string path = write("b.asc", std::string("ncols 3\nnrows 2\nxllcorner ") + c.xll +
                                                "\nyllcorner 2000\ncellsize 5\nnodata_value -1\n0 0 0\n0 0 0\n");
    answers.asked.clear();
    answers.choice = 1;
    // Cancel declines replacing the grid when the file does not match it. A matching file brings
    // up the radio group instead, where choice 1 adds a data set.
    ui.queueAnswer(IDCANCEL);
    EXPECT_EQ(giReadGIS2DGrid(path, GRID_FORMAT_ARC), c.matches);
    EXPECT_EQ(answers.asked.size(), c.matches ? 1u : 0u);
  }
  gridrec& g = ge2DGrid();
  // The built data set and the one from the matching file; the declined file added none.
  ASSERT_EQ(g.scalarData.count(), 2);
  functionrec* added = g.scalarData.GetActive(true);
  EXPECT_EQ(added->GetName(), "b");
  ASSERT_NE(added->GetTreeItem(), nullptr);
  EXPECT_EQ(added->GetTreeItem()->GetParentItem(), g.treeItem);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  added->GetScalarValues(0, values, flags);
  // Zero differs from the nodata value -1, so the cells are ordinary values and the range is 0 to
  // 0.
  EXPECT_EQ(values, std::vector<float>(6, 0.0f));
  EXPECT_EQ(added->GetTimestepMin(0), 0.0);
  EXPECT_EQ(added->GetTimestepMax(0), 0.0);
}

TEST_F(AsciiGridsTest, AShortOrGarbledFileLeavesTheGridAndItsDataSets) {
  buildGrid(3, 2, 5, 5);
  struct Case {
    const char* name;
    int format;
    const char* text;
    const char* error;
  };
  // Each file declares 4 x 2 cells, unlike the 3 x 2 grid, so the replace question comes up. The
  // first holds 6 of its 8 values, the second has a letter as its sixth, and the third goes from
  // the cell size straight to numbers, with 4 of 8 values.
  const Case cases[] = {
      {"short", GRID_FORMAT_ARC, "ncols 4\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1\nnodata -1\n1 2 3 4\n5 6\n",
       ARC_GRID_READ_ERROR},
      {"garbled", GRID_FORMAT_GRASS, "north: 2\nsouth: 0\neast: 4\nwest: 0\nrows: 2\ncols: 4\n1 2 3 4\n5 x 7 8\n",
       GRASS_GRID_READ_ERROR},
      {"no nodata", GRID_FORMAT_ARC, "ncols 4\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 1\n1 2 3 4\n",
       ARC_GRID_READ_ERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.queueAnswer(IDOK);  // agree to replace the grid that does not match
    EXPECT_FALSE(giReadGIS2DGrid(write("bad.asc", c.text), c.format));
    const std::vector<std::string> messages = ui.takeMessageTexts();
    ASSERT_FALSE(messages.empty());
    // Other messages may come before the read error, so the last one is compared.
    EXPECT_EQ(messages.back(), c.error);
    // Still 3 columns and six values, not the file's 4 and eight: agreeing to the replacement must
    // not cost the old grid when the read then fails.
    EXPECT_EQ(ge2DGrid().countX, 3);
    EXPECT_EQ(activeValues().size(), 6u);
  }
}

}  // namespace
