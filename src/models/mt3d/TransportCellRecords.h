#pragma once
// The transport record of one grid cell as the simulation's species and settings size it, and the
// copy the grid editor makes when it copies one cell's information onto another.
#include <cstddef>
#include <memory>

#include "models/mt3d/TransportCellRecord.h"

// The number of immobile populations and minerals a cell holds (the SEAM3D starting-concentration
// rows) and of its maximum utilization rates (full acceptor rows times substrates); 0 without a
// SEAM3D species definition.
int mtGetNumCellPopulations();
int mtGetNumCellAcceptors();
// The list lengths of a new record, read from the current state once for many records.
struct mtcellsizes {
  std::size_t species = 0, mobileSpecies = 0, variedParameters = 0, populations = 0, acceptors = 0;
};
mtcellsizes mtGetCellRecordSizes();
// A record for the current counts: one starting concentration per species, one sorption and
// reaction value per mobile species, one value per spatially varied reaction parameter, the SEAM3D
// populations and rates; every value 0.0, ICBUND 1, no NAPL.
std::unique_ptr<mtcellrec> mtNewCellRecord(const mtcellsizes& sizes = mtGetCellRecordSizes());
// Makes target a copy of source for the current settings: each list the source has is sized for
// the current counts, its values copied as far as they go and the rest 0.0; a list the source lacks
// is emptied; the NAPL pair is copied or dropped.
void mtCopyMT3DCellAtts(mtcellrec& target, const mtcellrec& source);
