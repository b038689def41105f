#pragma once
// The user's 2D mesh moved out of the way while a command meshes map polygons into the program's 2D
// mesh record, and put back unless the command keeps what it made.
#include "geom/mesh/record/MeshRecord.h"

class EMeshSetAside {
 public:
  // With the data sets, the node and element data sets go aside too (the record is then a clean
  // workspace); without, only the nodes and elements do.
  EMeshSetAside(meshrec& mesh, bool withDataSets);
  ~EMeshSetAside();
  EMeshSetAside(const EMeshSetAside&) = delete;
  EMeshSetAside& operator=(const EMeshSetAside&) = delete;

  // The new contents stay; the old ones are freed with this object.
  void Keep() { restore_ = false; }

 private:
  meshrec& mesh_;
  meshrec saved_;
  bool withDataSets_;
  bool hadTreeItem_;
  bool restore_ = true;
};
