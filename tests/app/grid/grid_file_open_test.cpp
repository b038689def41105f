// File > Open of a grid card file: with a grid of its kind in the project it asks first; OK replaces
// that grid, Cancel keeps it and the open fails.
#include <filesystem>
#include <fstream>

#include "app/grid/GridFiles.h"
#include "geom/grid/GridFixture.h"
#include "io/project/OpenFile.h"
#include "io/project/kinds/FileKinds.h"

namespace {

class GridFileOpenTest : public GridFixture {
 protected:
  void TearDown() override {
    daResetFileReaders();
    std::filesystem::remove(file);
    GridFixture::TearDown();
  }
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "zelt_grid_file_open.grd";
};

// Two cells along each axis of the plane (and of the layers).
void writeCardFile(const std::filesystem::path& path, bool is2D) {
  std::ofstream out(path);
  if (is2D)
    out << "GRID2D\nTYPE 0\nIJ +x +y\nORIGIN 0 0 0\nROTZ 0\nDIM 3 3\n0\n1\n2\n0\n1\n2\nDMAT 1\n";
  else
    out << "GRID3D\nTYPE 0\nIJK +x +y +z\nNUMBERING 0\nORIGIN 0 0 0\nROTZ  0\nDIM 3 3 3\n0\n1\n2\n0\n1\n2\n0\n1\n2\n"
           "DMAT 1\n";
}

TEST_F(GridFileOpenTest, AnExistingGridIsReplacedOnlyAfterOk) {
  struct Case {
    bool is2D;
    bool existing;
    int answer;
    bool read;
    int cells;  // of the grid afterwards
    const char* question;
  };
  const Case cases[] = {
      {true, false, IDOK, true, 4, nullptr},
      {true, true, IDOK, true, 4, "Only one 2D grid can be displayed; delete existing grid?"},
      {true, true, IDCANCEL, false, 1, "Only one 2D grid can be displayed; delete existing grid?"},
      {false, false, IDOK, true, 8, nullptr},
      {false, true, IDOK, true, 8, "Only one 3D grid can be displayed; delete existing grid?"},
      {false, true, IDCANCEL, false, 1, "Only one 3D grid can be displayed; delete existing grid?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.is2D ? "2D" : "3D") + (c.existing ? " over a grid" : " alone") +
                 (c.answer == IDOK ? ", OK" : ", Cancel"));
    daDelete2DGridData();
    daDelete3DGridData(0);
    if (c.existing && c.is2D) build2D(1, 1);
    if (c.existing && !c.is2D) build3D(1, 1, 1);
    fdiInstallGridFiles();
    writeCardFile(file, c.is2D);
    ui.messages.clear();
    if (c.existing) ui.queueAnswer(c.answer);
    const int kind = c.is2D ? FK_GRID2D : FK_GRID3D;
    EXPECT_EQ(daReadFileByType(file.string(), kind, file.filename().string(), "", OPEN_NO_RECENT_FILE), c.read);
    EXPECT_EQ(geGrid(c.is2D).NumCells(), c.cells);
    if (c.question) {
      ASSERT_FALSE(ui.messages.empty());
      EXPECT_EQ(ui.messages.front().text, c.question);
    } else {
      EXPECT_TRUE(ui.messages.empty());
    }
  }
}

}  // namespace
