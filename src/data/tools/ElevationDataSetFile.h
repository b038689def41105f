#pragma once
// The node elevation dataset of a mesh or grid: the second active dataset of the object's scalar
// list, holding one time step at time 0 with the z of every node (or cell). Each build keeps the
// dataset record (name, node, GUID, place in the list) and replaces its file and its single step.
#include <cstdio>
#include <string>
#include <vector>

#include "data/OpenFile.h"
#include "platform/Guid.h"

class ETreeItem;
class functionlisttype;
class functionrec;

// Empties a dataset before it is refilled: deletes its own file when it is file-backed, gives it a
// new unique temporary path, makes it file-backed and drops its steps. A file-backed dataset without
// steps is left as it is. A dataset reading from a file it does not own (ZOPA- or solution-backed)
// always moves to a path of its own, so that refilling it never overwrites that file.
void fnResetFunctionFile(functionrec& dataset);

// A new empty scalar dataset named "elevation" in the list, its node under the parent (none without
// one), made the list's second active dataset: the object's elevation dataset. Null when none could
// be made.
functionrec* fnNewElevationFunction(functionlisttype& scalars, ETreeItem* parent);

// The object's elevation dataset, ready to be refilled: the second active dataset of the scalar list
// after fnResetFunctionFile, or, when the list has none, a new elevation dataset given that name with
// its node under the module's root (created reports which). Either way
// it takes the object's current counts and no reference time. Null when no dataset could be made.
// A given parent takes the new dataset's node in place of the module's root.
functionrec* fnPrepareElevationDataSet(functionlisttype& scalars, int moduleKind, const std::string& name,
                                       int numValues, int numCells, bool& created, ETreeItem* parent = nullptr);

// Initialises the dataset's binary file for the object type; on failure shows "Error in
// fnInitializeBinaryFile called from <builder>." and answers null.
FilePtr fnOpenElevationFile(const functionrec& dataset, int objectType, const char* builder);
FilePtr fnOpenElevationFile(const std::string& path, int objectType, const char* builder);

// Writes the scalar header and the single step at time 0 (with the activity flags when there are
// any: one per cell) and records the step, its range and the dataset's range, making step 0
// current. False after the writer has reported a failure; the dataset is then left without steps.
// The header names the owner by its GUID when one is given.
bool fnWriteElevationStep(functionrec& dataset, std::FILE* file, const std::vector<float>& values,
                          const std::vector<unsigned char>& flags, double minimum, double maximum,
                          const Guid& owner = Guid{});
