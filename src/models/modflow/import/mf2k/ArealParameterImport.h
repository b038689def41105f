#pragma once
// The parameter block of a MODFLOW-2000 recharge or ET file. The model keeps no parameter arrays:
// each definition gives the cells it covers its key value (or MODFLOW-2000's value where the cell's
// multiplier is not 1 or the zone is ALL) and makes at most one parameter record with that key; a
// stress period's rates are the sum MODFLOW-2000 makes of the parameters it names, the key kept
// where one parameter alone covers a cell.
#include <map>
#include <string>

#include "models/modflow/import/mf2k/ParameterClusters.h"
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

// What each definition's clusters give the cells, by upper-case parameter name (and, for a
// time-varying parameter, a blank and the upper-case instance name).
using mf2karealparameterlayers = std::map<std::string, mf2kclusterlayer>;

// Item 1 and 2: an optional "PARAMETER count" line (count 0 without it; a count above kMaxParameters
// fails) and the package option, the first number of the line after it. The rest of the line is
// not read.
bool mf2kReadArealOptions(const mf2kpackagefile& in, int& count, int& option);

// One definition with its clusters (a time-varying one: each instance's), into its layers and the
// simulation's parameter list; the progress, when given, moves after each cluster. False, without a
// message, for a missing or unreadable item, another PARTYP, an empty zone list over a zone array
// other than ALL, and an array name the simulation does not hold; what was stored stays.
bool mf2kReadArealParameter(const mf2kpackagefile& in, EMfSimulation& simulation,
                            const mf2karealparameters& package, mf2karealparameterlayers& layers,
                            EMfFileProgress* progress);

// A period's count parameter-usage lines ("Pname [Iname]"): the rates MODFLOW-2000 makes of them
// (a cell several parameters cover takes their sum), zero where no named parameter puts anything.
// False for a missing line or an undefined name.
bool mf2kReadArealParameterUse(const mf2kpackagefile& in, int count, const mf2karealparameterlayers& layers,
                               mfRealLayer& rates);
