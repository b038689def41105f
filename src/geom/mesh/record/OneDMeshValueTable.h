#pragma once
// The value editor's rows of a 1D mesh dataset: the mesh's nodes in point order, numbered from 1,
// with their x, y and z.

// Registers the rows for the 1D mesh's module kind; every node's value counts and none keeps an
// active bit.
void meInstall1DMeshValueTable();
