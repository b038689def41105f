// File > Open of a scatter point card file: the reader is handed the open file and the file's name,
// so what it reports names the file as the user chose it.
#include <string>

#include "app/scatter/ScatterFileOpener.h"
#include "io/datafiles/scatter/ScatterFilesFixture.h"
#include "io/project/OpenFile.h"
#include "io/project/kinds/FileKinds.h"

namespace {

class ScatterFileOpenTest : public ScatterFilesTest {
 protected:
  void SetUp() override {
    ScatterFilesTest::SetUp();
    daInstallScatterFileReaders();
  }
  void TearDown() override {
    daResetFileReaders();
    ScatterFilesTest::TearDown();
  }
};

TEST_F(ScatterFileOpenTest, ItsWarningsNameTheFileWithoutItsFolder) {
  struct Case {
    int kind;
    const char* name;
    const char* text;
  } const cases[] = {
      {FK_SCATTER2D, "wells.sc2", "SCAT2D\nNAME\nIXY 0\n"},
      {FK_SCATTER3D, "wells.sc3", "SCAT3D\nNAME\nIXYZ 0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = write(c.name, c.text);
    ui.messages.clear();
    EXPECT_TRUE(daReadFileWithReader(file, c.kind, c.name, file.substr(0, file.size() - std::string(c.name).size()),
                                     OPEN_PATH_GIVEN));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, std::string("No name given on line 2 of ") + c.name);
  }
  EXPECT_EQ(scGet2DScatterList().count, 1);
  EXPECT_EQ(scGet3DScatterList().count, 1);
}

}  // namespace
