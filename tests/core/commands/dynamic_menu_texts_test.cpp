/*
 * Checks menu texts that depend on which simulations exist. The tests install reader functions
 * that report the simulation facts, and the text functions must then follow what the readers say.
 * One reader delivers all the facts together, and a second one tells about WASH123D alone. The
 * last test goes through cmUpdateCommand, which hands the same texts to the menu items.
 */
#include <gtest/gtest.h>

#include "core/commands/DynamicMenuTexts.h"
#include "core/commands/UpdateRules.h"
#include "platform/BusyState.h"

namespace {

class DynamicMenuTextsTest : public ::testing::Test {
 protected:
  // The readers are global and one test installs a lambda that refers to its own local variable.
  // Left in place, it would be called after that variable is gone.
  void TearDown() override {
    cmSetSimulationMenuFacts({});
    cmSetWash123dExists({});
  }
  static void use(SimulationMenuFacts f) {
    // The facts are captured by value, because the reader outlives this call.
    cmSetSimulationMenuFacts([f] { return f; });
  }
};

TEST_F(DynamicMenuTextsTest, WithoutSimulationsTheItemsReadTheirDefaults) {
  EXPECT_EQ(GetInterpolateToModflowText(false), "Interpolate -> MODF&LOW Layers");
  // The argument true asks for the short form, without the words up to the arrow.
  EXPECT_EQ(GetInterpolateToModflowText(true), "MODF&LOW Layers");
  EXPECT_EQ(GetFlowPackageText(), "LPF Package...");
  EXPECT_EQ(GetSolverPackageText(), "GMG Package...");
  EXPECT_EQ(GetRunTransportText(), "Run RT3D...");
  EXPECT_EQ(GetTransportModelCode(), 1);
  EXPECT_EQ(GetMapToTransportText(false), "Map -> MT3DMS");
  EXPECT_EQ(GetMapToMeshModelText(false), "Map -> FEMWATER");
  EXPECT_EQ(GetMapToMeshModelText(true), "FEMWATER");
}

TEST_F(DynamicMenuTextsTest, TheTextsFollowTheSimulations) {
  struct Case {
    SimulationMenuFacts facts;
    const char *flow, *solver, *run, *mapTransport, *mapMesh;
  };
  // Fields not named keep their defaults. Package and solver count only while MODFLOW exists: the
  // last row sets BCF and PCG without it and still reads LPF and GMG. A solver without a text of
  // its own, such as 3, also reads GMG. With the default transport kind, mt3dExists changes "Run
  // RT3D..." to "Run MT3D...", while the map text reads MT3DMS either way. SEEP2D wins over
  // WASH123D when both exist.
  const Case cases[] = {
      {{.modflowExists = true, .flowPackage = kFlowPackageBcf, .solver = kSolverSip}, "BCF Package...",
       "SIP1 Package...", "Run RT3D...", "Map -> MT3DMS", "Map -> FEMWATER"},
      {{.modflowExists = true, .flowPackage = kFlowPackageHuf, .solver = kSolverPcg, .mt3dExists = true},
       "HUF Package...", "PCG2 Package...", "Run MT3D...", "Map -> MT3DMS", "Map -> FEMWATER"},
      {{.modflowExists = true, .solver = kSolverSor, .mt3dExists = true, .transportKind = kTransportRt3d,
        .wash123dExists = true},
       "LPF Package...", "SOR1 Package...", "Run RT3D...", "Map -> RT3D", "Map -> WASH123D"},
      {{.modflowExists = true, .solver = kSolverLmg, .transportKind = kTransportSeam3d, .seep2dExists = true,
        .wash123dExists = true},
       "LPF Package...", "LMG Package...", "Run Seam3D...", "Map -> SEAM3D", "Map -> SEEP2D"},
      {{.modflowExists = true, .solver = 3}, "LPF Package...", "GMG Package...", "Run RT3D...", "Map -> MT3DMS",
       "Map -> FEMWATER"},
      {{.modflowExists = false, .flowPackage = kFlowPackageBcf, .solver = kSolverPcg}, "LPF Package...",
       "GMG Package...", "Run RT3D...", "Map -> MT3DMS", "Map -> FEMWATER"},
  };
  for (const Case& c : cases) {
    use(c.facts);
    EXPECT_EQ(GetFlowPackageText(), c.flow);
    EXPECT_EQ(GetSolverPackageText(), c.solver);
    EXPECT_EQ(GetRunTransportText(), c.run);
    EXPECT_EQ(GetMapToTransportText(false), c.mapTransport);
    EXPECT_EQ(GetMapToMeshModelText(false), c.mapMesh);
  }
}

TEST_F(DynamicMenuTextsTest, TheWashModuleTellsOfItsSimulationWhicheverReaderIsInstalled) {
  bool exists = true;
  // Captured by reference, so the change to exists further down reaches the installed reader.
  cmSetWash123dExists([&exists] { return exists; });
  EXPECT_EQ(GetMapToMeshModelText(false), "Map -> WASH123D");
  // These facts do not mention WASH123D, yet its own reader still says it exists, and one of the
  // two is enough.
  use({.modflowExists = true});
  EXPECT_EQ(GetMapToMeshModelText(true), "WASH123D");
  use({.seep2dExists = true});
  EXPECT_EQ(GetMapToMeshModelText(true), "SEEP2D") << "SEEP2D comes first";
  exists = false;
  // Both sources now deny it and SEEP2D is gone too, which leaves the default.
  use({});
  EXPECT_EQ(GetMapToMeshModelText(true), "FEMWATER");
}

TEST_F(DynamicMenuTextsTest, TheMainMenuItemsTakeTheTextsWhenUpdated) {
  ouResetBusy();
  use({.modflowExists = true, .solver = kSolverSor});
  EXPECT_EQ(cmUpdateCommand(37497).text, "SOR1 Package...");
  EXPECT_EQ(cmUpdateCommand(37176).text, "Interpolate -> MODF&LOW Layers");
  EXPECT_EQ(cmUpdateCommand(37571).text, "Run RT3D...");
  // An empty optional means the item is left alone, which differs from an empty text.
  EXPECT_FALSE(cmUpdateCommand(37315).text.has_value()) << "other items keep their text";
}

}  // namespace
