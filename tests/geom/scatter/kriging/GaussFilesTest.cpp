// The FIELDGEN input files, the realisation names and FIELDGEN's crash lines.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "geom/grid/GridFixture.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/kriging/GaussOptions.h"
#include "geom/scatter/kriging/GaussRun.h"

namespace {

class GaussFilesTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    folder = std::filesystem::temp_directory_path() / ("zelt-gauss-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    options.workPath = (folder / "").string();
    options.name = "my_run";
    auto s = std::make_unique<EVariogramStructure>();
    s->modelType = KR_EXPONENTIAL, s->nugget = 0.5, s->contribution = 2, s->range = 30, s->azimuth = 45;
    options.kriging.structures.push_back(std::move(s));
  }
  void TearDown() override {
    vrFreeVertexList(set.points);
    std::filesystem::remove_all(folder);
    GridFixture::TearDown();
  }
  std::string read(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void addPoint(double x, double y, float value) {
    vertexrec* v = nullptr;
    vrAddVertex(set.points, v, true);
    v->x = x, v->y = y, v->scalarValue = value;
  }

  std::filesystem::path folder;
  EGaussOptions options;
  scatterrec set{SCATTER_KIND_2D};
};

TEST_F(GaussFilesTest, EveryInputFileLandsInTheRunFolder) {
  build3D(4, 3, 2);  // 3 rows (along y), 4 columns (along x)
  addPoint(5, 5, 1.5f);
  addPoint(25, 15, 3.0f);
  options.condition = 0;
  ASSERT_TRUE(options.WriteInputFiles(ge3DGrid(), &set));
  EXPECT_EQ(read("inputdata.gss"),
            options.workPath + "my_run\n32\n32\n1\n65536\n10\n0\n1\n0\n0.000000\n1\n");
  const std::string grid = read("my_run.grd");
  EXPECT_EQ(grid.substr(0, grid.find('\n')), "3 4 ");
  EXPECT_NE(grid.find("\n10.000000 10.000000 10.000000 10.000000 \n10.000000 10.000000 10.000000 \n"), std::string::npos);
  EXPECT_EQ(read("my_run.inf"), "4 3 \n1 1 1 1 \n1 1 1 1 \n1 1 1 1 \n");
  EXPECT_EQ(read("my_run.str"),
            "STRUCTURE struct1\n   NUGGET 0.500000\n   TRANSFORM none\n   NUMVARIOGRAM 1\n   VARIOGRAM var1 2.000000\n"
            "END STRUCTURE\nVARIOGRAM var1\n   VARTYPE 2\n   BEARING 45.000000\n   A 30.000000\n"
            "   ANISOTROPY 1.000000\nEND VARIOGRAM\n");
  EXPECT_EQ(read("my_run.ppf"), "1 5.000000 5.000000 1 1.500000\n2 25.000000 15.000000 1 3.000000\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 5);
}

TEST_F(GaussFilesTest, FailuresStopTheRun) {
  build3D(2, 2, 1);
  addPoint(0, 0, 2.0f);
  addPoint(5, 5, 0.0f);
  addPoint(9, 9, 1.0f);
  options.logInterp = 1;
  EXPECT_FALSE(options.WriteInputFiles(ge3DGrid(), &set));
  EXPECT_EQ(ui.messages.back().text, "log simulation cannot have 0.0 value scatter points");
  EXPECT_EQ(read("my_run.ppf"), "1 0.000000 0.000000 1 2.000000\n2 5.000000 5.000000 1 0.000000\n");

  options.kriging.structures.clear();
  std::filesystem::remove(folder / "inputdata.gss");
  EXPECT_FALSE(options.WriteInputFiles(ge3DGrid(), &set));
  EXPECT_EQ(ui.messages.back().text, "No nested structure");
  EXPECT_FALSE(std::filesystem::exists(folder / "inputdata.gss"));

  options.kriging.structures.push_back(std::make_unique<EVariogramStructure>());
  options.workPath = (folder / "missing" / "").string();
  EXPECT_FALSE(options.WriteNameFile());
  EXPECT_EQ(ui.messages.back().text, "Error writing name file.");
}

TEST(GaussOptionsTest, RealizationNamesAndCrashLines) {
  EGaussOptions options;
  options.name = "my_run";
  struct {
    int count, i;
    const char* name;
  } names[] = {{9, 3, "my_run3"}, {10, 1, "my_run01"}, {10, 10, "my_run10"}, {120, 7, "my_run007"},
               {120, 45, "my_run045"}, {120, 120, "my_run120"}};
  for (const auto& n : names) {
    options.numRealizations = n.count;
    EXPECT_EQ(options.RealizationName(n.i), n.name) << n.count << " " << n.i;
  }
  for (const char* line : {"forrtl: severe (24): end-of-file", "run-time error M6101", "fort.7 missing"})
    EXPECT_TRUE(gsIsCrashLine(line)) << line;
  EXPECT_FALSE(gsIsCrashLine("simulation 3 of 10"));
  EXPECT_TRUE(gsIsPausePrompt("Fortran Pause - Enter command"));
  EXPECT_TRUE(gsIsPausePrompt("Press Enter to continue"));
}

}  // namespace
