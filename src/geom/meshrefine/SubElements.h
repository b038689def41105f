#pragma once
// The records every refinement step makes and removes in the 3D mesh. A sub-element takes the
// material of the element it replaces and that element's active and shown bits, belongs to no
// subdomain, and is not yet linked into its nodes' use lists (each pass relinks the mesh at its end).
#include <initializer_list>

struct elementrec;
struct elementlisttype;
struct noderec;

// Null after elNewElement's out-of-memory report.
elementrec* mriNewSubElement(const elementrec* parent, std::initializer_list<noderec*> nodes);
// The same in any element list (the 2D mesh's).
elementrec* mriNewSubElementIn(elementlisttype& list, const elementrec* parent, int numNodes, noderec* const* nodes);
elementrec* mriNewSubElement(const elementrec* parent, int numNodes, noderec* const* nodes);
// Takes the replaced element off its nodes and out of the mesh; a midside node left without
// elements goes with it.
void mriDeleteReplacedElement(elementrec* element);
// Takes an element whose record is about to be reshaped off its nodes' use lists; false when it was
// on none of them.
bool mriUnlinkFromNodes(elementrec* element);
