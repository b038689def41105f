#pragma once
// Map To > 1D Mesh: the river arcs of a 1D coverage of the river model become the reaches of the
// project's 1D mesh, its gate-structure arcs the mesh's structures, and the mesh gets the elevation
// data set of its points.
class coveragerec;

// False when a warning or Cancel stopped it or the build failed; the mesh the project had then stays.
bool feMapTo1DMesh(coveragerec* coverage);
