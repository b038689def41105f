// The materials editor asks before it deletes a material that objects of the project use; the
// running program knows the solids' and the boreholes' materials.
#include <gtest/gtest.h>

#include "app/frame/RunningProgramFixture.h"
#include "data/materials/MaterialClients.h"
#include "geom/borehole/Borehole.h"
#include "geom/solid/records/Solid.h"

namespace {

class MaterialUsersProgramTest : public RunningProgramFixture {};

TEST_F(MaterialUsersProgramTest, SolidsAndBoreholeContactsUseTheirMaterials) {
  start({"zelt"});
  solidrec* solid = soNewSolid(false, "", "", nullptr);
  ASSERT_NE(solid, nullptr);
  solid->material = 4;
  boreholerec* borehole = nullptr;
  ASSERT_TRUE(bhNewBorehole(bhGetBoreholeList(), borehole, false, nullptr, nullptr, false));
  bhAddContact(borehole, 0, 0, 10, 5, 6, 0);

  const struct {
    int kind, id;
    bool used;
  } cases[] = {{ML_SOLIDS, 4, true}, {ML_SOLIDS, 5, false}, {ML_BOREHOLES, 5, true},
               {ML_BOREHOLES, 6, true}, {ML_BOREHOLES, 4, false}, {ML_ALL_KINDS, 6, true}};
  for (const auto& c : cases) EXPECT_EQ(mlIsMaterialUsed(c.id, c.kind), c.used) << c.kind << " " << c.id;
  soDeleteAllSolids();
}

}  // namespace
