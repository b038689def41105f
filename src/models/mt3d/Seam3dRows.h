#pragma once
// The SEAM3D biodegradation coefficients come in rows: per electron acceptor, per acceptor pair,
// per microbial population and per product. Which rows exist, in which order and with which
// labels follows from the species definition alone; the record, the pages and the cell values all
// size themselves by these sets.
#include <string>
#include <vector>

#include "map/conmod/ConceptModelRecords.h"

enum class Seam3dRowSet {
  A,  // minimum-concentration acceptors
  R,  // full acceptor rows
  U,  // use-coefficient rows
  H,  // acceptor half-saturation rows
  D,  // populations
  S,  // starting-concentration arrays: the two minerals, the populations, methanotrophs
  E,  // products
  P,  // acceptor inhibition pairs, the first inhibited by the second
};

// The labels of the set's rows, in order.
std::vector<std::string> mtGetSeam3DRows(const EMtSeam3DDefineSpecies& definition, Seam3dRowSet set);
// Rows of a set crossed with names: for each row, one label per name, the row's label followed by
// the separator and the name ("O2-" and Benzene give "O2-Benzene").
std::vector<std::string> mtCrossSeam3DRows(const std::vector<std::string>& rows, const std::vector<std::string>& names,
                                           const std::string& separator = "");

// The names the rows are crossed with, taken from the species list in its SEAM3D order: tracers,
// substrates, the dissolved acceptors, nutrients ..., daughters last.
std::vector<std::string> mtGetSeam3DSubstrateNames(const EMtSeam3DDefineSpecies& definition,
                                                   const std::vector<EMtSpecies>& species);
std::vector<std::string> mtGetSeam3DNutrientNames(const EMtSeam3DDefineSpecies& definition,
                                                  const std::vector<EMtSpecies>& species);
std::vector<std::string> mtGetSeam3DDaughterNames(const EMtSeam3DDefineSpecies& definition,
                                                  const std::vector<EMtSpecies>& species);

// The use-coefficient page of the biodegradation sheet; any other id counts the full acceptor rows.
inline constexpr int kSeam3dUseCoefficientPage = 1359;
// count = acceptor rows (U for the use-coefficient page, else R) times substrates; 0 without a
// species definition or substrates. The control id is always -999: the count alone is asked.
void mtiSetUpElectronAccetporDialog(int dialogId, int controlId, int& count);
