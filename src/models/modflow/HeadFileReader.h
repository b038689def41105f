#pragma once
// MODFLOW's binary array files (heads, drawdowns, sensitivity arrays) read into scalar datasets of
// the 3D grid. Each array record is a header (time step, stress period, two times, a 16-character
// label, columns, rows, layer) and the values of one layer, single precision, row by row. The byte
// order and whether Fortran record markers surround the records are decided from the first four
// bytes. The label picks the dataset: "...D" Head, "...W?" DrawDown, "...S?" the label's first word.
// Every layer of a step read completes a time step; its values go to the dataset's own binary file.
#include <cstdio>
#include <string>

class ETreeItem;
class functionrec;

// The solution file kinds the label gives a dataset.
enum ModflowArrayKind { MF_ARRAY_OTHER = 0, MF_ARRAY_HEAD = 8, MF_ARRAY_DRAWDOWN = 9, MF_ARRAY_SENSITIVITY = 10 };

// The simulation's no-flow (HNOFLO) and dry-cell (HDRY) heads; false while either package is absent.
using InactiveHeadSource = bool (*)(float& noFlow, float& dry);
// The MODFLOW model installs it; without it every cell read is active.
void mfSetInactiveHeadSource(InactiveHeadSource source);

// Reads the whole open file (path names it in messages) into datasets of the 3D grid under parent,
// with the reference time when the dataset has two or more steps (DATASET_NONE: none). layerCount
// is the number of layers that make a step (-1: the grid's). With existing, the arrays whose label
// gives that dataset's kind (dataCode) go into it and the others are passed over. Answers the last
// dataset filled, or null after a warning; a dataset this call created and was filling when it
// failed is deleted. A value within 0.001 of HNOFLO or HDRY makes its cell inactive, and that step
// keeps its activity array. The caller closes the file.
functionrec* mfReadModflowScalarFile(std::FILE* file, const std::string& path, ETreeItem* parent, double refTime,
                                     int layerCount, functionrec* existing);
