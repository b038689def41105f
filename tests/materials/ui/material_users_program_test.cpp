// The materials editor asks before it deletes a material that objects of the project use; the
// running program knows the materials of the solids, the borehole contacts, the cross sections, the
// scatter points, the coverage polygons and the HUF units.
#include <gtest/gtest.h>

#include "app/frame/RunningProgramFixture.h"
#include "data/materials/MaterialClients.h"
#include "geom/borehole/Borehole.h"
#include "geom/solid/records/Solid.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/xsect/records/XSection.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/griddata/HufUnits.h"
#include "models/modflow/griddata/ModflowGridData.h"

namespace {

// Nothing is registered by hand here. Each test calls start first, so the answers come from the
// users that the running program itself has registered with the materials.
class MaterialUsersProgramTest : public RunningProgramFixture {};

// Every object gets a material number of its own, so a hit under the wrong kind shows. Number 4
// belongs to the solid and must not count for boreholes or cross sections. The one borehole
// contact uses two materials, 5 and 6, and both must be found.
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

  // ML_ALL_KINDS asks every kind at once; 6 is used by the contact alone and is still found.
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

// The 2D set uses 3 and the 3D set uses 4, and each is also asked for the other's number, since
// both kinds are built from the same record types and could be mixed up.
TEST_F(MaterialUsersProgramTest, ScatterPointsPolygonsAndHufUnitsUseTheirMaterials) {
  start({"zelt"});
  for (auto [kind, material] : {std::pair{SCATTER_KIND_2D, 3}, {SCATTER_KIND_3D, 4}}) {
    scatterrec* set = scNewScatteredDataSet(scGetScatterList(kind), kind);
    ASSERT_NE(set, nullptr);
    // The pointer starts as null and vrAddVertex sets it to the new vertex, which then takes the
    // material.
    vertexrec* v = nullptr;
    vrAddVertex(set->points, v, true);
    v->materialId = material;
  }
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, false, nullptr);
  ASSERT_NE(coverage, nullptr);
  fpolyrec* polygon = nullptr;
  feNewFeaturePoly(coverage, &polygon);
  ASSERT_NE(polygon, nullptr);
  polygon->props.materialId = 8;
  // The grid data is created before the HUF data, and the two are deleted in the reverse order at
  // the end.
  mfNewGridData();
  mfhufrec* huf = mfNewHUFData(1);
  ASSERT_NE(huf, nullptr);
  mfAppendHufUnit(*huf, 9);

  // Numbers 8 and 9 are swapped between the polygon and the HUF unit to catch a mix-up. No object
  // uses 12, so even the question over all kinds must answer false for it.
  const struct {
    int kind, id;
    bool used;
  } cases[] = {{ML_SCAT2D, 3, true},    {ML_SCAT2D, 4, false},    {ML_SCAT3D, 4, true},     {ML_SCAT3D, 3, false},
               {ML_COVERAGES, 8, true}, {ML_COVERAGES, 9, false}, {ML_HUF_UNITS, 9, true},  {ML_HUF_UNITS, 8, false},
               {ML_ALL_KINDS, 9, true}, {ML_ALL_KINDS, 8, true},  {ML_ALL_KINDS, 12, false}};
  for (const auto& c : cases) EXPECT_EQ(mlIsMaterialUsed(c.id, c.kind), c.used) << c.kind << " " << c.id;
  mfDeleteHUFData();
  mfDeleteGridData();
  feDeleteAllCoverages(&feCoverageList);
  scDeleteAllScatterSets(scGet2DScatterList());
  scDeleteAllScatterSets(scGet3DScatterList());
}

}  // namespace
