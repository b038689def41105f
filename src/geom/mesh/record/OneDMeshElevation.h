#pragma once
// The elevation data set of the 1D mesh: the z of its points in point order, under the mesh's root.
class E1DMesh;

// (Re)writes the mesh's elevation data set, reusing the one it has or making "elevation", and makes
// it the mesh's active data set.
void me1DMeshBuildElevation(E1DMesh& mesh);
// The program-wide elevation pass: a 1D mesh with points and without an elevation data set gets one.
void me1DMeshUpdateElevation();
