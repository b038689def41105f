/*
 * Makes sub-elements modelled on a parent and takes replaced elements out of the 3D mesh. The
 * overloads end in mriNewSubElementIn, which gets a record from elNewElement and then fills in
 * flags and nodes.
 */
#include "geom/meshrefine/SubElements.h"

#include "geom/mesh/record/MeshRecord.h"

namespace {

constexpr unsigned char kInheritedFlags = ELEMENT_ACTIVE | ELEMENT_SHOWN;

}  // namespace

elementrec* mriNewSubElement(const elementrec* parent, int numNodes, noderec* const* nodes) {
  return mriNewSubElementIn(me3DMesh().elements, parent, numNodes, nodes);
}

elementrec* mriNewSubElementIn(elementlisttype& list, const elementrec* parent, int numNodes, noderec* const* nodes) {
  elementrec* made = nullptr;
  // A piece stays in its parent's subdomain, which writes it back in the parent's place.
  elNewElement(&list, &made, parent->material, numNodes, parent->subdomain);
  if (!made) return nullptr;
  // Clears both inherited bits before copying the parent's, so a hidden parent gives hidden
  // pieces; the remaining bits stay as elNewElement set them.
  made->flags = static_cast<unsigned char>((made->flags & ~kInheritedFlags) | (parent->flags & kInheritedFlags));
  for (int i = 0; i < numNodes; ++i) made->nodes[static_cast<std::size_t>(i)] = nodes[i];
  return made;
}

elementrec* mriNewSubElement(const elementrec* parent, std::initializer_list<noderec*> nodes) {
  return mriNewSubElement(parent, static_cast<int>(nodes.size()), nodes.begin());
}

void mriDeleteReplacedElement(elementrec* element) {
  meshrec& mesh = me3DMesh();
  elDeleteElementAndFreeNodes(&mesh.nodes, &mesh.elements, &element);
}

bool mriUnlinkFromNodes(elementrec* element) {
  bool linked = false;
  // Goes on after the first hit, because the element must come off all its nodes.
  for (noderec* node : element->nodes)
    if (node && noRemoveElementFromNode(node, element)) linked = true;
  return linked;
}
