#pragma once
// The vertical column pass: splits every element of the column element list (mriColumnElementList)
// into four by its vertical mid-planes, lets the transition driver split the neighbouring columns
// the column check prepared, deletes the split column elements and, in a mesh of wedges only, turns
// the hexahedra the transitions made back into wedges. 0, or 1 on failure: a column element that
// cannot be split leaves the mesh as it was; a failed transition keeps what was split before it.
int mriRefineVerticalColumn();
