#pragma once
// The 2D and 3D meshes as dataset owners: the dataset code (import, calculator, dataset files) finds
// the mesh's node datasets, its node and element counts and its GUID through them.
void meInstallMeshDataSetOwners();
