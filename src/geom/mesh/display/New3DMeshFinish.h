#pragma once
// What the project's 3D mesh needs once a builder has put new nodes and elements into it.
struct meshrec;

// Material zones follow the elements, the elevation dataset is built and its values put on the nodes,
// the boundary display lists and boundary selection lists are rebuilt and the display marked changed.
void meFinishNew3DMesh(meshrec& mesh);
