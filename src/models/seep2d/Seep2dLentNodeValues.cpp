/*
 * Both ends make the same two calls in the same order, SetActive and then the copy to the nodes,
 * because the copy takes its values from the active dataset.
 */
#include "models/seep2d/Seep2dLentNodeValues.h"

#include "data/DataSetList.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/NodeActiveValues.h"

Seep2dLentNodeValues::Seep2dLentNodeValues(functionrec* dataset)
    : shown_(me2DMesh().nodes.scalarDataSets.GetActive(false)) {
  me2DMesh().nodes.scalarDataSets.SetActive(dataset);
  noSetNodeScalarsFromActiveFunction(&me2DMesh());
}

Seep2dLentNodeValues::~Seep2dLentNodeValues() {
  if (shown_) me2DMesh().nodes.scalarDataSets.SetActive(shown_);
  noSetNodeScalarsFromActiveFunction(&me2DMesh());
}
