// The colour of a solid's marker under "Select Solids" follows the colour rule of the solid edges:
// the specified colour, the material's, or black or white against the material while faces are shown.
#include <gtest/gtest.h>

#include "app/solid/SolidMarkers.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "geom/solid/records/SolidDisplay.h"
#include "geom/solid/records/SolidFixture.h"
#include "wingui/draw/Colors.h"

namespace {

// The expected member names where the colour must come from, not the colour itself. The test turns
// it into RGB values when it runs, so the standard colours are asked from the drawing code and not
// repeated in the table.
struct MarkerColourCase {
  const char* name;
  int mode;
  bool facesOn;
  drColor material;
  enum { Specified, Material, Standard0, Standard1 } expected;
};

// The three Auto rows cover the choice the rule makes: without faces the material colour is shown
// as it is, with faces {200, 30, 30} gives standard colour 1 and the darker {40, 0, 0} gives
// standard colour 0.
const MarkerColourCase kMarkerColourCases[] = {
    {"SpecifiedWithFaces", kSolidEdgeSpecified, true, {200, 30, 30, 0}, MarkerColourCase::Specified},
    {"SpecifiedWithoutFaces", kSolidEdgeSpecified, false, {200, 30, 30, 0}, MarkerColourCase::Specified},
    {"MaterialWithFaces", kSolidEdgeMaterial, true, {200, 30, 30, 0}, MarkerColourCase::Material},
    {"AutoWithoutFacesTakesTheMaterial", kSolidEdgeAuto, false, {200, 30, 30, 0}, MarkerColourCase::Material},
    {"AutoWithFacesOnALightMaterial", kSolidEdgeAuto, true, {200, 30, 30, 0}, MarkerColourCase::Standard1},
    {"AutoWithFacesOnADarkMaterial", kSolidEdgeAuto, true, {40, 0, 0, 0}, MarkerColourCase::Standard0},
};

class SolidMarkerColourTest : public SolidTest, public ::testing::WithParamInterface<MarkerColourCase> {
 protected:
  // The display options are reached by reference and outlive the test, so they are put back here.
  // Otherwise the mode and face setting of one case would carry over into later tests.
  void TearDown() override {
    soGetDisplayOptions() = saved;
    SolidTest::TearDown();
  }
  // A copy, taken while the fixture is constructed and so before the test body changes the
  // options.
  solidDisplayOptions saved = soGetDisplayOptions();
};

// The fourth component of drColor is left out of the comparison.
bool sameRgb(const drColor& a, const drColor& b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

TEST_P(SolidMarkerColourTest, TheMarkerTakesTheEdgeColourRule) {
  const MarkerColourCase& c = GetParam();
  solidDisplayOptions& options = soGetDisplayOptions();
  options.edgeColorMode = c.mode;
  options.faces.SetOn(c.facesOn);
  // Differs from both material colours in the table, so a colour taken from the wrong source
  // cannot match by chance.
  const drColor specified{10, 120, 250, 0};
  options.edges.SetColor(specified);
  solidrec* solid = newBox("box", 10.0);
  mlEnsureMaterial(7);
  mlFindMaterialById(7)->color = c.material;
  solid->material = 7;

  drColor expected = specified;
  if (c.expected == MarkerColourCase::Material) expected = c.material;
  if (c.expected == MarkerColourCase::Standard0) drGetStandardColor(0, &expected);
  if (c.expected == MarkerColourCase::Standard1) drGetStandardColor(1, &expected);
  const drColor shown = soGetSolidEdgeColor(*solid);
  EXPECT_TRUE(sameRgb(shown, expected)) << int(shown.red) << " " << int(shown.green) << " " << int(shown.blue);
}

INSTANTIATE_TEST_SUITE_P(Modes, SolidMarkerColourTest, ::testing::ValuesIn(kMarkerColourCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
