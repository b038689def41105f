#pragma once
// Datasets on a scatter set's points: a new file-backed scalar or vector dataset with its explorer node under
// the set's node, and the set's owner entries through which dataset files name the active sets.
#include "data/DataSetList.h"

struct scatterrec;
struct VectorSteps;

// A scalar dataset of the given steps on the set's points, its node under the set's node (none
// without withNode: a dataset made to take another's place takes over that one's node), made the
// set's active dataset. Null after a report (the dataset file could not be written).
functionrec* scNewScatterDataSet(scatterrec& set, const EDataSetList::ScalarSteps& steps, bool withNode = true);
// The same for a vector dataset, made the set's active vector dataset.
functionrec* scNewScatterVectorDataSet(scatterrec& set, const VectorSteps& steps, bool withNode = true);

// Every set of the kind's list takes the values and activity of its active dataset's current step;
// a 2D set's points also take them as z. Each set is redrawn from its points.
void scApplyActiveDataSets(int kind);

// The maximum and minimum of the current step of the active dataset of the active set of the kind
// (SCATTER_KIND_2D or SCATTER_KIND_3D), and false. True, with 1 and 0, when there is none to read.
bool fnGetScatterDataRange(double& maximum, double& minimum, int kind);

// Registers the active 2D and 3D sets as the dataset owners of object types 5 and 8.
void scInstallScatterDataSetOwners();
