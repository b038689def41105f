#pragma once
// Map -> TIN: the polygons of coverages meshed with fixed settings (paving, bias 1.0) into the 2D
// mesh record used as a workspace, each mesh turned into a new TIN, and the user's 2D mesh put back.
#include <functional>
#include <vector>

class ETreeItem;

// Turns the 2D mesh into a new TIN without asking about the mesh (it warns itself when the mesh has
// no elements). The TIN module installs it.
using MapMeshToTin = std::function<void()>;
void feSetMeshToTinConverter(MapMeshToTin converter);

// The coverage items of the list, or the active coverage when the list is empty; always true.
bool feMapToTin(const std::vector<ETreeItem*>& items);
