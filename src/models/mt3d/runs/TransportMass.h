#pragma once
// The mass of a dissolved species held in the 3D grid: concentration times saturated water volume,
// summed over the cells, from a transport concentration step and a MODFLOW head step.
#include <optional>
#include <vector>

class functionrec;

struct mtmassoptions {
  double factor = 1.0;  // the user's unit conversion
  bool useRange = false;
  double rangeMin = 0.0, rangeMax = 0.0;  // both excluded
  bool selectedOnly = false;
};

// A concentration step and the head step it is weighed with.
struct mtmasssteps {
  int concentration = 0, head = 0;
};

// The steps to weigh. With allConcentration every concentration step, paired with the head step
// nearest in time when allHeads is set, else with the head step of the single pair. The single pair
// is, without a selected index, the first concentration step and the head step nearest in time to
// it; with index k, step k of both, a head dataset with fewer steps taking its step nearest in time.
std::vector<mtmasssteps> mtMassStepPairs(functionrec& concentration, bool allConcentration, functionrec& heads,
                                         bool allHeads, int selected);

// The mass of one step pair over the 3D grid's cells, in cell order. Null when the datasets' value
// counts differ from each other or from the grid's cell count, or a step cannot be read.
std::optional<double> mtComputeStepMass(functionrec& concentration, int concentrationStep, functionrec& heads,
                                        int headStep, const mtmassoptions& options);

// The kinds the two datasets must be: a transport concentration, a MODFLOW head.
bool mtIsConcentrationDataset(const functionrec* dataset);
bool mtIsHeadDataset(const functionrec* dataset);
// The 3D grid's active dataset when of the kind, else the first dataset of a SEAM3D, then RT3D,
// then MT3DMS solution (of a MODFLOW solution for heads); null when none.
functionrec* mtFindConcentrationDataset();
functionrec* mtFindHeadDataset();

// The cells carry what the mass needs: a top and bottom (MODFLOW) and a porosity (transport).
bool mtGridHasMassRecords();
