// Array control records: the layers written as CONSTANT, INTERNAL and OPEN/CLOSE with side files,
// and every record form read back with the sizes of the grid.
#include <gtest/gtest.h>

#include <filesystem>

#include "Mf2kFileFixture.h"
#include "models/modflow/mf2kfiles/ArrayReader.h"
#include "models/modflow/mf2kfiles/ArrayWriter.h"

namespace {

// Every read in these tests goes through a real stream made from text, and side files are created
// in the fixture's folder, so that relative names in OPEN/CLOSE records resolve against the folder
// given by source().
class Mf2kArrays : public Mf2kFileFixture {
 protected:
  // Unit 11 stands for the stream being read, so the values of a record naming it follow in the
  // same text. Unit 40 leads to ext.dat, and any other unit gets an empty path, which makes the
  // read fail, as with units 41 and 101 below.
  mfarraysource source() const {
    mfarraysource s;
    s.folder = folder.string();
    s.ownUnit = 11;
    s.unitPath = [this](int unit) { return unit == 11 ? path("own.dis") : unit == 40 ? path("ext.dat") : ""; };
    s.maxRepeat = 15;
    return s;
  }
  // Reads a single record, since the stream is closed afterwards. Each call also builds a new
  // source, so unit 40 starts again at the top of ext.dat. The multiplier comes back beside the
  // values and is not applied to them.
  bool readReal(const std::string& text, mfRealLayer& layer, int rows, int columns, double& mult,
                bool* binary = nullptr) const {
    std::FILE* f = textFile(text);
    const bool ok = mf2kRead2DRealArray(f, layer, rows, columns, mult, source(), binary);
    std::fclose(f);
    return ok;
  }
};

// A uniform layer shrinks to CONSTANT only when its multiplier is 1 and a control record is
// wanted: 4.5 throughout with multiplier 2.0 is written out as INTERNAL, so the multiplier is
// kept. With control off just the rows appear, even for a uniform layer.
TEST_F(Mf2kArrays, RealLayerRecords) {
  const mfarraytarget target{path("model")};
  const struct {
    mfRealLayer layer;
    double multiplier;
    bool control;
    const char* text;
  } cases[] = {
      {{{4.5, 4.5}, {4.5, 4.5}}, 1.0, true, "CONSTANT 4.5\n"},
      {{{4.5, 4.5}}, 2.0, true, "INTERNAL 2.0 (free) -1\n4.5 4.5 \n"},
      {{{1.0, 2.5}, {3.0, 4.0}}, 1.0, true, "INTERNAL 1.0 (free) -1\n1.0 2.5 \n3.0 4.0 \n"},
      {{{1.0, 2.5}}, 1.0, false, "1.0 2.5 \n"},
      {{{4.5}}, 1.0, false, "4.5 \n"},
  };
  for (const auto& c : cases) {
    std::FILE* f = std::tmpfile();
    // The -1 before the target is the number that ends the INTERNAL record, and a CONSTANT record
    // drops it.
    mfWrite2DRealArray(f, c.layer, c.multiplier, false, "dis1", c.control, -1, target);
    EXPECT_EQ(contents(f), c.text);
    std::fclose(f);
  }
  // There is nothing to compare here: the call passes by returning from a null file without a
  // crash.
  mfWrite2DRealArray(nullptr, {{1.0}}, 1.0, false, "x", true, 0, target);
}

TEST_F(Mf2kArrays, IntegerLayerRecords) {
  const mfarraytarget target{path("model")};
  std::FILE* f = std::tmpfile();
  mfWrite2DIntArray(f, {{-1, -1}, {-1, -1}}, 1, false, "bas1", true, -1, target);
  // The multiplier stays in the record and the cells are written as they are, so this gives 3 and
  // rows of -1, not -3.
  mfWrite2DIntArray(f, {{-1, -1}}, 3, false, "bas1", true, -1, target);
  mfWrite2DIntArray(f, {{1, 0}, {0, 1}}, 1, false, "bas1", true, 0, target);
  EXPECT_EQ(contents(f), "CONSTANT -1\nINTERNAL 3 (free) -1\n-1 -1 \nINTERNAL 1 (free) 0\n1 0 \n0 1 \n");
  std::fclose(f);
}

// The side file's name joins the prefix, the array's label and .mbn. The record holds that name
// without its folder, and the reader finds the file again through the source's folder.
TEST_F(Mf2kArrays, BinarySideFilesBesideThePrefixRoundTrip) {
  const mfarraytarget target{path("model")};
  const mfRealLayer real = {{1.0, 2.0, 3.0}, {4.0, 5.0, 6.5}};
  const mfIntLayer ints = {{1, -1, 0}, {7, 8, 9}};
  std::FILE* f = std::tmpfile();
  mfWrite2DRealArray(f, {{2.0, 2.0}}, 1.0, true, "dis0", true, -1, target);  // uniform stays CONSTANT
  // Control is off here, yet the OPEN/CLOSE record is still written, because without it nothing in
  // the main file would lead to the values.
  mfWrite2DRealArray(f, real, 1.0, true, "dis1", false, -1, target);
  mfWrite2DIntArray(f, ints, 1, true, "bas1", true, 0, target);
  EXPECT_EQ(contents(f), "CONSTANT 2.0\nOPEN/CLOSE model_dis1.mbn 1.0 (binary) -1\n"
                         "OPEN/CLOSE model_bas1.mbn 1 (binary) 0\n");
  // Both files hold six values of 4 bytes, but the real one has 44 bytes more: 68 against 24. A
  // reader that treated the two kinds alike would start at the wrong byte in one of them.
  EXPECT_EQ(std::filesystem::file_size(path("model_dis1.mbn")), 44u + 6 * 4);
  EXPECT_EQ(std::filesystem::file_size(path("model_bas1.mbn")), 6u * 4);
  EXPECT_FALSE(std::filesystem::exists(path("model_dis0.mbn")));

  // The records carry no sizes, so they must be read back in the order written, each with its own
  // rows and columns: 1 x 2, then 2 x 3 twice.
  std::rewind(f);
  mfRealLayer back;
  mfIntLayer intBack;
  double mult = 0;
  int intMult = 0;
  bool binary = false;
  ASSERT_TRUE(mf2kRead2DRealArray(f, back, 1, 2, mult, source(), &binary));
  EXPECT_FALSE(binary);
  ASSERT_TRUE(mf2kRead2DRealArray(f, back, 2, 3, mult, source(), &binary));
  EXPECT_TRUE(binary);
  // Exact comparison works because these values, 6.5 included, have an exact form in 4 bytes.
  EXPECT_EQ(back, real);
  ASSERT_TRUE(mf2kRead2DIntArray(f, intBack, 2, 3, intMult, source(), &binary));
  EXPECT_EQ(intBack, ints);
  std::fclose(f);
}

// The folder "missing" does not exist, so the side file cannot be opened. The values then go into
// the main file under an INTERNAL record, although control is off, and one message names the path
// that failed.
TEST_F(Mf2kArrays, SideFileThatCannotBeMadeFallsBackToInternal) {
  const mfarraytarget target{path("missing/model")};
  std::FILE* f = std::tmpfile();
  mfWrite2DRealArray(f, {{1.0, 2.0}}, 1.0, true, "dis1", false, -1, target);
  EXPECT_EQ(contents(f), "INTERNAL 1.0 (free) -1\n1.0 2.0 \n");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("missing/model_dis1.mbn"), std::string::npos);
  std::fclose(f);
}

TEST_F(Mf2kArrays, RecordFormsRead) {
  write("ext.dat", "1 2\n3 4\n");
  write("open.dat", "# comment\n5,6\n7 8\n");
  // The forms are keyword records in either case and the older fixed-column ones, where unit 0
  // means a constant. A failed read still leaves a 2 x 2 layer: cells not reached stay 0, so three
  // values of four give 1 2 and 3 0.
  const struct {
    const char* text;
    bool ok;
    double mult;
    mfRealLayer values;
  } cases[] = {
      {"constant 2.5\n", true, 1.0, {{2.5, 2.5}, {2.5, 2.5}}},
      {"CONSTANT\n", false, 0.0, {{0, 0}, {0, 0}}},
      {"INTERNAL 3.0 (FREE) 0\n1 2 x\n3\n# skipped\n4\n", true, 3.0, {{1, 2}, {3, 4}}},
      {"EXTERNAL 40 1.0 (free) 0\n", true, 1.0, {{1, 2}, {3, 4}}},
      {"EXTERNAL 41 1.0 (free) 0\n", false, 0.0, {{0, 0}, {0, 0}}},
      {"OPEN/CLOSE open.dat 2.0 (free) 0\n", true, 2.0, {{5, 6}, {7, 8}}},
      {"OPEN/CLOSE nothere.dat 2.0 (free) 0\n", false, 0.0, {{0, 0}, {0, 0}}},
      {"         0       3.5\n", true, 1.0, {{3.5, 3.5}, {3.5, 3.5}}},
      {"        11       2.0             (2F4.0)         0\n   1   2\n   3   4\n", true, 2.0, {{1, 2}, {3, 4}}},
      {"        40       1.0              (free)         0\n", true, 1.0, {{1, 2}, {3, 4}}},
      {"       101       1.0              (free)         0\n1 2 3 4\n", false, 0.0, {{0, 0}, {0, 0}}},
      {"INTERNAL 1.0 (2F0.0) 0\n1 2\n3 4\n", false, 1.0, {{0, 0}, {0, 0}}},
      {"INTERNAL 1.0 (2F4.0) 0\n   1   2\n   3\n", false, 1.0, {{1, 2}, {3, 0}}},
      {"INTERNAL 1.0 (binary) 0\n", false, 1.0, {{0, 0}, {0, 0}}},
      {"INTERNAL 1.0 (free) 0\n1 2 3\n", false, 1.0, {{1, 2}, {3, 0}}},
      {"WHATEVER\n", false, 0.0, {{0, 0}, {0, 0}}},
  };
  for (const auto& c : cases) {
    mfRealLayer layer;
    double mult = 0.0;
    EXPECT_EQ(readReal(c.text, layer, 2, 2, mult), c.ok) << c.text;
    EXPECT_EQ(layer, c.values) << c.text;
    // The multiplier is compared only after a successful read; the value listed for a refused
    // record is not checked.
    if (c.ok) {
      EXPECT_EQ(mult, c.mult) << c.text;
    }
  }
  // None of the refused records above queues a message. This must be checked before the next read,
  // since a stream that ends without any control record does report one.
  EXPECT_TRUE(ui.messages.empty());
  mfRealLayer layer;
  double mult = 0.0;
  EXPECT_FALSE(readReal("# only a comment\n", layer, 2, 2, mult));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Array control rec for 2d array doesn't exist.");
}

// The control records as the MODFLOW-2000 input instructions give them, each read into the array
// the program itself reads: multiplier applied (0 keeps the values as read), on 2 rows of 3.
TEST_F(Mf2kArrays, ControlRecordsReadTheArrayTheProgramReads) {
  write("ext.dat", "1 2 3\n4 5 6\n7 8 9\n10 11 12\n");
  // The blank in this name is the reason its record has to quote it.
  write("my values.dat", "  1.  2.  3.\n  4.  5.  6.\n");
  const std::vector<double> counted = {1, 2, 3, 4, 5, 6};
  // Quotes matter in the free form: a bare (F4.0,2F4.0) is split at its comma and refused, while
  // the fixed-column form takes it unquoted. With '(2F4.0)' on three columns a row takes two
  // lines, 2 values then 1, and the next row starts on a new line.
  const struct {
    const char* text;
    std::vector<double> values;  // empty: the record is refused
  } cases[] = {
      {"CONSTANT 2.5\n", {2.5, 2.5, 2.5, 2.5, 2.5, 2.5}},
      {"INTERNAL 2.0 (FREE) -1\n1 2 3 4 5 6\n", {2, 4, 6, 8, 10, 12}},
      {"INTERNAL 0.0 (FREE) 0\n1 2 3\n4 5 6\n", counted},
      {"internal 1.0 (free)\n1 2 3\n4 5 6\n", counted},
      {"INTERNAL 1.0 (3F4.0) 3\n  1.  2.  3.\n  4.  5.  6.\n", counted},
      {"INTERNAL 1.0 '(F4.0,2F4.0)' 0\n  1.  2.  3.\n  4.  5.  6.\n", counted},
      {"INTERNAL 1.0 '(F4.0, 2F4.0)' -1\n  1.  2.  3.\n  4.  5.  6.\n", counted},
      {"INTERNAL 1.0 '(FREE)' 0\n1,2,3,4,5,6\n", counted},
      {"INTERNAL 1.0 '(2F4.0)' 0\n  1.  2.\n  3.\n  4.  5.\n  6.\n", counted},
      {"INTERNAL 1.0 (F4.0,2F4.0) 0\n  1.  2.  3.\n  4.  5.  6.\n", {}},
      {"OPEN/CLOSE 'my values.dat' 1.0 '(3F4.0)' -1\n", counted},
      {"EXTERNAL 11 10.0 (FREE) 0\n1 2 3\n4 5 6\n", {10, 20, 30, 40, 50, 60}},
      {"        11       1.0        (F4.0,2F4.0)        -1\n  1.  2.  3.\n  4.  5.  6.\n", counted},
      {"        11         0            (FREE)\n1 2 3 4 5 6\n", counted},
  };
  for (const auto& c : cases) {
    mfRealLayer layer;
    double multiplier = 0.0;
    const bool read = readReal(c.text, layer, 2, 3, multiplier);
    EXPECT_EQ(read, !c.values.empty()) << c.text;
    if (!read) continue;
    std::vector<double> values;
    for (const auto& row : layer)
      for (double v : row) values.push_back(v * multiplier);
    EXPECT_EQ(values, c.values) << c.text;
  }
  // A unit stays open: each array read from it starts where the one before ended.
  const mfarraysource shared = source();
  std::FILE* f = textFile("EXTERNAL 40 1.0 (FREE) 0\n        40       2.0            (FREE)\n");
  mfRealLayer first, second;
  double multiplier = 0.0;
  ASSERT_TRUE(mf2kRead2DRealArray(f, first, 2, 3, multiplier, shared));
  ASSERT_TRUE(mf2kRead2DRealArray(f, second, 2, 3, multiplier, shared));
  std::fclose(f);
  EXPECT_EQ(first, (mfRealLayer{{1, 2, 3}, {4, 5, 6}}));
  EXPECT_EQ(second, (mfRealLayer{{7, 8, 9}, {10, 11, 12}}));
  EXPECT_EQ(multiplier, 2.0);
}

TEST_F(Mf2kArrays, FormattedRowsSpanLines) {
  // Ten G fields of 12 on 15 columns: two lines per row, 10 then 5 values.
  std::string text = "INTERNAL 1.0 (10G12.4) 0\n";
  for (int row = 0; row < 2; ++row) {
    for (int line = 0; line < 2; ++line) {
      for (int v = 0; v < (line == 0 ? 10 : 5); ++v) {
        char field[16];
        std::snprintf(field, sizeof field, "%12d", row * 100 + line * 10 + v);
        text += field;
      }
      text += '\n';
    }
  }
  mfRealLayer layer;
  double mult = 0;
  ASSERT_TRUE(readReal(text, layer, 2, 15, mult));
  EXPECT_EQ(layer[0][9], 9.0);
  EXPECT_EQ(layer[0][10], 10.0);
  EXPECT_EQ(layer[1][14], 114.0);
}

TEST_F(Mf2kArrays, OneDimensionalArrays) {
  // A 1D array that runs short keeps just the values it read, {1, 2} here, with no zeros added as
  // in a 2D layer.
  const struct {
    const char* text;
    bool ok;
    std::vector<double> values;
  } cases[] = {
      {"CONSTANT 2\n", true, {2, 2, 2}},
      {"INTERNAL 1 (free) 0\n1\n2 3\n", true, {1, 2, 3}},
      {"INTERNAL 1 (2F3.0) 0\n  1  2\n  3\n", true, {1, 2, 3}},
      {"INTERNAL 1 (2F3.0) 0\n  1  2\n", false, {1, 2}},
  };
  for (const auto& c : cases) {
    std::FILE* f = textFile(c.text);
    std::vector<double> values;
    double mult = 0;
    EXPECT_EQ(mf2kRead1DArray(f, values, 3, mult, source()), c.ok) << c.text;
    EXPECT_EQ(values, c.values) << c.text;
    std::fclose(f);
  }
  // The file exists and is not short, so the failure comes from the binary format itself and not
  // from a missing file.
  write("b.mbn", std::string(60, '\0'));
  std::FILE* f = textFile("OPEN/CLOSE b.mbn 1 (binary) 0\n");
  std::vector<double> values;
  double mult = 0;
  EXPECT_FALSE(mf2kRead1DArray(f, values, 3, mult, source()));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "KVX can't read binary array control records.");
  std::fclose(f);
}

// A 1D array is one row of its own count: a format's repeats are not cut at the grid's 15 columns.
TEST_F(Mf2kArrays, OneDimensionalArrayLongerThanTheGridsRowsReadsFullFormatLines) {
  // The format repeats 20 times while the source's limit is 15. Were the limit applied, the
  // sixteenth value would come from the second line and be 21 instead of 16.
  std::string text = "INTERNAL 1.0 (20F3.0) 0\n";
  std::vector<double> expected;
  for (int line = 0; line < 2; ++line) {
    for (int v = 1; v <= 20; ++v) {
      char field[8];
      std::snprintf(field, sizeof field, "%3d", line * 20 + v);
      text += field;
      expected.push_back(line * 20 + v);
    }
    text += '\n';
  }
  text += "CONSTANT 7\n";
  std::FILE* f = textFile(text);
  std::vector<double> values;
  double mult = 0;
  ASSERT_TRUE(mf2kRead1DArray(f, values, 40, mult, source()));
  EXPECT_EQ(values, expected);
  // The next record starts where the array ended.
  ASSERT_TRUE(mf2kRead1DArray(f, values, 2, mult, source()));
  EXPECT_EQ(values, (std::vector<double>{7, 7}));
  std::fclose(f);
}

TEST_F(Mf2kArrays, FormatsParse) {
  // The two lists run in parallel, one entry per group of the format: F10.3,2I5 gives repeats 1
  // and 2 with widths 10 and 5. Width 0 marks free format, and empty brackets give no groups.
  const struct {
    const char* format;
    std::vector<int> repeats, widths;
  } cases[] = {
      {"(10E12.4)", {10}, {12}},
      {"(F10.3,2I5)", {1, 2}, {10, 5}},
      {"(40G12.4)", {15}, {12}},  // capped at the grid's columns
      {"(free)", {1}, {0}},
      {"()", {}, {}},
  };
  for (const auto& c : cases) {
    std::vector<int> repeats, widths;
    mf2kParseArrayFormat(c.format, repeats, widths, 15);
    EXPECT_EQ(repeats, c.repeats) << c.format;
    EXPECT_EQ(widths, c.widths) << c.format;
  }
}

}  // namespace
