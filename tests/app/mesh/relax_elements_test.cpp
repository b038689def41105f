// Relax Elements without its dialog: the three settings load with their defaults where keys are
// missing, and the confirmed values reach the settings and the node relaxation, "Area" as "Angle".
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/mesh/RelaxElements.h"
#include "core/project/ProjectState.h"
#include "core/settings/SettingsStore.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

// Checks how the relax settings pass between the settings store, the global meGetRelaxSettings and
// the node relaxation. meExchangeRelaxSettings takes its direction as a number: 0 loads from the
// store, 1 writes to the open export. The settings outlive a test, so each test ends with an
// exchange in mode 2. The relaxation itself is replaced by a recorder, so no mesh is needed.
TEST(RelaxElements, ALoadWithoutStoredValuesGivesThreeIterationsAndBothSwitchesOff) {
  struct Case {
    const char* stored;
    int iterations;
    unsigned char interpolate;
    int preserve;
  } cases[] = {
      {"[2D Meshes]\nDuplicate Tolerance=0.5\n", 3, 0, 0},
      {"[2D Meshes]\nNumber Relax Iterations=7\nInterpolate Z While Relaxing=1\nPreserve Material Boundary=1\n", 7, 1,
       1},
  };
  // The process id in the name keeps test processes running at the same time off each other's
  // file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("zelt-relax-" + std::to_string(::getpid()) + ".ini")).string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read; opening it again truncates the previous case's text.
    std::ofstream(path) << c.stored;
    ASSERT_TRUE(stReadSettingsFile(path));
    // Differs from the defaults 3, 0, 0 in every field, so a load that merely skipped missing keys
    // would leave 9, 1, 1 and fail.
    meGetRelaxSettings() = {9, 1, 1};
    meExchangeRelaxSettings(0);
    EXPECT_EQ(meGetRelaxSettings().iterations, c.iterations);
    EXPECT_EQ(meGetRelaxSettings().interpolateZ, c.interpolate);
    EXPECT_EQ(meGetRelaxSettings().preserveMaterials, c.preserve);
    // Empties the store so that the values of this file cannot answer for keys missing from the
    // next.
    stClearSettings();
  }
  std::filesystem::remove(path);
  meExchangeRelaxSettings(2);
}

// The mesh settings write the 3D meshes' section just before these, so the written values must
// still come back under "2D Meshes".
TEST(RelaxElements, WrittenSettingsReadBackAfterAnotherSection) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("zelt-relax-w-" + std::to_string(::getpid()) + ".ini")).string();
  ASSERT_TRUE(stOpenTextExport(path));
  stBeginSection("3D Meshes");
  stWriteValue("3D Meshes", "Number Of 3D Mesh Layers", "4", 0);
  meGetRelaxSettings() = {7, 1, 1};
  meExchangeRelaxSettings(1);
  stCloseSettings();
  ASSERT_TRUE(stReadSettingsFile(path));
  // The settings still hold 7, 1, 1, yet a lost key would show, since a load puts the default in
  // its place: iterations would become 3.
  meExchangeRelaxSettings(0);
  EXPECT_EQ(meGetRelaxSettings().iterations, 7);
  EXPECT_EQ(meGetRelaxSettings().preserveMaterials, 1);
  EXPECT_EQ(meGetRelaxSettings().interpolateZ, 1);
  // Only the layer count belongs to this section; a relax value written under it would raise the
  // count.
  EXPECT_EQ(stCountValues("3D Meshes"), 1);
  stClearSettings();
  std::filesystem::remove(path);
  meExchangeRelaxSettings(2);
}

TEST(RelaxElements, AreaRelaxesAsAngleWithTheConfirmedSettings) {
  std::vector<int> types;
  std::vector<bool> interpolated;
  // The recorder holds references to the two local vectors, so it has to be taken out again before
  // the test returns.
  meSetRelaxNodesRoutine([&](bool interpolateZ, int relaxType, elementlisttype& elements, meshrec& mesh) {
    EXPECT_EQ(&elements, &me2DMesh().elements);
    EXPECT_EQ(&mesh, &me2DMesh());
    types.push_back(relaxType);
    interpolated.push_back(interpolateZ);
  });
  setProjectModifiedFlags(PM_ALL, 0);
  // Types 0, 1, 2 arrive as 0, 0, 2, and only the last call asks for z interpolation.
  for (int type : {0, 1, 2}) meRelax2DMesh(type, {5, static_cast<unsigned char>(type == 2), 1});
  EXPECT_EQ(types, (std::vector<int>{0, 0, 2}));
  EXPECT_EQ(interpolated, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(meGetRelaxSettings().iterations, 5);
  EXPECT_EQ(meGetRelaxSettings().preserveMaterials, 1);
  EXPECT_NE(testProjectModifiedFlags(1), 0);
  meSetRelaxNodesRoutine(nullptr);
  meExchangeRelaxSettings(2);
  setProjectModifiedFlags(PM_ALL, 0);
}

}  // namespace
