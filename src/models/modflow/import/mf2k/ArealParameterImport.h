#pragma once
// The parameter block of a MODFLOW-2000 recharge or ET file. The model keeps no parameter arrays:
// each definition leaves its key value (or its multiplier) in the stress-period-1 array of the
// package's rates and at most one parameter record with that key.
#include <string>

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

// Item 1 and 2: an optional "PARAMETER count" line (count 0 without it; a count above kMaxParameters
// fails) and the package option, the first number of the line after it. The rest of the line is
// not read.
bool mf2kReadArealOptions(const mf2kpackagefile& in, int& count, int& option);

// One definition with its clusters, into the period-1 array of the package's rates and the
// simulation's parameter list; the progress, when given, moves after each cluster. False, without a
// message, for a missing or unreadable item, another PARTYP, an empty zone list over a zone array
// other than ALL, and an array name the simulation does not hold; what was stored stays.
bool mf2kReadArealParameter(const mf2kpackagefile& in, EMfSimulation& simulation,
                            const mf2karealparameters& package, EMfFileProgress* progress);
