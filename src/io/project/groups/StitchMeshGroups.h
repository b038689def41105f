#pragma once
// The files of Stitch Meshes: an input's 3D mesh group read with the project's mesh readers, and the
// joined mesh written as a new file's "3DMesh" group.
void daInstallStitchMeshFiles();
