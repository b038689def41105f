// The TIN editing commands in the running program.
#include <QPushButton>
#include <QSlider>
#include <filesystem>
#include <fstream>

#include "RunningProgramFixture.h"
#include "geom/tin/Tin.h"

namespace {

constexpr int kTriangulate = 37940;
constexpr int kSubdivide = 37939;

class TinEditCommandsTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    // z = x over 0..100 on an 11 x 11 lattice.
    std::ofstream out(file);
    out << "TIN\nBEGT\nTNAM \"plane\"\nMAT 1\nVERT 121\n";
    for (int j = 0; j <= 10; ++j)
      for (int i = 0; i <= 10; ++i) out << 10 * i << ' ' << 10 * j << ' ' << 10 * i << " 0\n";
    out << "ENDT\n";
    out.close();
    start({"zelt", "-f", file.string()});
    ASSERT_TRUE(processUntil([] { return tnGetTinCount() == 1; }));
  }
  void TearDown() override {
    RunningProgramFixture::TearDown();
    std::filesystem::remove(file);
  }
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-plane-" + std::to_string(QCoreApplication::applicationPid()) + ".tin");
};

TEST_F(TinEditCommandsTest, SubdivideWithFactorFourMakesSixteenTimesTheTrianglesAndKeepsOneDataset) {
  tinrec* tin = tnGetActiveTin();
  command(kTriangulate)->trigger();
  ASSERT_TRUE(processUntil([tin] { return tin->triangles.count > 0; }));
  const int before = tin->triangles.count;

  whenModal([](QWidget* dialog) {
    dialog->findChild<QSlider*>()->setValue(4);
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == "OK") button->click();
  });
  ASSERT_TRUE(command(kSubdivide)->isEnabled());
  command(kSubdivide)->trigger();
  EXPECT_TRUE(processUntil([tin, before] { return tin->triangles.count == 16 * before; }))
      << tin->triangles.count << " triangles";
  EXPECT_EQ(tin->vertices.scalars.count(), 1);
  EXPECT_EQ(tin->rebuildFlags, static_cast<unsigned>(TIN_REBUILD_ALL)) << "every list is drawn again";
}

}  // namespace
