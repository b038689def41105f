#pragma once
// The element selections of the 2D and the 3D mesh. As with the nodes, the selected bit (0x4) of an
// element is the selection itself. A change of mark draws the element's highlight once in
// exclusive-or on the window and sets the selection-changed flag.
#include <vector>

struct elementrec;
struct meshrec;

// Selects an unselected, shown element (true); a selected one is unselected only with mayUnselect.
bool seToggleMeshElement(meshrec& mesh, elementrec* element, bool mayUnselect);
void seClearSelectedElements(meshrec& mesh, bool noDraw);
std::vector<elementrec*> seSelectedMeshElements(const meshrec& mesh);

// Installs the drawing of the element selections into the selection drawing; start-up calls it.
void seInstallMeshElementSelectionHighlights();
