#pragma once
// The element selections of the 2D and the 3D mesh. As with the nodes, the selected bit (0x4) of an
// element is the selection itself. A change of mark draws the element's highlight once in
// exclusive-or on the window and sets the selection-changed flag.
#include <vector>

struct elementlisttype;
struct elementrec;
struct meshrec;

// Selects an unselected, shown element (true); a selected one is unselected only with mayUnselect.
// Elements that are not shown are passed over.
bool seToggle2DMeshElement(elementrec* element, bool mayUnselect);
bool seToggle3DMeshElement(elementrec* element, bool mayUnselect);
void seClearSelected2DMeshElements(bool noDraw);
void seClearSelected3DMeshElements(bool noDraw);
// The selected elements in list order.
std::vector<elementrec*> seGetSelected2DMeshElements();
std::vector<elementrec*> seGetSelected3DMeshElements();

// Over either mesh's element list.
elementrec* seGetFirstSelectedElement(const elementlisttype& elements);
int seCountSelectedElements(const elementlisttype& elements);
elementrec* seGetFirstSelected3DMeshElement();
// The selected 3D element when exactly one is selected; null for none or several.
elementrec* seGetOnlySelected3DMeshElement();
int seCountSelected3DMeshElements();

// Adds the shown 3D element with that id; false when there is none.
bool seSelect3DMeshElementById(int id);
// Every shown element of the 2D mesh (with "Select Elements" of the 2D mesh current) or the 3D mesh.
void seSelectAllMeshElements();
// Sets the selected bit of every element of that mesh, without drawing or the changed flag.
void seMarkAllMeshElements();

// Installs the drawing of the element selections into the selection drawing; start-up calls it.
void seInstallMeshElementSelectionHighlights();
