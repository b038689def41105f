// The default parameters of the RT3D reaction models.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/mt3d/Rt3dReactions.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"

namespace {

TEST(Rt3dDefaultParameters, EachModelHasItsNamedParametersAndValues) {
  const std::pair<int, std::size_t> counts[] = {{0, 0}, {1, 1}, {2, 7}, {3, 21}, {5, 8}, {6, 7},
                                                {7, 9}, {8, 13}, {9, 2}, {10, 0}, {-1, 0}, {11, 0}};
  for (const auto& [model, count] : counts) {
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
  for (const auto& [model, first] : {std::pair{10, "k (variable)"}, {0, "k (variable)"}, {3, "k"}}) {
    mtSimulation().reactionModel = model;
    std::vector<std::string> names{"kept"};
    EXPECT_EQ(mtGetParameterNameList(0, names), 2);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", first, "y"})) << "model " << model;
  }
  std::string name = "y";
  EXPECT_TRUE(mtMakeUniqueParameterName(name, 2));
  name = "k";
  EXPECT_FALSE(mtMakeUniqueParameterName(name, 2));
  EXPECT_EQ(name, "k_1");
  mtSimulation().reactionModel = 0;
  mtReactionParameters().clear();
}

}  // namespace
