/*
 * Checks that solids written to a card file come back unchanged, and that a failed write or a
 * broken section is reported while the solids before it stay. A test fills the file at the
 * fixture's path through daWriteSolidFile or as raw text, and read() then loads it into the global
 * list of solids that the checks walk. The solids to be written live in that same list, so it is
 * emptied with soDeleteAllSolids between writing and reading.
 */
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/materials/MaterialList.h"
#include "data/tree/ObjectGuidRegister.h"
#include "data/tree/TreeKinds.h"
#include "geom/solid/records/SolidFixture.h"
#include "io/datafiles/solid/SolidCardFile.h"

namespace {

class SolidCardFileTest : public SolidTest {
 protected:
  // Passes on the reader's own result: 0 for a good file, 1 when a section is bad. The file at
  // path has to exist before the call.
  int read() {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    const int result = daiReadSolidData(file, path);
    std::fclose(file);
    return result;
  }
  void writeText(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

  std::string path = file("solids.sol");
};

TEST_F(SolidCardFileTest, WrittenSolidsReadBackAlike) {
  solidrec* a = soNewSolid(false, "", "", nullptr);
  soSetSolidName(a, "upper clay");
  soSetSolidTriList(a, sgTestBox({}, 2.5, 2.5, 2.5));
  a->material = mlEnsureMaterial(3), a->beginLayer = 2, a->endLayer = 4, a->useTopCellBias = 1;
  a->topCellBias = 0.3, a->minCellThickness = 0.25;
  solidrec* b = soNewSolid(false, "", "", nullptr);
  soSetSolidTriList(b, sgTestBox({}, 1, 1, 1));
  soSetSolidVisible(b, false, false);
  ASSERT_EQ(daWriteSolidFile(path, {a, b}), 0);
  // Copied before the deletion, because a and b point to solids that are gone after the next line
  // while the comparison below still needs the old counts and corners.
  const trilistrec written = *soGetSolidTriList(a);
  soDeleteAllSolids();

  ASSERT_EQ(read(), 0);
  ASSERT_EQ(soGetSolidCount(), 2);
  solidrec* first = soGetFirstSolid();
  solidrec* second = first->next;
  EXPECT_EQ(first->name, "upper clay");
  EXPECT_EQ(first->material, 3);
  EXPECT_EQ(first->visible, 1);
  EXPECT_EQ(second->visible, 0);
  EXPECT_EQ(first->beginLayer, 2);
  EXPECT_EQ(first->endLayer, 4);
  EXPECT_EQ(first->useTopCellBias, 1);
  // Compared exactly although 0.3 has no exact binary form: the text must carry enough digits to
  // give back the same double.
  EXPECT_EQ(first->topCellBias, 0.3);
  EXPECT_EQ(first->minCellThickness, 0.25);
  const trilistrec* list = soGetSolidTriList(first);
  ASSERT_EQ(list->numTriangles, written.numTriangles);
  ASSERT_EQ(list->numPoints, written.numPoints);
  for (int t = 0; t < list->numTriangles; ++t) {
    for (int k = 0; k < 3; ++k) EXPECT_EQ(list->triangles[t].corner[k], written.triangles[t].corner[k]);
    EXPECT_EQ(list->triangles[t].type, written.triangles[t].type);
  }
  EXPECT_NEAR(first->volume, 2.5 * 2.5 * 2.5, 1e-9) << "measures are computed at ENDS";
  // Tree cards of older projects name a solid by its position in the file.
  EXPECT_EQ(ptLookupObjectGuid(TI_SOLID, 1), first->guid);
  EXPECT_EQ(ptLookupObjectGuid(TI_SOLID, 2), second->guid);
}

TEST_F(SolidCardFileTest, AFileThatCannotBeWrittenWholeIsReported) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  solidrec* box = newBox("box", 1.0);
  EXPECT_EQ(daWriteSolidFile("/dev/full", {box}), 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: the file /dev/full could not be written.");
}

TEST_F(SolidCardFileTest, ABadSectionDeletesOnlyTheSolidBeingRead) {
  // Corners count from 0 here, so three points allow 0 to 2, and corner 3 in the cases below is
  // the first one out of range.
  const std::string good = "BEGS\nSNAM \"good\"\nVERT 3\n0 0 0\n1 0 0\n0 1 0\nTRI 1\n0 1 2 0\nENDS\n";
  struct Case {
    const char* name;
    std::string second;
  } cases[] = {
      {"a point count beyond the file", "BEGS\nSNAM \"bad\"\nVERT 2000000000\n0 0 0\nENDS\n"},
      {"a triangle count beyond the file", "BEGS\nVERT 3\n0 0 0\n1 0 0\n0 1 0\nTRI 900000000\n0 1 2 0\n"},
      {"a corner past the points", "BEGS\nVERT 3\n0 0 0\n1 0 0\n0 1 0\nTRI 1\n0 1 3 0\nENDS\n"},
      {"a negative corner", "BEGS\nVERT 3\n0 0 0\n1 0 0\n0 1 0\nTRI 1\n0 -1 2 0\nENDS\n"},
      {"a cut triangle line", "BEGS\nVERT 3\n0 0 0\n1 0 0\n0 1 0\nTRI 2\n0 1 2 0\n0 1\n"},
  };
  for (const Case& c : cases) {
    writeText("SOLID\n" + good + c.second);
    EXPECT_EQ(read(), 1) << c.name;
    ASSERT_EQ(soGetSolidCount(), 1) << c.name;
    EXPECT_EQ(soGetFirstSolid()->name, "good") << c.name;
    // Without this the next case would not start from an empty list, and its count of 1 would no
    // longer speak for its own file.
    soDeleteAllSolids();
  }
}

}  // namespace
