#pragma once
// The scatter point that Find Point... looks for: in the active set of a dimension, the first point
// in list order with the id, or with exactly the label (case-sensitive; points without a label never
// match).
#include <string>

struct vertexrec;

// dimension: 5 for the 2D scatter sets, 8 for the 3D ones. Null when nothing matches or the
// dimension has no active set.
vertexrec* seFindScatterPointById(int dimension, int id);
vertexrec* seFindScatterPointByLabel(int dimension, const std::string& label);
// Selects the point alone, with the dimension's "Select Scatter Points" tool set again when it is the
// current tool.
void seSelectFoundScatterPoint(int dimension, vertexrec* point);
