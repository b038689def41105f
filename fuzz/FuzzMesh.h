#pragma once
// A mesh of 3 points and 2 cells for the dataset readers to fill, as the seeds' datasets fit.
#include "FuzzInput.h"
#include "data/DataSetImport.h"

// The dataset import target of the mesh; emptyMesh() deletes what a read put into it.
DataSetImportTarget fuzzMeshTarget();
void emptyMesh();
