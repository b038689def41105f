#pragma once
// The project's 1D mesh of three points in a row (x0, x0 + dx, x0 + 2 dx at height y) joined by two
// segments, with the active node dataset "Stage" of values 2, 5 and 8.
#include <memory>
#include <utility>

#include "data/FileBackedDataSets.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"

inline functionrec* makeStagedOneDMesh(double x0, double dx, double y) {
  auto owned = std::make_unique<E1DMesh>();
  E1DMesh& mesh = *owned;
  for (int i = 0; i < 3; ++i) mesh.AddPoint(x0 + dx * i, y, 0);
  mesh.AddSegment(0, 1);
  mesh.AddSegment(1, 2);
  meSet1DMesh(std::move(owned));
  EDataSetList::ScalarSteps steps;
  steps.name = "Stage";
  steps.values = {{2.0f, 5.0f, 8.0f}};
  steps.times = {0.0};
  steps.minima = {2.0f};
  steps.maxima = {8.0f};
  functionrec* stage = fnNewFunctionToScalarList(&mesh.nodeDataSets, 11, steps, nullptr, nullptr, nullptr);
  if (stage) mesh.nodeDataSets.SetActive(stage);
  return stage;
}
