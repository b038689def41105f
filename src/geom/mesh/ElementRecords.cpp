/*
 * Creates, links, renumbers and deletes mesh elements, and answers which id, indices and activity
 * a grid cell has. New elements enter at the list's head with empty node slots; the caller fills
 * the slots and then threads the element into its nodes' use lists, whose cells lie inside the
 * element record itself. Deletion therefore runs the other way: first off the nodes, then off the
 * list, and last the record is freed. Grid cells carry no number, so questions about them are
 * answered from the arrays and callbacks filed here.
 */
#include "geom/mesh/ElementRecords.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>

#include "base/Messages.h"
#include "base/memory/RecordArena.h"

elementrec* elPointSearchHint = nullptr;

namespace {

elCellActivityQuery cellActivity = nullptr;

// Indexed like the first two filed arrays, 0 for the 3D grid and 1 for the 2D grid; an edit's old
// array has no entry.
elCellIndicesQuery cellIndices[2] = {};

// The list may be null for an element that belongs to none.
void unlinkFromList(elementlisttype* list, elementrec* element) {
  // The head moves only if it is this very element. The element's own previous and next stay as
  // they were; the callers overwrite them or free the record.
  if (element->previous)
    element->previous->next = element->next;
  else if (list && list->head == element)
    list->head = element->next;
  if (element->next) element->next->previous = element->previous;
}

void unlinkFromNodes(elementrec* element) {
  for (noderec* node : element->nodes)
    if (node) noRemoveElementFromNode(node, element);
}

// Takes the element off its nodes and deletes the nodes left unused that the rule picks.
template <typename DeleteRule>
void deleteElementAndUnusedNodes(nodelistrec* nodes, elementlisttype* list, elementrec** element, DeleteRule rule) {
  if (!element || !*element) return;
  // Nodes are only collected in the loop and deleted once the element is gone, since its slots
  // still point at them. A node threaded through two slots loses one cell per pass, so it becomes
  // unused on the second and is collected once.
  std::vector<noderec*> unused;
  for (noderec* node : (*element)->nodes) {
    if (!node) continue;
    noRemoveElementFromNode(node, *element);
    if (!node->elementUses && rule(node)) unused.push_back(node);
  }
  elDeleteElement(list, element);
  if (!nodes) return;
  for (noderec* node : unused) noDeleteNode(nodes, &node);
}

// The shapes' node counts fit the slots inside the record; any other count is a caller's error.
bool fitsElementSlots(int numNodes, const char* routine) {
  if (numNodes >= 0 && numNodes <= kMaxElementNodes) return true;
  utMessage(MSG_ERROR, std::string(routine) + ": an element has at most " + std::to_string(kMaxElementNodes) +
                           " nodes, not " + std::to_string(numNodes) + ".");
  return false;
}

}  // namespace

void elNewElement(elementlisttype* list, elementrec** element, int material, int numNodes, int subdomain) {
  *element = nullptr;
  // A bad count and a failed allocation both return before the list is touched, so the caller gets
  // null and no id is used up.
  if (!fitsElementSlots(numNodes, "elNewElement")) return;
  elementrec* made = nullptr;
  try {
    made = arNewRecord<elementrec>();
  } catch (const std::bad_alloc&) {
    utOutOfMemory("elNewElement");
    return;
  }
  made->nodes.assign(static_cast<size_t>(numNodes), nullptr);
  made->links.assign(static_cast<size_t>(numNodes), elementlinkrec{nullptr, made});
  made->id = ++list->lastId;
  made->numNodes = numNodes;
  made->material = material;
  made->subdomain = subdomain;
  // Insertion at the head makes the list run from newest to oldest: three elements made in a fresh
  // list stand as 3, 2, 1.
  made->next = list->head;
  if (list->head) list->head->previous = made;
  list->head = made;
  ++list->count;
  *element = made;
}

int elResizeElement(elementrec* element, int numNodes) {
  if (numNodes == element->numNodes) return 0;
  // The element keeps its old arrays and count: later code reads them whole.
  if (!fitsElementSlots(numNodes, "elResizeElement")) return 1;
  element->nodes.resize(static_cast<size_t>(numNodes), nullptr);
  element->links.resize(static_cast<size_t>(numNodes), elementlinkrec{nullptr, element});
  element->numNodes = numNodes;
  return 0;
}

// The nodes' use lists are not touched. They would still lead into the link cells of the freed
// record, so the element must come off its nodes beforehand, unless those lists are cleared or go
// away with the nodes.
void elDeleteElement(elementlisttype* list, elementrec** element) {
  elementrec* e = *element;
  if (!e) return;
  unlinkFromList(list, e);
  if (elPointSearchHint == e) elPointSearchHint = nullptr;
  arDeleteRecord(e);
  *element = nullptr;
  if (list) --list->count;
}

void elDeleteElementAndFreeNodes(nodelistrec* nodes, elementlisttype* list, elementrec** element) {
  deleteElementAndUnusedNodes(nodes, list, element,
                              [](const noderec* node) { return (node->flags & NODE_MARKED_FOR_REMOVAL) != 0; });
}

void elDeleteElementAndOrphanNodes(nodelistrec* nodes, elementlisttype* list, elementrec** element) {
  deleteElementAndUnusedNodes(nodes, list, element, [](const noderec*) { return true; });
}

// The last id survives, so numbering continues: after deleting elements 1 to 5 the next one gets
// 6.
void elDeleteAllElements(elementlisttype* list) {
  while (list->head) {
    elementrec* e = list->head;
    unlinkFromNodes(e);
    elDeleteElement(list, &e);
  }
}

// Unlike elDeleteAllElements, this leaves use lists pointing at freed cells. Nodes that live on
// need noClearNodeElementLinks before their lists are read again; it only overwrites the list
// heads, so it also works after the records are gone.
void elFreeAllElements(elementlisttype* list) {
  while (list->head) {
    elementrec* e = list->head;
    elDeleteElement(list, &e);
  }
  list->head = nullptr;
}

void elInitElementList(elementlisttype* list) { *list = elementlisttype{}; }

int elFreeElementList(elementlisttype* list) {
  elFreeAllElements(list);
  elInitElementList(list);
  return 0;
}

void elRenumberElements(elementlisttype* list) {
  if (!list) return;
  int id = 0;
  for (elementrec* e = list->head; e; e = e->next) e->id = ++id;
}

void elMoveElementBehind(elementlisttype* list, elementrec* element, elementrec* behind) {
  // The pointer that must end up naming the element, either behind's next or the head itself, so
  // one path serves both. In A, B, C, moving C behind A makes this A's next: C is put before B,
  // A's next becomes C, and the order is A, C, B.
  elementrec*& link = behind ? behind->next : list->head;
  if (link == element) return;
  unlinkFromList(list, element);
  element->previous = behind;
  element->next = link;
  if (link) link->previous = element;
  link = element;
}

void elAppendElementList(elementlisttype* destination, elementlisttype* source) {
  if (!source->head) return;
  if (!destination->head) {
    destination->count = source->count;
    destination->lastId = source->lastId;
    destination->head = source->head;
  } else {
    elementrec* last = destination->head;
    while (last->next) last = last->next;
    last->next = source->head;
    source->head->previous = last;
    destination->count += source->count;
    // The larger last id keeps new ids clear of both lists: with 5 and 3 the next element gets 6.
    // Ids that occur in both lists stay doubled.
    destination->lastId = std::max(destination->lastId, source->lastId);
  }
  source->head = nullptr;
  source->count = 0;
}

void elResetLastElementId(elementlisttype* list, int subdomainHighestId) {
  if (!list) return;
  int highest = 0;
  for (const elementrec* e = list->head; e; e = e->next) highest = std::max(highest, e->id);
  list->lastId = std::max(highest, subdomainHighestId);
}

int elGetNodeIndex(const elementrec* element, const noderec* node) {
  for (int i = 0; i < element->numNodes; ++i)
    if (element->nodes[i] == node) return i;
  return element->numNodes;
}

// The plain mean of the node positions, midside nodes included. Every slot must be filled, as null
// nodes are not skipped here.
void elComputeCentroid(elementrec* element) {
  Point3d sum;
  for (const noderec* node : element->nodes) {
    sum.x += node->x;
    sum.y += node->y;
    sum.z += node->z;
  }
  const double n = element->numNodes;
  element->centroid = {sum.x / n, sum.y / n, sum.z / n};
}

void elComputeAllCentroids(elementrec* element) {
  for (; element; element = element->next) elComputeCentroid(element);
}

elementrec* elFindElementById(const elementlisttype* list, int id) { return elFindElementFrom(id, list->head); }

elementrec* elFindElementFrom(int id, elementrec* element) {
  for (; element; element = element->next)
    if (element->id == id) return element;
  return nullptr;
}

noderec* elFindNodeFrom(int id, noderec* node) {
  for (; node; node = node->next.get())
    if (node->id == id) return node;
  return nullptr;
}

// Compares squared distances to the stored centroids, so these must be computed first and again
// after nodes move. With a best of 4, a centroid 3 away in x already has 9 and is passed over.
elementrec* elFindClosestElement(const elementlisttype* list, const Point3d& point) {
  elementrec* best = nullptr;
  double bestDistance = 0.0;
  for (elementrec* e = list->head; e; e = e->next) {
    const double dx = e->centroid.x - point.x;
    double d = dx * dx;
    // The sum is finished only while it can still beat the best so far.
    if (best && d >= bestDistance) continue;
    const double dy = e->centroid.y - point.y, dz = e->centroid.z - point.z;
    d += dy * dy + dz * dz;
    if (!best || d < bestDistance) {
      best = e;
      bestDistance = d;
    }
  }
  return best;
}

// Any code not listed counts as a triangle, so the 0 that elTypeCodeOfNodeCount gives for an
// unknown shape comes back as 3, not as an error.
int elNodeCountFromTypeCode(int typeCode) {
  switch (typeCode) {
    case 201:
    case 310:
      return 6;
    case 210:
    case 300:
      return 4;
    case 211:
    case 320:
      return 8;
    case 330:
      return 5;
    default:
      return 3;
  }
}

int elTypeCodeOfNodeCount(int numNodes, bool is2D) {
  switch (numNodes) {
    case 3:
      return 200;
    case 4:
      return is2D ? 210 : 300;
    case 5:
      return is2D ? 0 : 330;
    case 6:
      return is2D ? 201 : 310;
    case 8:
      return is2D ? 211 : 320;
    default:
      return 0;
  }
}

// Puts the slot's own cell at the front of the node's list, without allocating. The slot must be
// the node's position in the element, which elLinkSlot relies on, and its cell must not be
// threaded already, or the overwritten next would cut the list it is in.
void noAddElementToNode(noderec* node, elementrec* element, int slot) {
  elementlinkrec& cell = element->links[slot];
  cell.element = element;
  cell.next = node->elementUses;
  node->elementUses = &cell;
}

void noAddElementToNodes(elementrec* element) {
  for (int i = 0; i < element->numNodes; ++i)
    if (element->nodes[i]) noAddElementToNode(element->nodes[i], element, i);
}

elementlinkrec* noRemoveElementFromNode(noderec* node, const elementrec* element) {
  // Walking the pointers rather than the cells lets the list head and a middle cell be unlinked
  // alike. Only the first match goes, so a node held in two slots needs two calls. The returned
  // cell still belongs to the element.
  for (elementlinkrec** at = &node->elementUses; *at; at = &(*at)->next) {
    if ((*at)->element != element) continue;
    elementlinkrec* cell = *at;
    *at = cell->next;
    cell->next = nullptr;
    return cell;
  }
  return nullptr;
}

void noClearNodeElementLinks(nodelistrec* nodes) {
  for (noderec* node = nodes->first.get(); node; node = node->next.get()) node->elementUses = nullptr;
}

void elSetCellActivityQuery(elCellActivityQuery query) { cellActivity = query; }

// An edit's old records give no indices: the grid's counts are already the new ones.
GridCellIndices gridcellrec::indices() const {
  GridCellIndices at;
  for (const int array : {0, 1}) {
    const uint32_t id = elCellPositionIn(elFiledCellArrays[array], this);
    // Position 0 means the cell is not in this array. Once an array matches, the search ends, and
    // without a callback the indices stay -1.
    if (!id) continue;
    if (cellIndices[array]) cellIndices[array](id, &at.i, &at.j, &at.k);
    return at;
  }
  return at;
}

void elFileGridCells(bool grid2D, const GridCellArray* cells, elCellIndicesQuery indices) {
  elFiledCellArrays[grid2D ? 1 : 0] = cells;
  cellIndices[grid2D ? 1 : 0] = indices;
}

OldGridCellsFiled::OldGridCellsFiled(const GridCellArray& cells) { elFiledCellArrays[2] = &cells; }
// The slot is emptied, not set back to an earlier array, so only one such object should live at a
// time.
OldGridCellsFiled::~OldGridCellsFiled() { elFiledCellArrays[2] = nullptr; }

int elIsGridCell2D(const gridcellrec* cell) { return (cell->gridFlags & GRID_CELL_2D) ? 1 : 0; }

// A cell in no filed array is passed on as kUnnumberedCell, which an installed query must be able
// to take.
bool elIsGridCellActive(const gridcellrec* cell) {
  return !cellActivity || cellActivity(cell->id(), elIsGridCell2D(cell) != 0);
}
