#pragma once
// The SEAM3D cometabolism and NAPL dissolution records: creation, copy, and the compounds and
// components their dialogs list, named from the species list in its SEAM3D order. A position past
// the end of the list (a list that does not follow the definition) gives an empty name.
#include <memory>
#include <string>
#include <vector>

#include "map/conmod/ConceptModelRecords.h"
#include "models/mt3d/Seam3dPackageRecords.h"

// True when the record exists afterwards; false after an out-of-memory report.
bool mtInitializeSeam3DCometPackage();
bool mtCopySeam3DCometPackage(const cometrec& source, std::unique_ptr<cometrec>& destination);
bool mtInitializeSeam3DNAPLDissolutionPackage();

// The 0-based position of the first recalcitrant compound in the species list.
int mtGetFirstRecalcitrantPosition(const EMtSeam3DDefineSpecies& d);
// The species' name at the 0-based position; empty past the end of the list.
std::string mtGetSpeciesNameAt(const std::vector<EMtSpecies>& species, int position);
// The compounds of the cometabolism table: the recalcitrant species, then TCE, DCE, VC for their
// flags, at most 3.
std::vector<std::string> mtGetCometabolismCompounds(const EMtSeam3DDefineSpecies& d,
                                                    const std::vector<EMtSpecies>& species);

// The NAPL component groups in their order.
namespace naplgroup {
enum : int { tracers, hydrocarbons, chlorinated, recalcitrants, count };
}
// The largest count of each group the definition and the package switches allow: no chlorinated
// solvents without the dechlorination package, no recalcitrants without cometabolism.
struct mtnapllimits {
  int limit[naplgroup::count] = {};
};
mtnapllimits mtGetNAPLLimits(const EMtSeam3DDefineSpecies& d, bool reductOn, bool cometOn);
// The name of component k of a group; chlorinated and recalcitrant names only while their package
// is on, else empty.
std::string mtGetNAPLComponentName(const EMtSeam3DDefineSpecies& d, const std::vector<EMtSpecies>& species,
                                   int group, int k, bool reductOn, bool cometOn);
