#pragma once
// The elevation data set of the 1D mesh: the z of its points in point order, under the mesh's root.
class E1DMesh;

// (Re)writes the mesh's elevation data set, reusing the one it has or making "elevation"; builder
// names the caller in the message of a file that cannot be made.
void me1DMeshBuildElevation(E1DMesh& mesh, const char* builder);
// The program-wide elevation pass: a 1D mesh with points and without an elevation data set gets one.
void me1DMeshUpdateElevation();
