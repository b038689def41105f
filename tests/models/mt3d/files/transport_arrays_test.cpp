// The array records of the transport package files: constant and full layers with their control
// lines, integer layers, lists, and the external units the readers ask the user for once.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TransportFilesFixture.h"
#include "models/modflow/import/ArrayReaders.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/mt3d/arrays/TransportArrays.h"
#include "wingui/dialogs/FileNames.h"

namespace {

// Answers every open dialog with one file and counts the questions.
struct CountingAsker : FileNameAsker {
  // The title is overwritten by each request, so a test that checks it sees the latest question,
  // while the count runs over the asker's whole life.
  bool askFileNames(const FileNameRequest& request, std::string& chosenFolder, std::vector<std::string>& names) override {
    ++asked;
    title = request.title;
    chosenFolder = folder;
    names = {name};
    return true;
  }
  std::string folder, name, title;
  int asked = 0;
};

class TransportArraysTest : public TransportFilesFixture {
 protected:
  // The lines one writer call puts into a file.
  template <class Write>
  std::vector<std::string> written(Write write) {
    // Opening with "w" empties the file, so a second call in the same test starts afresh. The file
    // is closed before it is read back because the writer's lines may still sit in the stream's
    // buffer until then.
    const std::string file = path("array.txt");
    std::FILE* out = std::fopen(file.c_str(), "w");
    write(out);
    std::fclose(out);
    return lines(file);
  }
  // A layer record of the grid's size whose value at column j (from 0) is value(j).
  template <class Value>
  static arrayrec layer(int columns, int rows, double multiplier, Value value) {
    // The outer index of the values is the column and the inner one the row, so a 25 x 2 layer has
    // 25 vectors of two. The kind stays constant even when the values vary by column, so a test
    // with varying values also shows that the writer goes by the values. The print code 3 comes
    // back as the last number of a full layer's control line.
    arrayrec rec;
    rec.kind = kArrayConstant;
    rec.value = multiplier;
    rec.printCode = 3;
    for (int j = 0; j < columns; ++j) rec.values.emplace_back(static_cast<std::size_t>(rows), value(j));
    return rec;
  }
};

TEST_F(TransportArraysTest, LayersAndListsWriteTheirControlLinesAndRows) {
  transportSimulation(25, 2, 1);
  // The multiplier is folded into the constant: 2.0 x 2.5 = 5.0000000. The line is two fields of
  // ten characters padded with 30 blanks, 50 characters in all.
  arrayrec constant = layer(25, 2, 2.0, [](int) { return 2.5; });
  EXPECT_EQ(written([&](std::FILE* f) { mtWriteLayerArray(f, constant, kArrayHtop, 1, -1); }),
            std::vector<std::string>{"         0 5.0000000" + std::string(30, ' ')})
      << "the multiplier times the value";

  arrayrec full = layer(25, 2, 1.0, [](int j) { return 1.0 + j; });
  const std::vector<std::string> rows = written([&](std::FILE* f) { mtWriteLayerArray(f, full, kArrayHtop, 1, -1); });
  // Ten values of 15 characters fit on a line, so a row of 25 takes lines of 150, 150 and 75
  // characters. Two such rows and the control line make seven lines.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0], "       100 1.0000000           (10G15.6)         3");
  for (std::size_t n : {1u, 2u, 4u, 5u}) EXPECT_EQ(rows[n].size(), 150u) << n;
  EXPECT_EQ(rows[3].size(), 75u) << "each row ends its own line";

  // The values differ by 0.00000001, which the writer must treat as equal; an exact comparison
  // would add a control line for a full array and the rows below it.
  const double near[] = {1.0, 1.00000001, 0.99999999};
  EXPECT_EQ(written([&](std::FILE* f) { mtWriteRealArray(f, near, 3); }).size(), 1u)
      << "an eighth-digit difference is constant";
  const double list[] = {1.0, 2.0, 3.0, 4.0};
  const std::vector<std::string> listed = written([&](std::FILE* f) { mtWriteRealArray(f, list, 4); });
  ASSERT_EQ(listed.size(), 2u);
  // The repeat count of the format is the list's length when that is below ten, here 4, and the
  // last field is 0 because a plain list has no layer record to take a print code from.
  EXPECT_EQ(listed[0], "       100 1.0000000            (4G15.6)         0");
}

TEST_F(TransportArraysTest, IntegerLayersWriteThirtyToALine) {
  transportSimulation(40, 1, 1);
  // j % 3 - 1.0 repeats -1, 0, 1. At three characters a value the 40 columns fill one line of 30
  // values (90 characters) and one of 10 (30 characters).
  arrayrec ids = layer(40, 1, 1.0, [](int j) { return j % 3 - 1.0; });
  const std::vector<std::string> rows = written([&](std::FILE* f) { mtWriteIntLayerArray(f, ids, kArrayIcbund, 1); });
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], "       100         1              (30I3)         3");
  EXPECT_EQ(rows[1].size(), 90u);
  EXPECT_EQ(rows[2].size(), 30u);
  EXPECT_EQ(rows[1].substr(0, 9), " -1  0  1");

  // As with real layers, a uniform layer collapses to one line with the multiplier applied: 2 x -1
  // = -2.
  arrayrec same = layer(40, 1, 2.0, [](int) { return -1.0; });
  EXPECT_EQ(written([&](std::FILE* f) { mtWriteIntLayerArray(f, same, kArrayIcbund, 1); }),
            std::vector<std::string>{"         0        -2" + std::string(30, ' ')});
}

TEST_F(TransportArraysTest, ExternalUnitsAreAskedOnceAndPackageUnitsRefused) {
  transportSimulation(2, 2, 1);
  write("values.txt", "1 2\n3 4\n");
  // Two control lines follow each other, one for each read below: unit 22 has to be asked for,
  // unit 3 is refused.
  write("btn.txt", "        22        1.0            (FREE)         0\n         3        1.0            (FREE)         0\n");
  CountingAsker asker;
  asker.folder = folder.string() + "/";
  asker.name = "values.txt";
  setFileNameAsker(&asker);
  const std::string btn = path("btn.txt");
  std::FILE* file = std::fopen(btn.c_str(), "r");
  int line = 0;
  // The reader is handed the open package file, a line counter that lives in this test, and the
  // callback with the table of units that it uses to turn a unit number into a file.
  const mfiarrayinput input{btn, file, &line, 1, mtiResolveExternalUnit, &mtExternalUnits()};
  arrayrec rec;
  EXPECT_EQ(mfRead2DFloatArray(input, rec, kArrayHtop, 1, -1), 1);
  EXPECT_EQ(asker.title, "Enter external filename for unit number 22");
  ASSERT_EQ(rec.values.size(), 2u);
  // The last of the four values lands at the last column and row, so both lines of the external
  // file were read.
  EXPECT_EQ(rec.values[1][1], 4.0);
  // The second read goes on from the next control line of the same open file. Unit 3 must end in
  // the error without a question, which the count of one at the end confirms.
  EXPECT_EQ(mfRead2DFloatArray(input, rec, kArrayHtop, 1, -1), 0);
  EXPECT_EQ(texts().back(), "Error: IREAD value inconsistent with unit numbers.");
  std::fclose(file);

  mtCloseExternalUnitFiles();
  // Zero goes with success here, unlike the 0 of the failed array read above. Closing the files
  // must not forget which file belongs to unit 22, or the user would be asked again.
  EXPECT_EQ(mtiResolveExternalUnit(22, btn), 0) << "a later import keeps the answer";
  EXPECT_EQ(asker.asked, 1);
  // The asker is a local object, so its address must not stay registered after the test returns.
  setFileNameAsker(nullptr);
}

}  // namespace
