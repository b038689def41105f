#pragma once
// Module state shared by every kind of selection: the selection-changed flag, which says that
// highlights were drawn into the window and the drawing must be flushed after the event, and the
// all-selected flags that tell commands the last select-all of a kind is still complete.
#include <vector>

void seSetSelectionChanged(unsigned char value);
unsigned char seGetSelectionChanged();

// Set by the select-alls of vertices and triangles; cleared as soon as one member is unselected.
void seSetAllVerticesSelected(bool on);
bool seGetAllVerticesSelected();
void seSetAllTrianglesSelected(bool on);
bool seGetAllTrianglesSelected();
// Set by the select-all of mesh nodes; cleared as soon as one node is unselected.
void seSetAllMeshNodesSelected(bool on);
bool seGetAllMeshNodesSelected();

// Flags of the toggles: 0x1 the call may unselect a selected entity, 0x2 it draws no highlight;
// the boundary peeling also takes 0x4, to stop at tagged edges.
enum : int { SE_MAY_UNSELECT = 0x1, SE_NO_DRAW = 0x2, SE_STOP_AT_TAGS = 0x4 };

// Empties a selection list without touching the marks of its members. Its storage stays for the
// next selection, so a box that selects again after a clear allocates nothing.
template <class Record>
void seFreeSelectionList(std::vector<Record*>& list) {
  list.clear();
}

// Every flag back to program start; a new project and tests.
void seResetSelectionState();
