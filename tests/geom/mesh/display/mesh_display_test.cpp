// What the mesh drawing decides without a window: the distinct 3D edges, the 2D edge colours and
// the display options' stored keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshEdgeHash.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "io/settings/SettingsStore.h"
#include "wingui/draw/Attributes.h"

namespace {

TEST(MeshEdgeHash, SharedEdgesAreHashedOnceAndHiddenElementsGiveNone) {
  nodelistrec nodes;
  elementlisttype elements;
  std::vector<noderec*> n;
  for (int k = 0; k < 12; ++k) n.push_back(noNewNode(&nodes, true, false));
  auto hexahedron = [&](std::vector<int> corners) {
    elementrec* e = nullptr;
    elNewElement(&elements, &e, 1, 8, -1);
    for (int i = 0; i < 8; ++i) e->nodes[i] = n[corners[i]];
    return e;
  };
  // Two hexahedra sharing the face 1 2 6 5 (the second names it the other way round).
  hexahedron({0, 1, 2, 3, 4, 5, 6, 7});
  elementrec* second = hexahedron({1, 8, 9, 2, 5, 10, 11, 6});
  EXPECT_EQ(mdiHashElementEdges(elements).size(), 20u);
  second->flags &= ~ELEMENT_SHOWN;
  EXPECT_EQ(mdiHashElementEdges(elements).size(), 12u);
  elDeleteAllElements(&elements);
}

TEST(MeshEdgeColor, ElementColourMethodsAndDarkMaterials) {
  EMesh2DDispOpts o;
  o.meshElement.SetColor({10, 20, 30, 0});
  drColor white, black;
  drGetStandardColor(0, &white);
  drGetStandardColor(1, &black);
  const drColor dark{69, 40, 0, 0}, light{70, 40, 0, 0};
  struct Case {
    const char* name;
    int method;
    bool materials, filledContours;
    drColor material, expected;
  } cases[] = {
      {"method 1 uses the element colour", 1, true, false, dark, {10, 20, 30, 0}},
      {"method 2 uses the material", 2, true, true, dark, dark},
      {"dark material under element materials", 0, true, false, dark, white},
      {"light material under element materials", 0, true, false, light, black},
      {"plain method 0", 0, false, false, dark, dark},
      {"colour-filled contours", 0, false, true, dark, {10, 20, 30, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    o.elementColorMethod = c.method;
    o.elementMaterials.SetOn(c.materials);
    const drColor got = mdElementEdgeColor(c.material, o, c.filledContours);
    EXPECT_EQ(got.red, c.expected.red);
    EXPECT_EQ(got.green, c.expected.green);
    EXPECT_EQ(got.blue, c.expected.blue);
  }
}

TEST(MeshDisplayOptions, VectorKeyIsReadAfterVectors) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("zelt-mesh-display-" + std::to_string(::getpid()) + ".ini"))
                               .string();
  std::ofstream(path) << "[2D Mesh Display Options]\nDisplay Vectors=0\nDisplay Vector=1\n";
  ASSERT_TRUE(stReadSettingsFile(path));
  mdExchange2DMeshDispOpts(0);
  EXPECT_EQ(mdGet2DMeshDispOpts().vectors.IsOn(), 1);
  mdExchange2DMeshDispOpts(2);
  EXPECT_EQ(mdGet2DMeshDispOpts().vectors.IsOn(), 0) << "the default";
  stClearSettings();
  std::filesystem::remove(path);
}

// A section that lacks keys keeps their defaults; every reset locks the nodes again.
TEST(MeshModuleSettings, MissingKeysKeepDefaultsAndResetsLockTheNodes) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("zelt-mesh-settings-" + std::to_string(::getpid()) + ".ini"))
                               .string();
  std::ofstream(path) << "[2D Meshes]\nDuplicate Tolerance=0.5\n[3D Meshes]\nNumber Of 3D Mesh Layers=7\n";
  ASSERT_TRUE(stReadSettingsFile(path));
  mdGet2DMeshSettings().stringIntervals = 3;
  for (const bool is2D : {true, false})
    if (mdGetMeshNodesLocked(is2D)) mdToggleMeshNodesLocked(is2D);
  mdExchange2DMeshSettings(0);
  mdExchange3DMeshSettings(0);
  EXPECT_EQ(mdGet2DMeshSettings().duplicateTolerance, 0.5);
  EXPECT_EQ(mdGet2DMeshSettings().stringIntervals, 9) << "the default";
  EXPECT_EQ(mdGet2DMeshSettings().minInteriorQuadAngle, 65.0);
  EXPECT_EQ(mdGetNumberOf3DMeshLayers(), 7);
  EXPECT_TRUE(mdGetMeshNodesLocked(true));
  EXPECT_TRUE(mdGetMeshNodesLocked(false));
  mdExchange3DMeshSettings(2);
  EXPECT_EQ(mdGetNumberOf3DMeshLayers(), 2);
  stClearSettings();
  std::filesystem::remove(path);
}

}  // namespace
