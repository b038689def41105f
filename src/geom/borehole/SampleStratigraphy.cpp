/*
 * Turns sample profiles into contacts: a dataset's values are read and filtered against the sample
 * elevations, each value is classified into a material ID, and a contact is placed wherever the ID
 * changes along the profile. bhSampleDataToStratigraphy runs these steps for each borehole with
 * sample points. The contact lines must be sorted beforehand, because classification and the
 * search for a crossing both walk the thresholds from the lowest up.
 */
#include "geom/borehole/SampleStratigraphy.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/materials/MaterialList.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/SampleData.h"
#include "wingui/os/NumberHelpers.h"
#include "wingui/redraw/RedrawRequests.h"

void bhcontactlinesrec::Sort() {
  // Bubble sort that swaps both vectors in step, so materials must be at least as long as values.
  // Lines with equal thresholds keep their order. Values 5, 2 with materials 0, 3 become 2, 5 with
  // 3, 0. Writing pass + 1 on the left avoids an unsigned wrap when there are no lines.
  for (size_t pass = 0; pass + 1 < values.size(); ++pass)
    for (size_t i = 0; i + 1 < values.size() - pass; ++i)
      if (values[i] > values[i + 1]) {
        std::swap(values[i], values[i + 1]);
        std::swap(materials[i], materials[i + 1]);
      }
}

bhfilteroptsrec& bhGetStratigraphyFilterOptions() {
  static bhfilteroptsrec options{.enabled = 1,
                                 .method = 0,
                                 .pointsToAverage = 1,
                                 .pointsToSkip = 0,
                                 .angleMode = 1,
                                 .angle = 0.0,
                                 .valueFilter = 1,
                                 .percent = 0.0};
  return options;
}

bhcontactlinesrec& bhGetStratigraphyContactLines() {
  static bhcontactlinesrec lines;
  return lines;
}

int bhClassifySampleValue(const bhcontactlinesrec& lines, double value) {
  // With thresholds 10 and 20, the values 10 and below take the first material, 10.5 and 20 the
  // second, and 25 the default. The lines hold material indexes, while the result is a material
  // ID.
  const std::vector<double>& t = lines.values;
  if (t.empty()) return mlGetDefaultMaterialId();
  // The lower bound keeps minus infinity out of the first class; it then fails the loop's tests
  // too and ends at the default material.
  if (value <= t[0] && value >= -DBL_MAX) return mlGetMaterialId(lines.materials[0]);
  for (size_t j = 0; j + 1 < t.size(); ++j)
    if (t[j] < value && value <= t[j + 1]) return mlGetMaterialId(lines.materials[j + 1]);
  return mlGetDefaultMaterialId();
}

namespace {

// Where the profile crosses the lowest threshold strictly between two samples; the upper sample's
// elevation when a lower threshold equals one of the two values (or none lies between them).
double crossingElevation(const std::vector<double>& thresholds, double v0, double v1, double e0, double e1) {
  // With a threshold of 10, values 8 and 12 at elevations 0 and -4 give 0 + 2 * -4 / 4 = -2. The
  // divisor cannot be zero, since a threshold strictly between the values means they differ.
  for (double t : thresholds) {
    if (t == v0 || t == v1) return e0;
    if ((v0 < t && t < v1) || (v1 < t && t < v0)) return e0 + (t - v0) * (e1 - e0) / (v1 - v0);
  }
  return e0;
}

// Keeps the first and the last contact and frees every contact between them.
void keepEndContacts(boreholerec* borehole) {
  contactrec* top = borehole->contacts;
  if (!top || !top->below) return;
  contactrec* bottom = top->below;
  while (bottom->below) bottom = bottom->below;
  contactrec* between = top->below;
  if (between == bottom) return;
  // Ends the middle chain before the bottom contact, so that freeing the chain stops short of it.
  bottom->above->below = nullptr;
  bhiFreeContactList(between);
  top->below = bottom;
  bottom->above = top;
}

}  // namespace

void bhBuildContactsFromSamples(boreholerec* borehole, const std::vector<double>& values,
                                const std::vector<double>& elevations, const bhcontactlinesrec& lines) {
  if (!borehole || borehole->samplePoints.empty()) return;
  borehole->rebuildFlags = BH_REBUILD_ALL;
  if (lines.values.empty()) {
    keepEndContacts(borehole);
    return;
  }
  // Surplus entries of the longer vector are ignored. An empty profile returns before the old
  // contacts are freed, so they stay.
  const size_t count = std::min(values.size(), elevations.size());
  if (count == 0) return;
  std::vector<int> ids(count);
  for (size_t i = 0; i < count; ++i) ids[i] = bhClassifySampleValue(lines, values[i]);
  bhiFreeContactList(borehole->contacts);
  const Point3d top = borehole->top, bottom = borehole->bottom;
  contactrec* last = bhAddContact(borehole, top.x, top.y, top.z, ids[0], ids[0], 0);
  for (size_t i = 1; i < count && last; ++i) {
    // IDs are compared, not threshold classes, so crossing between two neighbouring lines with the
    // same material makes no contact.
    if (ids[i] == last->hguId) continue;
    // A jump over several thresholds makes a single contact at the lowest one: from 5 to 25
    // between elevations 100 and 80, with lines at 10 and 20, it lies at 100 + 5 * -20 / 20 = 95.
    const double z = crossingElevation(lines.values, values[i - 1], values[i], elevations[i - 1], elevations[i]);
    last = bhAddContact(borehole, top.x, top.y, z, ids[i], ids[i], 0);
  }
  bhAddContact(borehole, bottom.x, bottom.y, bottom.z, ids[0], ids[0], 0);
}

void bhFilteredSampleProfile(const boreholerec* borehole, functionrec* dataset, const bhfilteroptsrec& options,
                             std::vector<double>& values, std::vector<double>& elevations) {
  std::vector<double> sampleValues, sampleElevations;
  if (dataset) bhGetArrayFromBoreholeDataset(borehole, dataset, sampleValues, dataset->GetCurrentTimestep());
  for (const Point3d& p : borehole->samplePoints) sampleElevations.push_back(p.z);
  // Pads missing values with 0 so that both vectors have one entry per sample point; without a
  // dataset the whole profile is 0.
  sampleValues.resize(sampleElevations.size());
  int count = static_cast<int>(sampleValues.size());
  bhNewFilter(sampleValues, sampleElevations, values, elevations, count, options, true);
}

void bhSampleDataToStratigraphy(functionrec* dataset, const bhfilteroptsrec& options, const bhcontactlinesrec& lines) {
  // Returning here matters, because bhBuildContactsFromSamples would take no lines as the order to
  // drop every contact between the first and the last.
  if (lines.values.empty()) return;
  std::vector<double> values, elevations;
  bool changed = false;
  for (boreholerec* b = bhGetBoreholeList(); b; b = b->next) {
    if (b->samplePoints.empty()) continue;
    bhFilteredSampleProfile(b, dataset, options, values, elevations);
    bhBuildContactsFromSamples(b, values, elevations, lines);
    changed = true;
  }
  if (!changed) return;
  // The new contacts must be drawn and reach the save question.
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

double bhNewContactLineValue(functionrec* dataset) {
  if (!dataset) return 0.0;
  // A maximum of 7 gives 3.5 and so a line at 4.
  return ouRoundDouble(dataset->GetTimestepMax(dataset->GetCurrentTimestep()) / 2.0);
}
