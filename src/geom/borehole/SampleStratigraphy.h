#pragma once
// Stratigraphy from sample data: contact lines are value thresholds, each tied to a material; a
// borehole's contacts are rebuilt where its (optionally filtered) sample profile crosses from one
// threshold class into another.
#include <vector>

#include "base/filter/SampleFilter.h"

class functionrec;
struct boreholerec;

// The contact lines: parallel vectors of thresholds and material indexes (into the material list).
struct bhcontactlinesrec {
  std::vector<double> values;
  std::vector<int> materials;

  // Ascending by value, the materials moving with their values.
  void Sort();
};

// What the command remembers between runs until the program ends (not stored in the project).
bhfilteroptsrec& bhGetStratigraphyFilterOptions();
bhcontactlinesrec& bhGetStratigraphyContactLines();

// The material ID of a value against sorted lines: the first line's material at or below its
// threshold, line j + 1's above line j up to line j + 1, and the default material above the highest
// line or for a value that is not a number. -1 for a material index out of range.
int bhClassifySampleValue(const bhcontactlinesrec& lines, double value);

// Replaces the borehole's contacts by those of its profile (values and elevations top down) against
// the sorted lines: the top contact at its top point in the first value's class, one contact at each
// class change where the profile crosses the lowest threshold between the two samples, and the bottom
// contact at its bottom point. Without lines only the first and last contact stay. A borehole without
// sample points is left alone.
void bhBuildContactsFromSamples(boreholerec* borehole, const std::vector<double>& values,
                                const std::vector<double>& elevations, const bhcontactlinesrec& lines);

// The profile of the borehole as the dialog shows and converts it: the dataset's values at its
// current step against the sample elevations, filtered with the options when they are enabled.
void bhFilteredSampleProfile(const boreholerec* borehole, functionrec* dataset, const bhfilteroptsrec& options,
                             std::vector<double>& values, std::vector<double>& elevations);

// OK of Sample Data -> Stratigraphy: with at least one line, every borehole of the list gets the
// contacts of its filtered profile; without lines nothing changes.
void bhSampleDataToStratigraphy(functionrec* dataset, const bhfilteroptsrec& options, const bhcontactlinesrec& lines);

// The threshold a new contact line starts at: half the dataset's maximum at its current step,
// rounded half away from zero.
double bhNewContactLineValue(functionrec* dataset);
