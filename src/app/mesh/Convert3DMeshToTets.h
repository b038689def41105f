#pragma once
// Turns a freshly built 3D mesh into tetrahedra without new points (coarse refinement), for the mesh
// builders. With pyramidLayersOnly only the layers that hold a pyramid are converted: each pyramid is
// selected with the elements joined to it through lateral faces. Datasets and drawing are the
// caller's. True on failure (reported).
bool mrConvert3DMeshToTets(bool pyramidLayersOnly);
