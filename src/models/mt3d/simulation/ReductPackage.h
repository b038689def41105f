#pragma once
// The SEAM3D reductive dechlorination record: creation with defaults, the sizing of its tables from
// the species definition, its copy, and the rows its pages show. Rows are labels; a table that can
// leave PCE out maps its rows to record positions through the slot lists given here.
#include <memory>
#include <string>
#include <vector>

#include "map/conmod/ConceptModelRecords.h"
#include "models/mt3d/Seam3dPackageRecords.h"

// True when the record exists afterwards; false after an out-of-memory report.
bool mtInitializeSeam3DReductPackage();
// The three counts from the definition, each list that many zeros; nothing without the record or the
// definition. Always true.
bool mtSizeReductTables();
// Every value, option, count and list of the source into the slot (made when empty); the per-layer
// starting concentrations are not copied. False after an out-of-memory report.
bool mtCopySeam3DReductPackage(const reductrec& source, std::unique_ptr<reductrec>& destination);

// The rows of each table with the record positions they show.
struct reductrows {
  std::vector<std::string> labels;
  std::vector<int> positions;
};
// "PCE" (with includePCE), "TCE", "DCE", "VC" on positions 0..3; with `products`, "Ethene" and "Chloride".
reductrows mtGetReductChainRows(const EMtSeam3DDefineSpecies& d, bool products);
// The stoichiometric factors, the two PCE rows only with includePCE.
reductrows mtGetReductStoichRows(const EMtSeam3DDefineSpecies& d);
// "<population>-DCE", "<population>-VC" per population present.
std::vector<std::string> mtGetReductDirectOxRows(const EMtSeam3DDefineSpecies& d);
// "<acceptor>-DCE", "<acceptor>-VC" for O2, NO3, Fe(III), Mn(IV), SO4 as their own flags set them.
std::vector<std::string> mtGetReductUseRows(const EMtSeam3DDefineSpecies& d);
// For each chain species, one row per acceptor and one per chain species before it ("TCE - PCE").
std::vector<std::string> mtGetReductInhibitionRows(const EMtSeam3DDefineSpecies& d);
