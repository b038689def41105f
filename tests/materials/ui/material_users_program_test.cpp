// The materials editor asks before it deletes a material that objects of the project use; the
// running program knows the materials of the solids, the borehole contacts and the cross sections.
#include <gtest/gtest.h>

#include "app/frame/RunningProgramFixture.h"
#include "data/materials/MaterialClients.h"
#include "geom/borehole/Borehole.h"
#include "geom/solid/records/Solid.h"
#include "geom/xsect/records/XSection.h"

namespace {

class MaterialUsersProgramTest : public RunningProgramFixture {};

TEST_F(MaterialUsersProgramTest, SolidsBoreholeContactsAndCrossSectionsUseTheirMaterials) {
  start({"zelt"});
  solidrec* solid = soNewSolid(false, "", "", nullptr);
  ASSERT_NE(solid, nullptr);
  solid->material = 4;
  boreholerec* borehole = nullptr;
  ASSERT_TRUE(bhNewBorehole(bhGetBoreholeList(), borehole, false, nullptr, nullptr, false));
  bhAddContact(borehole, 0, 0, 10, 5, 6, 0);
  xsectrec* section = xsNewXSection(0, XSECT_SOLID);
  ASSERT_NE(section, nullptr);
  section->layers = xsNewXLayer(nullptr);
  section->layers->materialId = 7;

  const struct {
    int kind, id;
    bool used;
  } cases[] = {{ML_SOLIDS, 4, true}, {ML_SOLIDS, 5, false}, {ML_BOREHOLES, 5, true},
               {ML_BOREHOLES, 6, true}, {ML_BOREHOLES, 4, false}, {ML_CROSS_SECTIONS, 7, true},
               {ML_CROSS_SECTIONS, 4, false}, {ML_ALL_KINDS, 6, true}};
  for (const auto& c : cases) EXPECT_EQ(mlIsMaterialUsed(c.id, c.kind), c.used) << c.kind << " " << c.id;
  soDeleteAllSolids();
  xsDeleteXSection(section);
}

}  // namespace
