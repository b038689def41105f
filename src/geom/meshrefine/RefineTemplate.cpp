/*
 * Turns a template's text into index lists and stamps those lists onto a parent element. The
 * compiled form is cached, so parsing happens once for a text; applying it computes the new
 * points, hashes them into nodes, makes the sub-elements and then cuts the listed corners. Corner
 * references are negative and point references zero or more, which lets one int array hold both. A
 * malformed text throws, whereas a failure while making elements comes back as 1 and is undone by
 * the rollback in mriApplyTemplate.
 */
#include "geom/meshrefine/RefineTemplate.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "base/Messages.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/HexTransitionTemplates.h"
#include "geom/meshrefine/RefineRollback.h"
#include "geom/meshrefine/SubElements.h"
#include "geom/meshrefine/WorldNodeHash.h"

namespace {

// No template hashes more points than the 19 of a hexahedron's full split.
constexpr std::size_t kMaxTemplatePoints = 19;

int digit(char c, const std::string& name) {
  if (c < '0' || c > '7') throw std::invalid_argument("bad corner in " + name);
  return c - '0';
}

// The digits after the letter are the corners: "M01" gives count 2 with corners 0 and 1, "F0145"
// gives count 4. "C" keeps count 0, which mriTemplatePoint reads as the stored centroid.
mriTemplate::Point parsePoint(const std::string& name) {
  mriTemplate::Point point;
  if (name == "C") return point;
  const bool midpoint = name.size() == 3 && name[0] == 'M';
  const bool centre = name.size() == 5 && name[0] == 'F';
  if (!midpoint && !centre) throw std::invalid_argument("bad point " + name);
  point.count = static_cast<int>(name.size()) - 1;
  for (int i = 0; i < point.count; ++i) point.corners[i] = digit(name[static_cast<std::size_t>(i) + 1], name);
  return point;
}

int nodeCountOfShape(char shape) {
  switch (shape) {
    case 'T':
      return 4;
    case 'P':
      return 5;
    case 'W':
      return 6;
    case 'H':
      return 8;
    default:
      throw std::invalid_argument(std::string("bad shape ") + shape);
  }
}

// Shifts by one so that corner 0 cannot be confused with point 0: "k0" becomes -1 and "k7" becomes
// -8.
int cornerRef(const std::string& name) {
  if (name.size() != 2 || name[0] != 'k') throw std::invalid_argument("bad corner " + name);
  return -1 - digit(name[1], name);
}

}  // namespace

Point3d mriTemplatePoint(const mriTemplate::Point& recipe, const elementrec* parent, noderec* const* corners) {
  if (recipe.count == 0) return parent->centroid;
  Point3d sum;
  for (int i = 0; i < recipe.count; ++i) {
    const noderec* c = corners[recipe.corners[i]];
    sum.x += c->x, sum.y += c->y, sum.z += c->z;
  }
  return {sum.x / recipe.count, sum.y / recipe.count, sum.z / recipe.count};
}

mriTemplate mriCompileTemplate(const mriTemplateText& text) {
  mriTemplate compiled;
  std::vector<std::string> names;
  std::istringstream points(text.points);
  for (std::string name; points >> name;) {
    // Keeps the fixed arrays in makeElements, which have kMaxTemplatePoints slots, from being
    // overrun.
    if (names.size() == kMaxTemplatePoints) throw std::invalid_argument("too many points");
    names.push_back(name);
    compiled.points.push_back(parsePoint(name));
  }
  std::string elements(text.elements);
  // The shape letter is the character directly before the bracket, so "T(" must be written without
  // a space.
  for (std::size_t open = elements.find('('); open != std::string::npos; open = elements.find('(', open + 1)) {
    const std::size_t close = elements.find(')', open);
    mriTemplate::SubElement element;
    std::istringstream nodes(elements.substr(open + 1, close - open - 1));
    for (std::string name; nodes >> name; ++element.numNodes) {
      // Tested before the store below, because refs has eight slots.
      if (element.numNodes == 8) throw std::invalid_argument("too many nodes");
      int ref = 0;
      if (name[0] == 'k') {
        ref = cornerRef(name);
      } else {
        // A point's index is its place in the hashing order, so a name has to be listed in the
        // points text before a sub-element can use it.
        auto at = std::find(names.begin(), names.end(), name);
        if (at == names.end()) throw std::invalid_argument("unhashed point " + name);
        ref = static_cast<int>(at - names.begin());
      }
      element.refs[element.numNodes] = ref;
    }
    if (element.numNodes != nodeCountOfShape(elements[open - 1])) throw std::invalid_argument("bad node count");
    compiled.elements.push_back(element);
  }
  std::istringstream splits(text.cornerSplits);
  // Undoes cornerRef's shift: "k4" comes back as -5, and -1 - (-5) stores 4.
  for (std::string name; splits >> name;) compiled.cornerSplits.push_back(-1 - cornerRef(name));
  return compiled;
}

namespace {

// Each template is compiled on its first use.
const mriTemplate& compiledTemplate(const mriTemplateText& text) {
  // Keyed by the text's address, not its content: a text must stay in place and unchanged for the
  // whole run. References handed out stay valid when later templates are added.
  static std::unordered_map<const mriTemplateText*, mriTemplate> compiled;
  auto at = compiled.find(&text);
  if (at == compiled.end()) at = compiled.emplace(&text, mriCompileTemplate(text)).first;
  return at->second;
}

int makeElements(elementrec* parent, const int* permutation, const mriTemplate& shape, std::vector<elementrec*>& made) {
  noderec* corners[8] = {};
  for (int j = 0; j < parent->numNodes; ++j) corners[j] = parent->nodes[permutation ? permutation[j] : j];
  Point3d points[kMaxTemplatePoints];
  const int count = static_cast<int>(shape.points.size());
  for (int i = 0; i < count; ++i)
    points[i] = mriTemplatePoint(shape.points[static_cast<std::size_t>(i)], parent, corners);
  noderec* hashed[kMaxTemplatePoints];
  // All points are hashed in one call before any sub-element exists, so hashed[i] is the node of
  // point i for the loop below.
  if (mriHashNewPoints(hashed, points, count, true) != 0) return 1;
  for (const mriTemplate::SubElement& element : shape.elements) {
    noderec* nodes[8];
    for (int i = 0; i < element.numNodes; ++i) {
      const int ref = element.refs[i];
      // A reference of -3 picks corners[2]; a reference of 2 picks the third hashed point.
      nodes[i] = ref < 0 ? corners[-1 - ref] : hashed[ref];
    }
    elementrec* sub = mriNewSubElement(parent, element.numNodes, nodes);
    if (!sub) return 1;
    made.push_back(sub);
  }
  for (int corner : shape.cornerSplits) {
    elementrec* split[6] = {};
    // The corner split works on the parent's own numbering, so the canonical corner is mapped back
    // through the permutation first.
    if (mriRefineHexCornerToTets(split, parent, permutation ? permutation[corner] : corner) != 0) return 1;
    made.insert(made.end(), split, split + 6);
  }
  for (elementrec* sub : made) elComputeCentroid(sub);
  return 0;
}

}  // namespace

int mriMakeTemplateElements(elementrec* parent, const int* permutation, const mriTemplateText& text,
                            std::vector<elementrec*>& made) {
  // Handles exhausted memory alone; the std::invalid_argument of a malformed text passes on to the
  // caller.
  try {
    return makeElements(parent, permutation, compiledTemplate(text), made);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mriMakeTemplateElements");
    return 1;
  }
}

int mriApplyTemplate(elementrec* parent, const int* permutation, const mriTemplateText& text, bool deleteParent) {
  // Must be set up before anything is made, since it remembers the list heads of this moment.
  ERefineRollback rollback(me3DMesh());
  // One list for every call: a pass splits hundreds of thousands of elements one after another.
  static std::vector<elementrec*> made;
  made.clear();
  if (mriMakeTemplateElements(parent, permutation, text, made) != 0) return 1;
  // Committed before the parent goes: the parent may be the very element head the rollback
  // remembers, and a rollback looking for a deleted head would empty the list.
  rollback.Commit();
  if (deleteParent) mriDeleteReplacedElement(parent);
  return 0;
}
