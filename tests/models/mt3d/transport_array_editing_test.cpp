// The transport arrays edited cell by cell in the array editor: each kind shows and takes back the
// values of its own cell field and species, and the layer's record keeps the multiplier.
#include <gtest/gtest.h>

#include <functional>

#include "TransportFixture.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/mt3d/simulation/BiodegradationPackage.h"
#include "models/mt3d/simulation/ReactionPackages.h"
#include "models/mt3d/simulation/ReductPackage.h"

namespace {

// Replaces the array editor with a scripted callback that notes one value, changes another and
// accepts, so the edit functions run without a dialog. A table pairs a kind of array with an
// accessor for the cell field it should reach. A pass seeds the field in one cell, runs the edit,
// then reads the field in the changed cell and in an untouched one. The second test does the same
// for SEAM3D lists and also follows the layer multiplier into the package records.
class TransportArrayEditingTest : public TransportFixture {
 protected:
  // The installed callback holds a reference to a local variable of the test body, which no longer
  // exists here, so the editors are emptied before another test could call it.
  void TearDown() override {
    mfSetArrayEditors({});
    TransportFixture::TearDown();
  }
};

TEST_F(TransportArrayEditingTest, EachKindEditsItsOwnCellFieldAndSpecies) {
  newSimulation(2, 2, 2);
  mtSpecies() = speciesOf({{"a", true}, {"b", true}});
  mtNewSimulation();
  ASSERT_TRUE(mtSimulation().basic);
  ASSERT_TRUE(mtInitializeMt3dmsChemical() && mtInitializeDispersion());
  mtReactionParameters() = {{"k", 1, 0.0}};
  mtResetCellParameterValues(true);
  // The accessors return references, so one entry serves both to seed a cell and to read the
  // result. The species is a zero-based index: species 1 goes with element [1].
  struct {
    int kind, species;
    std::function<double&(mtcellrec&)> field;
  } const cases[] = {
      {kArrayLongDispersivity, -1, [](mtcellrec& t) -> double& { return t.al; }},
      {kArrayReactionParameter, 0, [](mtcellrec& t) -> double& { return t.reactionParams()[0]; }},
      {kArrayBulkDensity, -1, [](mtcellrec& t) -> double& { return t.rhob; }},
      {kArrayImmobilePorosity, -1, [](mtcellrec& t) -> double& { return t.prsity2; }},
      {kArrayInitialSorbed, 1, [](mtcellrec& t) -> double& { return t.srconc()[1]; }},
      {kArrayFirstSorption, 1, [](mtcellrec& t) -> double& { return t.sp1()[1]; }},
      {kArrayNonlinearFirstSorption, 0, [](mtcellrec& t) -> double& { return t.sp1()[0]; }},
      {kArraySecondSorption, 1, [](mtcellrec& t) -> double& { return t.sp2()[1]; }},
      {kArrayNonlinearSecondSorption, 0, [](mtcellrec& t) -> double& { return t.sp2()[0]; }},
      {kArrayDissolvedRate, 1, [](mtcellrec& t) -> double& { return t.rc1()[1]; }},
      {kArraySorbedRate, 0, [](mtcellrec& t) -> double& { return t.rc2()[0]; }},
  };
  for (const auto& c : cases) {
    mtcellrec& edited = transport(2, 1, 2);
    // Clears what the preceding pass left in the per-species arrays. The 8.5 written to sp2()[1]
    // for the second sorption kind must read 0.0 again after the loop.
    mtResetCellReactionArrays();
    c.field(transport(1, 1, 1)) = 2.5;
    double shown = -1.0;
    // The request's values are indexed row, column, layer from zero: reals[1][0][1] is the cell
    // transport(2, 1, 2).
    mfSetArrayEditors({[&shown](ArrayEditRequest& r) {
                         shown = r.reals[0][0][0];
                         r.reals[1][0][1] = 8.5;
                         return true;
                       },
                       {}});
    ASSERT_EQ(mfEditCellRealArray(c.kind, 1, c.species, 0), 1) << c.kind;
    EXPECT_EQ(shown, 2.5) << c.kind;
    EXPECT_EQ(c.field(edited), 8.5) << c.kind;
    EXPECT_EQ(c.field(transport(1, 2, 2)), 0.0) << c.kind;
  }
  // The other species keeps its values.
  EXPECT_EQ(transport(2, 1, 2).sp2()[1], 0.0);
  // The edited dispersivities live in the cells, so the layer record must not have gained values
  // of its own.
  EXPECT_FALSE(mtSimulation().dispersion->layers[1].longDispersivity.hasValues());
}

}  // namespace

namespace {

// The SEAM3D kinds edit one item of their cell lists, keeping the multiplier in the item's layer
// record: a maximum rate, a population, one of the two reducers.
TEST_F(TransportArrayEditingTest, Seam3dKindsEditTheItemOfTheirList) {
  newSimulation(2, 2, 2);
  mtNewSimulation();
  ASSERT_TRUE(mtSimulation().basic);
  mtSimulation().flavour = kSeam3d;
  // The definition and the species derived from it are in place before the two packages are
  // initialized.
  EMtSeam3DDefineSpecies d;
  d.numSubstrates = 2;
  d.mnIVReduction = 1;
  mtSeam3DDefineSpecies() = d;
  mtSetSeam3DDefaultSpecies(d, mtSpecies());
  ASSERT_TRUE(mtInitializeSeam3DBiodegradationPackage() && mtInitializeSeam3DReductPackage());
  struct {
    int kind, item;
    std::function<double&(mtcellrec&)> field;
  } const cases[] = {
      {kArrayMaxUtilizationRate, 3, [](mtcellrec& t) -> double& { return t.acceptors()[3]; }},
      {kArrayPopulationStartConc, 1, [](mtcellrec& t) -> double& { return t.populations()[1]; }},
      {kArrayReducerStartConc, 1, [](mtcellrec& t) -> double& { return t.dechlorinators[1]; }},
  };
  for (const auto& c : cases) {
    c.field(transport(1, 1, 1)) = 2.5;
    double shown = -1.0;
    mfSetArrayEditors({[&shown](ArrayEditRequest& r) {
                         shown = r.reals[0][0][0];
                         r.reals[1][0][1] = 8.5;
                         // The multipliers are indexed by layer, so this gives the second layer
                         // 3.0.
                         r.constants[1] = 3.0;
                         return true;
                       },
                       {}});
    ASSERT_EQ(mfEditArray(c.kind, c.item), 1) << c.kind;
    EXPECT_EQ(shown, 2.5) << c.kind;
    EXPECT_EQ(c.field(transport(2, 1, 2)), 8.5) << c.kind;
    EXPECT_EQ(c.field(transport(1, 2, 2)), 0.0) << c.kind;
  }
  // The first index is the layer, the second the item. Item 1 of the second layer takes the 3.0,
  // while reducer 0 of the same layer, which was not edited, stays at 1.0.
  EXPECT_EQ(mtSimulation().biodegradation->startConcArrays[1][1].value, 3.0);
  EXPECT_EQ(mtSimulation().reductiveDechlorination->startConc[1][1].value, 3.0);
  EXPECT_EQ(mtSimulation().reductiveDechlorination->startConc[1][0].value, 1.0);
}

}  // namespace
