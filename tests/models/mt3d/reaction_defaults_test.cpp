// The default parameters of the RT3D reaction models, and the layer records of a reaction parameter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TransportFixture.h"
#include "models/mt3d/Rt3dReactions.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"

namespace {

// Checks the parameter lists that belong to reaction models and the per-layer records each
// parameter carries. A model code selects a default list, which replaces whatever the vector held,
// and codes without defaults leave it empty. The names shown to the user depend on the current
// model and on each parameter's varied flag. Layer records are sized from the grid of the moment,
// so copying and assigning behave differently once the grid has changed.
TEST(Rt3dDefaultParameters, EachModelHasItsNamedParametersAndValues) {
  const std::pair<int, std::size_t> counts[] = {{0, 0}, {1, 1}, {2, 7}, {3, 21}, {5, 8}, {6, 7},
                                                {7, 9}, {8, 13}, {9, 2}, {10, 0}, {-1, 0}, {11, 0}};
  for (const auto& [model, count] : counts) {
    // The vector starts with three entries so that a model without parameters has to empty it, as
    // for codes 0, 10, -1 and 11.
    std::vector<EMtReactionParameter> parameters(3);
    mtSetRT3DDefaultParameters(parameters, model);
    EXPECT_EQ(parameters.size(), count) << "model " << model;
  }
  std::vector<EMtReactionParameter> parameters;
  mtSetRT3DDefaultParameters(parameters, 3);
  EXPECT_EQ(parameters[4].name, "kHCFE3+");
  EXPECT_EQ(parameters[20].value, 0.78);
  mtSetRT3DDefaultParameters(parameters, 4);
  ASSERT_EQ(parameters.size(), 2u);
  EXPECT_EQ(parameters[0].name, "mass_transfer coeff.");
  EXPECT_EQ(parameters[1].name, "partitioning coeff.");
  EXPECT_EQ(parameters[0].value + parameters[1].value, 0.0);
  EXPECT_EQ(parameters[0].spatiallyVaried, 0);
  mtSetRT3DDefaultParameters(parameters, 9);
  EXPECT_EQ(parameters[1].value, 0.0005625);
}

TEST(ReactionParameterNames, VariedParametersAreMarkedForTheUserDefinedModels) {
  mtReactionParameters() = {{"k", 1}, {"y", 0}};
  // The suffix needs both a varied parameter and model 10 or 0: k is marked there but stays plain
  // under model 3, and y, whose flag is 0, is never marked.
  for (const auto& [model, first] : {std::pair{10, "k (variable)"}, {0, "k (variable)"}, {3, "k"}}) {
    mtSimulation().reactionModel = model;
    // An entry present beforehand shows that names are appended; the result 2 counts only the
    // added ones.
    std::vector<std::string> names{"kept"};
    EXPECT_EQ(mtGetParameterNameList(0, names), 2);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", first, "y"})) << "model " << model;
  }
  std::string name = "y";
  // The second parameter may keep its own name y. The name k belongs to the first, so it is
  // changed to k_1 and the call returns false.
  EXPECT_TRUE(mtMakeUniqueParameterName(name, 2));
  name = "k";
  EXPECT_FALSE(mtMakeUniqueParameterName(name, 2));
  EXPECT_EQ(name, "k_1");
  // The simulation is shared and this test has no fixture, so it puts the model and parameters
  // back itself.
  mtSimulation().reactionModel = 0;
  mtReactionParameters().clear();
}

class ReactionParameterLayers : public TransportFixture {};

TEST_F(ReactionParameterLayers, ACopyHasOneRecordPerCurrentLayerAndAnAssignedOneKeepsItsOwn) {
  build3D(2, 2, 2);
  // The 2.5 is the parameter's single value; its layer records start separately as constants of
  // 1.0.
  EMtReactionParameter p("k", 1, 2.5);
  ASSERT_EQ(p.layerArrays.size(), 2u);
  EXPECT_EQ(p.layerArrays[0].kind, kArrayConstant);
  EXPECT_EQ(p.layerArrays[0].value, 1.0);
  EXPECT_EQ(p.layerArrays[0].printCode, mfDefaults().floatPrintCode);
  EXPECT_FALSE(p.layerArrays[0].hasValues());
  p.layerArrays[1].value = 4.0;
  p.layerArrays[1].values = {{1.0, 2.0}, {3.0, 4.0}};

  // The parameter outlives its grid and still has two layer records when the new grid has three,
  // which is the mismatch the copy and the assignment must handle.
  daDelete3DGridData(0);
  build3D(2, 2, 3);
  // Copying follows the current grid: layers 1 and 2 come from the source and the third gets a
  // fresh record with 1.0.
  const EMtReactionParameter copy(p);
  ASSERT_EQ(copy.layerArrays.size(), 3u) << "the grid gained a layer";
  EXPECT_EQ(copy.layerArrays[1].value, 4.0);
  EXPECT_EQ(copy.layerArrays[1].values, p.layerArrays[1].values);
  EXPECT_EQ(copy.layerArrays[2].value, 1.0);
  EXPECT_EQ(copy.name, "k");
  EXPECT_EQ(copy.spatiallyVaried, 1);
  EXPECT_EQ(copy.value, 2.5);
  EMtReactionParameter other(copy);
  EXPECT_TRUE(other == copy);
  other.layerArrays[0].value = 3.0;
  EXPECT_FALSE(other == copy) << "the layers are compared one by one";

  EMtReactionParameter without;
  // A source without layer records is the exception: its copy stays empty whatever the grid has.
  without.layerArrays.clear();
  EXPECT_TRUE(EMtReactionParameter(without).layerArrays.empty());

  EMtReactionParameter target = copy;
  // Values on the third layer, which p does not have, show what assignment does with a surplus
  // layer: the record stays but its values are dropped.
  target.layerArrays[2].values = {{9.0}};
  target = p;
  ASSERT_EQ(target.layerArrays.size(), 3u) << "an assignment keeps the target's layers";
  EXPECT_EQ(target.layerArrays[1].values, p.layerArrays[1].values);
  EXPECT_FALSE(target.layerArrays[2].hasValues()) << "the target's own values go";
  EXPECT_EQ(target.name, "k");

  std::vector<EMtReactionParameter> defaults;
  mtSetRT3DDefaultParameters(defaults, 1);
  EXPECT_EQ(defaults[0].layerArrays.size(), 3u);
}

}  // namespace
