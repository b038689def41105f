#pragma once
// The observation points of a coverage as a 2D scatter set: one point per observation point at a
// location not taken before (later ones are warned about and left out), labelled with its name,
// and one dataset named after the chosen measurement with a step per chosen time. A point's value
// at a time is its observed series' value there (transient) or its observed value (steady).
#include <functional>
#include <string>
#include <vector>

#include "app/scatter/CoveragePoints.h"

class EWaitCursor;

// What the observation dialog answers.
struct ObservationConversionChoice {
  std::string name;  // of the new set
  int measurementIndex = 0;
  std::vector<double> times;
  bool timesAreElapsed = true;  // else the times are dates
  bool useDates = false;        // the dataset takes the reference date as its reference time
  double referenceDate = 0.0;   // days since 30 December 1899
};

// Fills the choice for the coverage; true on OK. The window layer installs it.
using ObservationConversionDialog = std::function<bool(CoveragePoints& coverage, ObservationConversionChoice& choice)>;
void scSetObservationConversionDialog(ObservationConversionDialog dialog);

// Asks for the coverage's choice and converts it, busy from OK to the end. True when converted or
// cancelled (or no dialog is installed); false when no set could be made or the measurement could
// not be read, which ends the whole command.
bool scConvertObservationCoverage(CoveragePoints& coverage, EWaitCursor& wait);
// The conversion of the chosen measurement at the chosen times (none: one time, 0), into a new
// active 2D set; false as above, the set made so far staying.
bool scConvertObservationsToData(CoveragePoints& coverage, ObservationConversionChoice choice);
