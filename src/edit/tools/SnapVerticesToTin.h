#pragma once
// "Snap Vertices to TIN": the selected vertices of the active TIN take the elevation of the TIN the
// user clicks next in the graphics window (Escape aborts). The new elevations also become a dataset
// of the active TIN named after the target's active dataset.
struct tinrec;

void ewSnapVerticesToTin();
// The snap itself: each selected vertex inside a triangle of the target takes the z of that
// triangle's plane at its x, y (as its z and value); the others keep theirs. Then the dataset (the
// target's active dataset is chosen when it has none).
void ewiSnapSelectedVertices(tinrec& source, tinrec& target);
