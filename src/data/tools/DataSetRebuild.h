#pragma once
// Rebuilding a dataset as a new file-backed dataset that takes its place: every step of the old
// dataset is read, handed to an edit, and written to the new dataset's own binary file; the old
// dataset's node then shows the new dataset and the old one is deleted with the file it owns (a
// ZOPA or solution file it only read from stays). On any failure the new dataset and its file go
// and the old dataset is left exactly as it was.
#include <functional>
#include <vector>

#include "data/VectorValue.h"

class functionlisttype;
class functionrec;
struct timesteprec;

// Module kinds whose objects carry datasets: TIN, boreholes, meshes, grids, scatter sets.
bool fnModuleHasDataSets(int moduleKind);

// The edit of one old step: values and flags as read (flags empty when the step has none) and the
// new step's record holding the old step's time and range. The edit may change all three; flags it
// leaves empty are not written.
using ScalarStepEdit =
    std::function<void(int step, std::vector<float>& values, std::vector<unsigned char>& flags, timesteprec& record)>;
using VectorStepEdit = std::function<void(int step, std::vector<EVector3f>& values, std::vector<unsigned char>& flags,
                                          timesteprec& record)>;

struct RebuildOptions {
  int moduleKind = -1;
  int numValues = 0;
  int numCells = 0;
  // The new dataset becomes its list's active dataset (else it only keeps the old one's roles).
  bool makeActive = true;
};

// The rebuilt dataset, or null with the old one untouched: no values, no list holding the old
// dataset for the module kind, a file that cannot be written or a step that cannot be read (or does
// not hold numValues values). The new dataset's name is the old one's without " (active)".
functionrec* fnRebuildScalarDataSet(functionrec* old, const RebuildOptions& options, const ScalarStepEdit& edit);
// The vector twin; where the old dataset's own file is deleted the new file takes over its path.
functionrec* fnRebuildVectorDataSet(functionrec* old, const RebuildOptions& options, const VectorStepEdit& edit);
