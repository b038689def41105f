#pragma once
// Converting the 2D mesh's elements between linear (3 and 4 nodes) and quadratic (6 and 8 nodes,
// a midside node on every edge). Each element keeps its first corner, so converting back and forth
// restores every element's node order.
#include <vector>

struct elementrec;
struct meshrec;
struct nodelistrec;

enum : int { ME_QUADRATIC_TO_LINEAR = 0, ME_LINEAR_TO_QUADRATIC = 1 };

// The direction the elements call for; with both kinds present the user chooses ("Quadratic ->
// Linear" preselected). False after "No elements to convert." or a Cancel of the choice.
bool meiChooseConversion(const meshrec& mesh, int* direction);
// Converts every element of the one kind; selections and node strings are cleared.
void meiConvert2DElements(meshrec& mesh, int direction);
// Converts in the direction the elements call for; with both kinds present the user chooses
// ("Quadratic -> Linear" preselected). "No elements to convert." when there are none; Cancel of the
// choice changes nothing.
void meConvert2DElements(meshrec& mesh);
// Gives every linear element midside nodes, shared with its neighbours along common edges. An
// element whose midside nodes cannot all be made stays linear.
void meConvertLinearToQuadratic(meshrec& mesh);
// The same for the given linear elements, whose new midside nodes go into the node list.
void meConvertElementsToQuadratic(nodelistrec& nodes, const std::vector<elementrec*>& linear);
// Every quadratic element keeps its corners; the midside nodes are deleted.
void meConvertQuadraticToLinear(meshrec& mesh);
