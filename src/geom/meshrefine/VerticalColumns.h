#pragma once
// The column check of vertical column refinement. A column is a stack of hexahedra and wedges, each
// element's top face shared with the next one's bottom face; refining a column splits its elements
// by vertical planes only, so the layers stay whole. The check decides whether the selected 3D
// elements form whole, consistently oriented columns, collects their elements and prepares the
// neighbouring columns: the nodes of each lateral face they share with the set get refinement mark
// 1, and every element touching such a node lands in the transition array.
#include <vector>

struct elementrec;
struct noderec;

// An element taken into a column carries visit byte (`mark`) 10.
inline constexpr unsigned char kVisitInColumn = 10;

// The column elements the refine command splits: filled by the options dialog on OK, emptied by the
// command when it is done.
std::vector<elementrec*>& mriColumnElementList();

// Consumes the selection: true when every selected 3D element belongs to a column whose members are
// all selected and whose neighbouring columns line up; columnElements then holds each column's
// elements, from its first element in list order upwards and then downwards. False, with the vector
// emptied, otherwise.
bool mriFindVerticalColumns(std::vector<elementrec*>& columnElements);

// 1 when every element around the node that is neither selected nor checked already is a hexahedron
// or wedge whose top and bottom faces are opposite (those elements become checked); 0 at the first
// element that is not.
int mriCheckColumnsAtNode(noderec* node);
// 1 as soon as the node check passes at one corner of the face; 0 when it fails at every corner.
int mriCheckColumnsAtFace(elementrec* element, int face);
// The elements around every corner of the face go to the transition array. 0, or 1 when out of memory.
int mriPutElemsAdjToFaceInTransArray(elementrec* element, int face);
void mriMarkFaceNodes(elementrec* element, int face);
// Prepares the column across lateral face `face` of column element `element`: 0 when it lines up (or
// belongs to the set, or there is none), 1 when it does not.
int mriSetUpAdjacentColumn(int face, elementrec* element);
