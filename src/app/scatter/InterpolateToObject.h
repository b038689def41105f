#pragma once
// What the Interpolate -> TIN, mesh and grid commands share: the source set, the confirmation of
// the settings and the new dataset's name, and the datasets the results become.
#include <functional>
#include <string>
#include <vector>

#include "data/DataSetList.h"

class EInterpOptions;
class ETreeItem;
class functionlisttype;
class functionrec;
struct scatterrec;
struct sciInterpResults;

// The set to interpolate from. From the explorer: the set of the first selected node of the kind.
// Otherwise the first marked set of the 2D list (the newest) or the last marked set of the 3D list
// (the oldest), else the list's active set. Null only for an empty list.
scatterrec* sciGetInterpolationScatterSet(bool fromTree, bool is2D);
// The scatter module's options record: the 2D one for kind 5, the 3D one otherwise.
EInterpOptions& sciModuleInterpOptions(int scatterKind);

// Confirms the settings and the new dataset's name: caption, the options to edit in place, the
// scatter kind and the proposed name, changed in place. False on Cancel.
using InterpToObjectDialog =
    std::function<bool(const std::string& caption, EInterpOptions& options, int scatterKind, std::string& name)>;
void scSetInterpToObjectDialog(InterpToObjectDialog dialog);
const InterpToObjectDialog& scGetInterpToObjectDialog();

// The driver's results (values or errors, with the extremes of index 0 or 1) as the steps of a new dataset.
EDataSetList::ScalarSteps sciResultSteps(const std::string& name, double refTime, const sciInterpResults& results,
                                         const std::vector<std::vector<float>>& values, int extremes);

// Checks the set, proposes the dataset name and, unless noDialog, lets the user confirm both under
// the caption. False when the run is to end (the check's warning, or Cancel). dataSet is the
// checked source.
bool sciConfirmInterpolation(bool noDialog, const char* caption, EInterpOptions& options, scatterrec* set,
                             int scatterKind, std::string& name, functionrec*& dataSet);

// The object the new datasets go to.
struct sciInterpTarget {
  int moduleKind = 0;                    // 0 TIN, 3/6 meshes, 4/7 grids
  functionlisttype* dataSets = nullptr;  // the object's scalar dataset list
  ETreeItem* treeItem = nullptr;         // null: the datasets get no explorer node
};

// Adds "<name>_err" (kriging errors) and then "<name>" to the object's list, the last one active,
// with the reference time of the dataset the options now name (the checked one when none), and
// refreshes the object's display from it.
void sciAddInterpolatedDataSets(const sciInterpTarget& target, const std::string& name, EInterpOptions& options,
                                const functionrec& checked, const sciInterpResults& results);
