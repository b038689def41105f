#pragma once
// The SEAM3D biodegradation record: its creation with defaults, its sizing from the species
// definition (every list refilled with zeros, every per-layer array a constant 1.0) and the sizing
// of the per-cell SEAM3D lists.
#include "models/mt3d/Seam3dPackageRecords.h"

// True when the record exists afterwards; false after an out-of-memory report.
bool mtInitializeSeam3DBiodegradationPackage();
// Refills every list from the definition and the grid, then sizes the cells' lists; nothing without
// the record or the definition. Always true.
bool mtResizeSeam3DBiodegradationPackage();
// Every cell's acceptors (full acceptor rows x substrates) and populations (starting-concentration
// rows) resized, the first values kept; nothing without the record or the definition.
void mtResizeSeam3DCellData();
// Grows, never shrinks: every list to the rows the definition gives it now, new values 0.0 and new
// arrays a constant 1.0, the counts set to the rows, so that pages, editors and the writer may read
// every row. With methanotrophs, one akhalfn per nutrient and one rate array per layer.
void mtFitSeam3DBiodegradationPackage(biodegradationrec& rec);
