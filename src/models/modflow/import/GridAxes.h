#pragma once
// The 3D grid's axes as the super-file importers build them: cell widths added along the I, J or K
// direction, the handedness of the axis assignment and the IJK card, and the check that a super
// file's grid fits the current grid.
#include <string>
#include <vector>

// For axis 0 (I), 1 (J) or 2 (K): the edge array of the world axis the direction's code names, with
// edge[index] = edge[index - 1] + width (a width of 0 counts as 1.0); index from 1. Null for an axis,
// code or index outside the grid.
std::vector<double>* mfiAddGridAxisWidth(int axis, int index, double width);
// True when the cross product of the I and J directions is the K direction.
bool mfiIsGridRightHanded();
// A super file's IJK card: three tokens, each a sign (plus only for "+") and an axis letter (x, y,
// anything else z), that become the grid's codes. A left-handed grid is first renumbered to the
// card's I, J and minus K, unless the card repeats the grid's codes: what was read under them stays
// where it was read. A card short of three tokens or naming an axis twice is passed over.
void mfiReadIjkCard(std::string& line);
// The grid lengths from the last edge of each axis, and its rotation matrices rebuilt.
void mfiSetGridExtentsFromEdges();
// True when the rows, columns and layers of the super file's basic package equal the 3D grid's, or
// when there is no 3D grid or no basic package card; false after a message when a file does not open
// or the dimensions cannot be read.
bool mfiCheckSuperFileGrid(const std::string& superFilePath);
