// The ASCII grid formats: ARC/INFO headers as GDAL writes them and as people write them, the
// array reader's checks of short, garbled and oversized files, and the activity of the values.
#include "gis/export/AsciiGridFiles.h"

#include <gdal.h>

#include <cstdio>
#include <memory>

#include "ShapefileTestFiles.h"
#include "platform/RecordingUserInterface.h"

namespace {

class AsciiGridFilesTest : public ScratchFolderTest {
 protected:
  // Writes the text in binary mode, so that \r\n reaches the reader unchanged, and reopens it for
  // reading. The fixture owns the stream: callers must not close it, and the next call closes it,
  // so a pointer from an earlier call is then dead.
  std::FILE* open(const std::string& text) {
    const std::string path = at("grid.asc");
    std::FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    file.reset(std::fopen(path.c_str(), "rb"));
    return file.get();
  }
  RecordingUserInterface ui;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, std::fclose};
};

TEST_F(AsciiGridFilesTest, ArcHeadersAcceptAnyCaseAndNeedTheNodataLine) {
  struct Case {
    const char* name;
    const char* text;
    bool ok;
  };
  // Names may be in any case and be separated from their values by a comma, tab or blanks. The
  // nodata line is required: without it the first row of values stands where the header should
  // continue.
  const Case cases[] = {
      {"upper case", "NCOLS 3\r\nNROWS 2\r\nXLLCORNER 10\r\nYLLCORNER 20\r\nCELLSIZE 5\r\nNODATA_VALUE -1\r\n", true},
      {"centre and nodata", "ncols,3\nnrows\t2\nxllcenter 10\nyllcenter 20\ncellsize 5\nnodata -1\n", true},
      {"no nodata line", "ncols 3\nnrows 2\nxllcorner 10\nyllcorner 20\ncellsize 5\n1 2 3\n4 5 6\n", false},
      {"no rows", "ncols 3\nnrows 0\nxllcorner 10\nyllcorner 20\ncellsize 5\nnodata_value -1\n", false},
      {"garbled count", "ncols x\nnrows 2\nxllcorner 10\nyllcorner 20\ncellsize 5\nnodata_value -1\n", false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    asciigridheader header;
    ASSERT_EQ(giiReadArcHeader(open(c.text), header), c.ok);
    if (c.ok) {
      EXPECT_EQ(header.ncols, 3);
      EXPECT_EQ(header.nrows, 2);
      // The far edges are derived from the origin: 10 + 3 * 5 = 25 and 20 + 2 * 5 = 30.
      EXPECT_EQ(header.east, 25.0);
      EXPECT_EQ(header.north, 30.0);
      EXPECT_EQ(header.nodata, -1.0);
    } else {
      // A refused header gives exactly one message.
      EXPECT_EQ(ui.takeMessageTexts(), std::vector<std::string>{ARC_GRID_READ_ERROR});
    }
  }
}

TEST_F(AsciiGridFilesTest, TheArrayReaderRefusesShortGarbledAndOversizedFilesAndKeepsTheOutputs) {
  struct Case {
    const char* name;
    int rows, cols;
    const char* text;
  };
  // A million by a million floats would take about 4 TB, so the third case has to be refused by
  // comparing the count with the file before memory is taken.
  const Case cases[] = {
      {"short", 2, 3, "1 2 3\n4 5\n"},
      {"garbled", 2, 3, "1 2 3\n4 x 6\n"},
      {"more values than bytes", 1000000, 1000000, "1 2 3\n"},
      {"no columns", 2, 0, "1 2 3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The outputs start with recognisable contents, so a reader that clears or partly fills them
    // before failing is noticed.
    std::vector<float> values{7.0f};
    std::vector<unsigned char> activity{1};
    EXPECT_FALSE(giiReadArray(open(c.text), c.rows, c.cols, -9999.0, values, activity));
    EXPECT_EQ(values, std::vector<float>{7.0f});
    EXPECT_EQ(activity, std::vector<unsigned char>{1});
  }
}

TEST_F(AsciiGridFilesTest, ZerosHaveNoActivityAndTheInactiveValueMustMatchExactly) {
  std::vector<float> values;
  // Starts filled, so the empty result below shows that the reader cleared it.
  std::vector<unsigned char> activity{1};
  ASSERT_TRUE(giiReadArray(open("0 0\r\n0 0\r\n"), 2, 2, 0.0, values, activity));
  EXPECT_EQ(values, (std::vector<float>{0, 0, 0, 0}));
  // Empty here does not mean that there are no cells: the four values are present, so code using
  // the activity must check its size before indexing by cell.
  EXPECT_TRUE(activity.empty());

  // Only -9999 itself is inactive. -9999.5 differs from it and stays active, and a leading plus
  // sign is accepted.
  ASSERT_TRUE(giiReadArray(open("-9999 1.5\n+2 -9999.5\n"), 2, 2, -9999.0, values, activity));
  EXPECT_EQ(values, (std::vector<float>{-9999.0f, 1.5f, 2.0f, -9999.5f}));
  EXPECT_EQ(activity, (std::vector<unsigned char>{0, 1, 1, 1}));
}

TEST_F(AsciiGridFilesTest, AGridThatGdalWritesIsRead) {
  GDALAllRegister();
  GDALDatasetH memory = GDALCreate(GDALGetDriverByName("MEM"), "", 3, 2, 1, GDT_Float32, nullptr);
  // The transform holds the west edge, the cell width and the north edge, with a negative height
  // because rows run southwards. Two rows of 5 below 2010 put the south edge at 2000.
  double transform[6] = {1000.0, 5.0, 0.0, 2010.0, 0.0, -5.0};
  GDALSetGeoTransform(memory, transform);
  GDALRasterBandH band = GDALGetRasterBand(memory, 1);
  GDALSetRasterNoDataValue(band, -9999.0);
  float cells[6] = {1.5f, 2.0f, -9999.0f, 4.0f, 5.25f, 6.0f};
  ASSERT_EQ(GDALRasterIO(band, GF_Write, 0, 0, 3, 2, cells, 3, 2, GDT_Float32, 0, 0), CE_None);
  // The AAIGrid driver can only copy an existing dataset, so the grid is first built in memory.
  GDALDatasetH written = GDALCreateCopy(GDALGetDriverByName("AAIGrid"), at("gdal.asc").c_str(), memory, 0, nullptr,
                                        nullptr, nullptr);
  ASSERT_NE(written, nullptr);
  // Closing the dataset completes the file, so it must happen before the file is read.
  GDALClose(written);
  GDALClose(memory);

  file.reset(std::fopen(at("gdal.asc").c_str(), "rb"));
  asciigridheader header;
  ASSERT_TRUE(giiReadArcHeader(file.get(), header));
  EXPECT_EQ(header.ncols, 3);
  EXPECT_EQ(header.nrows, 2);
  EXPECT_EQ(header.west, 1000.0);
  EXPECT_EQ(header.south, 2000.0);
  EXPECT_EQ(header.cellSize, 5.0);
  std::vector<float> values;
  std::vector<unsigned char> activity;
  // The header reader leaves the stream at the first value, so the array must be read next from
  // the same stream.
  ASSERT_TRUE(giiReadArray(file.get(), header.nrows, header.ncols, header.nodata, values, activity));
  EXPECT_EQ(values, std::vector<float>(cells, cells + 6));
  EXPECT_EQ(activity, (std::vector<unsigned char>{1, 1, 0, 1, 1, 1}));
}

TEST_F(AsciiGridFilesTest, TheHeadersAreWrittenInTheirFixedForms) {
  std::FILE* out = std::fopen(at("h.txt").c_str(), "w");
  asciigridheader h;
  h.ncols = 10;
  h.nrows = 4;
  h.west = 1000;
  h.south = 2000;
  h.east = 1050;
  h.north = 2020;
  h.cellSize = 5;
  h.nodata = -9999.5;
  ASSERT_TRUE(giiWriteArcHeader(out, h));
  ASSERT_TRUE(giiWriteGRASSHeader(out, h));
  // The text may still sit in the stream's buffer until the close, so the file is read back only
  // afterwards.
  std::fclose(out);
  const std::vector<unsigned char> b = bytes(at("h.txt"));
  // Values start in column 15 and the real numbers have six decimals. The ARC/INFO header gives
  // the lower left corner and the cell size, the GRASS header the four edges, with rows before
  // columns.
  EXPECT_EQ(std::string(b.begin(), b.end()),
            "ncols         10\nnrows         4\nxllcorner     1000.000000\nyllcorner     2000.000000\n"
            "cellsize      5.000000\nNODATA_value  -9999.500000\n"
            "north:         2020.000000\nsouth:         2000.000000\neast:          1050.000000\n"
            "west:          1000.000000\nrows:          4\ncols:          10\n");
}

}  // namespace
