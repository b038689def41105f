/*
 * Checks when building display lists needs a solid's triangles, and what the display options and
 * stale-list flags hold after a reset. A helper pages a solid's triangles out and removes the
 * file, so an attempt to load them shows as a message in the fixture's recording interface.
 * Counting those messages tells a hidden solid from a shown one.
 */
#include <unistd.h>

#include <filesystem>

#include "SolidFixture.h"
#include "geom/solid/records/SolidDisplay.h"
#include "geom/solid/records/SolidStorage.h"

namespace {

using SolidDisplay = SolidTest;

// The solid's triangles sit in a scratch file that is gone, so any attempt to load them warns.
solidrec* solidWithLostTriangles(const char* name) {
  solidrec* solid = soNewSolid(false, "", "", nullptr);
  soSetSolidName(solid, name);
  soSetSolidTriList(solid, soInitTriList());
  // Paging out is what gives the list its file name, so it has to come before the removal.
  soPageOutSolidTriList(solid, false);
  std::filesystem::remove(solid->triangles.FileName());
  return solid;
}

TEST_F(SolidDisplay, AHiddenSolidHidesItsStaleListsWithoutLoadingItsTriangles) {
  soGetDisplayOptions().faces.SetOn(1);
  solidrec* hidden = solidWithLostTriangles("hidden");
  ASSERT_FALSE(hidden->triangles.FileName().empty());
  soSetSolidVisible(hidden, false, false);
  soBuildSolidDisplayLists(*hidden, 0);
  EXPECT_TRUE(ui.messages.empty()) << "no load was tried";
  EXPECT_EQ(hidden->displayFlags & (SOLID_EDGES_LIST | SOLID_FACES_LIST), SOLID_EDGES_LIST | SOLID_FACES_LIST)
      << "the lists stay stale for when it shows again";

  solidrec* shown = solidWithLostTriangles("shown");
  soBuildSolidDisplayLists(*shown, 0);
  EXPECT_EQ(ui.messages.size(), 1u) << "a shown solid loads its triangles to draw them";
  // Faces were switched on above; this puts back the defaults that the next test spells out.
  soSolidDisplaySettings(2);
}

TEST_F(SolidDisplay, DefaultsAndTheRebuildOfEveryList) {
  soSolidDisplaySettings(2);
  const solidDisplayOptions& o = soGetDisplayOptions();
  EXPECT_TRUE(o.edges.IsOn());
  EXPECT_FALSE(o.faces.IsOn());
  EXPECT_EQ(o.edgeColorMode, kSolidEdgeAuto);
  EXPECT_EQ(o.cylinderDivisions, 32);
  EXPECT_EQ(o.sphereDivisions, 8);

  solidrec* a = newBox("a", 1);
  // Cleared first, so that the bits seen below can only come from the call under test.
  a->displayFlags = 0;
  soSetAllSolidDisplayFlags();
  EXPECT_TRUE(soTestSolidDisplayFlag(a, SOLID_FACES_LIST));
  EXPECT_TRUE(soTestSolidDisplayFlag(a, SOLID_EDGES_LIST));
}

}  // namespace
