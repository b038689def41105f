#pragma once
// The parameter block of a MODFLOW-2000 recharge or ET file. The model keeps no parameter arrays:
// each definition makes a layer of its key value (or its scaled multiplier, over ALL) in the cells
// it covers and at most one parameter record with that key; a stress period's rates are the layers
// of the parameters it names.
#include <map>
#include <string>

#include "models/modflow/mf2kfiles/ArrayLayers.h"

class EMfSimulation;
class EMfFileProgress;
class mf2kpackagefile;

// What tells the two packages' definitions apart.
struct mf2karealparameters {
  const char* typeName;   // the PARTYP the file must give (any case)
  int valueKind;          // the model data's areal kind of the rates: 4 recharge flux, 2 maximum ET rate
  int parameterType;      // the type code of the records
  bool everyClusterZone;  // RCH: any zone of a cluster may key the record; EVT: its first zone only
  bool scaledNamesKept;   // EVT: "sc" names (the writers' pilot-point parameters) make records too
};
extern const mf2karealparameters kRchParameters, kEvtParameters;

// The definitions' layers by upper-case parameter name; NaN where a parameter puts nothing.
using mf2karealparameterlayers = std::map<std::string, mfRealLayer>;

// Item 1 and 2: an optional "PARAMETER count" line (count 0 without it; a count above kMaxParameters
// fails) and the package option, the first number of the line after it. The rest of the line is
// not read.
bool mf2kReadArealOptions(const mf2kpackagefile& in, int& count, int& option);

// One definition with its clusters, into its layer and the simulation's parameter list; the
// progress, when given, moves after each cluster. False, without a message, for a missing or
// unreadable item, another PARTYP, an empty zone list over a zone array other than ALL, and an
// array name the simulation does not hold; what was stored stays.
bool mf2kReadArealParameter(const mf2kpackagefile& in, EMfSimulation& simulation,
                            const mf2karealparameters& package, mf2karealparameterlayers& layers,
                            EMfFileProgress* progress);

// A period's count parameter-usage lines ("Pname [Iname]"): the rates MODFLOW-2000 makes of them,
// zero where no named parameter puts anything. False for a missing line or an undefined name.
bool mf2kReadArealParameterUse(const mf2kpackagefile& in, int count, const mf2karealparameterlayers& layers,
                               mfRealLayer& rates);
