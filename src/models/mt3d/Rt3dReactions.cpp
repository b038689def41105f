#include "models/mt3d/Rt3dReactions.h"

void mtGetReactionModelNames(std::vector<std::string>& names) {
  // The spellings are the ones stored in model files: they stay as they are.
  names.insert(names.end(), {"No reaction (tracer transport)", "Instantaneous Aerobic Degredation of BTEX",
                             "Instantaneous Degredation of BTEX w/ MEA (not supported)",
                             "Kinetic-Limited Degredation of BTEX w/ MEA", "Rate-Limited Sorption Reactions",
                             "Double Monod Model", "Sequential Decay Reactions",
                             "Anaerobic/Aerobic PCE/TCE Dechlorination", "Test Model #1", "Test Model #2",
                             "User-defined Reaction"});
}
