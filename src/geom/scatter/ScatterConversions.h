#pragma once
// Making scatter sets from other objects. Every conversion goes through the same steps: the name
// question, a new active set with its explorer node, the points in the source's order, copies of
// the source's scalar datasets, the centre, and for a 2D set the display values in z. Also the
// "New Scatter Point Set" commands, which make an empty set.
#include <string>

class functionlisttype;
class functionrec;
struct scatterrec;
struct tinrec;
struct vertexlistrec;

// "Scatter Point Set Name" with the proposed text; false on Cancel or an answer of blanks only.
bool scAskConvertedSetName(std::string& name);
// A new set of the kind (5 or 8) with its explorer node, active in its list; named when a name is
// given, else left with its default name. Null when it cannot be made.
scatterrec* scStartConvertedSet(int kind, const std::string& name);
// Appends a point at x, y, z with the id at the head of the set's points; the caller reverses the
// list once all are in, so that they stand in the source's order. False when out of memory.
bool scPushConvertedPoint(scatterrec& set, double x, double y, double z, int id);
// Replaces the set's datasets with copies of the source list (numValues values and numFlags flags
// per step; sourceType the source's object type). A failed copy is told of and leaves the set
// without datasets; the grid conversions word that warning as "without scalar data sets". Then every
// set of the kind takes its active dataset's values.
void scCopyConvertedDataSets(scatterrec& set, functionlisttype& source, int numValues, int numFlags, int sourceType,
                             bool sayScalar = false);
// The set's centre from its points' box, and, for a 2D set, the active 2D set's z from the dataset's
// current step (nothing without it).
void scFinishConvertedSet(scatterrec& set, functionrec* displayed);

// A new 2D set of the TIN's vertices (x, y, z 0, the vertex ids) with copies of its scalar datasets,
// keeping its default name. Null when the set cannot be made.
scatterrec* scConvertVertexListToData(vertexlistrec& vertices);
// scConvertVertexListToData named after the TIN, or with the name the user gives when askName
// (Cancel: null).
scatterrec* scConvertTinToScatterSet(tinrec* tin, bool askName);

// "New Scatter Point Set": an empty active set of the kind with its node. In the 2D module the
// project is marked modified and the module becomes current.
scatterrec* scNewScatterSet(int kind);
// The handlers of the two modules' "New Scatter Point Set".
scatterrec* scNewScatterSet2D();
scatterrec* scNewScatterSet3DCommand();
