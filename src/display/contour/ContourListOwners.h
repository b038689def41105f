#pragma once
// The contoured object kinds free their objects' contour lists through these routines, so that the
// next drawing rebuilds the contours (after the contour options changed). Each kind registers how
// its lists are freed; a kind that has not registered has no contours to free.
#include <functional>

enum class ContourListOwner { Tins, Mesh2D, Grid2D, Mesh3D, Grid3D, CrossSections };

// Registering a kind again replaces its routine; nullptr removes it.
void cnSetContourListFreer(ContourListOwner owner, std::function<void()> freer);
void cnFreeAllContourLists();
void cnFreeAllTinContourLists();
void cnFreeAllXSectContourLists();
void cnResetContourListFreers();
