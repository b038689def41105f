/*
 * Supplies the reaction model names and the starting parameters of each model. Both go by the
 * model number: it is the position in the name list, counted from 0, and it selects the parameter
 * table in defaultsOf.
 */
#include "models/mt3d/Rt3dReactions.h"

#include <initializer_list>
#include <utility>

namespace {

using Defaults = std::initializer_list<std::pair<const char*, double>>;

// The default parameters of each reaction model 1..9, in file order.
const Defaults& defaultsOf(int reactionModel) {
  // Both objects are static because the function returns a reference, which has to stay valid
  // after the call.
  static const Defaults none = {};
  static const Defaults models[] = {
      {{"F1", 3.08}},
      {{"Fe2+", 0.0}, {"CH4", 0.0}, {"F1", 3.125}, {"F2", 4.76}, {"F3", 21.5}, {"F4", 4.76}, {"F5", 0.78}},
      {{"Max_Fe2+", 0.0}, {"Max_Methane", 0.0}, {"kHCO2", 0.05},  {"kHCNO3", 0.03}, {"kHCFE3+", 0.005},
       {"kHCSO4", 0.003}, {"kHCCH4", 0.001},    {"kO2", 0.5},     {"kNO3", 0.5},    {"kFE3+", 0.5},
       {"kSO4", 0.5},     {"kCH4", 0.5},        {"kiO2", 0.01},   {"kiNO3", 0.01},  {"kiFE3+", 0.01},
       {"kiSO4", 0.01},   {"Yo/hc", 3.125},     {"Yno3/hc", 4.9}, {"YFe2/hc", 21.8}, {"Yso4/hc", 4.7},
       {"YMe/hc", 0.78}},
      {{"mass_transfer coeff.", 0.0}, {"partitioning coeff.", 0.0}},
      {{"umax", 0.1}, {"Ked", 0.12}, {"Kea", 0.1}, {"Yx/ed", 0.05}, {"Yea/ed", 3.125}, {"Kdecay", 0.001},
       {"Katt", 70.0}, {"Kdet", 1.0}},
      {{"Kpce", 0.002}, {"Ktce", 0.001}, {"Kdce", 0.003}, {"Kvc", 0.003}, {"Ytce_pce", 0.792}, {"Ydce_tce", 0.738},
       {"Yve_dce", 0.644}},
      {{"Kp", 0.002}, {"Kt1", 0.001}, {"Kt2", 0.001}, {"Kd1", 0.003}, {"Kd2", 0.003}, {"Kv1", 0.003}, {"Kv2", 0.003},
       {"Ke1", 3.08}, {"Ke2", 0.001}},
      {{"Max_Fe2+", 0.0}, {"Max_Methane", 0.0}, {"khco", 0.0}, {"khcn", 0.0}, {"khcFe", 0.0}, {"khcs", 0.0},
       {"khcme", 0.0}, {"Kpce", 0.002}, {"Ktce", 0.001}, {"Kdce", 0.003}, {"Kvc", 0.003}, {"Kadce", 0.05},
       {"Kavc", 0.05}},
      {{"Mass tran. coeff.", 0.005}, {"Linear part. coeff.", 0.0005625}},
  };
  // Model 1 reads models[0], the single "F1" of 3.08. Numbers outside 1 to 9, such as 0 for no
  // reaction or 10 for the user-defined one, get the empty list.
  return reactionModel >= 1 && reactionModel <= 9 ? models[reactionModel - 1] : none;
}

}  // namespace

// Names are added after whatever the list already holds, so positions match model numbers only if
// it comes in empty.
void mtGetReactionModelNames(std::vector<std::string>& names) {
  // The spellings are the ones stored in model files: they stay as they are.
  names.insert(names.end(), {"No reaction (tracer transport)", "Instantaneous Aerobic Degredation of BTEX",
                             "Instantaneous Degredation of BTEX w/ MEA (not supported)",
                             "Kinetic-Limited Degredation of BTEX w/ MEA", "Rate-Limited Sorption Reactions",
                             "Double Monod Model", "Sequential Decay Reactions",
                             "Anaerobic/Aerobic PCE/TCE Dechlorination", "Test Model #1", "Test Model #2",
                             "User-defined Reaction"});
}

void mtSetRT3DDefaultParameters(std::vector<EMtReactionParameter>& parameters, int reactionModel) {
  // Earlier parameters, edited values included, are dropped first. Model 9 leaves two entries,
  // 0.005 and 0.0005625; model 0 or 10 leaves none.
  parameters.clear();
  for (const auto& [name, value] : defaultsOf(reactionModel)) {
    EMtReactionParameter p;
    p.name = name;
    p.value = value;
    parameters.push_back(p);
  }
}
