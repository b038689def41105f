#pragma once
// Interpolate -> Active TIN of the 2D and 3D scatter modules: the source set is chosen, checked and
// confirmed, the scatter data are interpolated to the TIN's vertices and land as new datasets of
// the TIN, whose contours are then switched on.
#include <functional>
#include <string>
#include <vector>

#include "data/DataSetList.h"

class EInterpOptions;
struct sciInterpResults;
struct scatterrec;
struct tinrec;

// The set to interpolate from. From the explorer: the set of the first selected node of the kind.
// Otherwise the first marked set of the 2D list (the newest) or the last marked set of the 3D list
// (the oldest), else the list's active set. Null only for an empty list.
scatterrec* sciGetInterpolationScatterSet(bool fromTree, bool is2D);

// Confirms the settings and the new dataset's name: caption, the options to edit in place, the
// scatter kind and the proposed name, changed in place. False on Cancel.
using InterpToObjectDialog =
    std::function<bool(const std::string& caption, EInterpOptions& options, int scatterKind, std::string& name)>;
void scSetInterpToObjectDialog(InterpToObjectDialog dialog);
const InterpToObjectDialog& scGetInterpToObjectDialog();

// The driver's results (values or errors, with the extremes of index 0 or 1) as the steps of a new dataset.
EDataSetList::ScalarSteps sciResultSteps(const std::string& name, double refTime, const sciInterpResults& results,
                                         const std::vector<std::vector<float>>& values, int extremes);

// Commands 37177 (kind 5) and 37235 (kind 8): the active dataset of the chosen set to the active TIN.
void scInterpolateToActiveTin(bool noDialog, int scatterKind, bool fromTree);
// Nothing without a TIN or a set; otherwise checks the set, asks (unless noDialog), interpolates and
// adds the datasets (kriging errors first, as "<name>_err") to the TIN's vertices.
void scInterpolateFromScatterToActiveTin(bool noDialog, tinrec* tin, EInterpOptions& options, scatterrec* set,
                                         int scatterKind);
