#pragma once
// The datasets of the object a mesh is built from become the mesh's node datasets.
#include <string>

class ETreeItem;
class functionlisttype;
struct meshrec;

struct MeshDataSetSource {
  functionlisttype* scalars = nullptr;  // null or empty: the mesh's scalar datasets stay
  functionlisttype* vectors = nullptr;  // null or empty: the mesh's vector datasets stay
  int nd = 0;                           // values per step
  int nc = 0;                           // cells per step
  int kind = 0;                         // the source's object kind
  ETreeItem* parent = nullptr;          // where the scalar copies' nodes go
};

// Replaces the mesh's datasets of each kind the source has by copies of the source's (the copy of
// the source's active dataset becomes active) and puts the active values on the nodes. A failed copy
// beeps and warns "Error copying scalar data set(s) to new <what>. (<what> created without scalar
// data sets)", or the same for vector data sets.
void bmiCopyDataSetsToMesh(meshrec& mesh, const MeshDataSetSource& source, const std::string& what);
