#pragma once
// Horizons -> HUF: the horizon surfaces sampled at the 3D grid's columns, kept from crossing where
// the boreholes do not confirm a crossing, and written as one HUF unit per horizon: its top the
// horizon's surface, its thickness the distance down to the surface below.
#include <functional>
#include <vector>

#include "app/horizons/Horizons.h"

// Column marks while the crossings are removed.
enum : unsigned char { HUF_COLUMN_BOREHOLE = 1, HUF_COLUMN_KEEPS = 2, HUF_COLUMN_TESTED = 4 };

class EHtoHUF : public EHorizons {
 public:
  // The surfaces at the centroids of the grid's top-layer cells; n is their number.
  bool InterpToGrid(int& n);
  // Removes the crossings of consecutive horizons the boreholes do not confirm, then puts the top on
  // the highest horizon that reaches it.
  bool AdjustGridElevations();
  // One unit per non-zero horizon in ascending id order; inactive columns get 0 and 0.
  bool CreateHUFData();

  std::vector<unsigned char> columnMarks;           // by column (top-layer cell id - 1)
  std::vector<const boreholerec*> columnBoreholes;  // by column; null where no borehole stands
};

// The flood fill over the grid's columns from the seed: columns without a mark of KEEPS or TESTED
// get KEEPS, and are appended to the list when one is given.
void bhiMarkConnectedCells(EHtoHUF& conversion, int seed, std::vector<int>* reached);
// The conversion; true on success. A failure has been reported.
bool bhHorizonsToHUF(EHtoHUF& conversion);
// The handler of Horizons -> HUF.
void bhDoHorizonsToHUF();
// The HUF wizard edits a copy of the options; true when it was finished. The window layer installs it.
void bhSetHufWizard(std::function<bool(EHorizonsOptions& options)> wizard);
