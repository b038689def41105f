/*
 * Owns the three lists of drawing objects and the default record that goes with each, and creates,
 * selects, reorders and deletes objects in them. A new object is a copy of its list's defaults
 * with its own kind and id, so the defaults have to be set up before objects are added. Whether
 * something is selected is decided by the id sets of the selection module, so the deleting
 * functions take ids out there as well. List order is drawing order, which makes the reorder
 * commands plain moves within a vector.
 */
#include "edit/drawing/DrawingObjects.h"

#include <algorithm>
#include <string>

#include "core/drawing/ArrowHeads.h"
#include "core/settings/SettingsExchange.h"
#include "core/shell/ToolIds.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/drawing/DrawingFinders.h"
#include "edit/selection/DrawingObjectSelections.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/SelectedIds.h"
#include "edit/selection/SelectionInfo.h"

namespace {

constexpr int kStandardLineColor = 1, kStandardTextFill = 17;

// Objects and vertices draw from this one counter, so an object and a vertex never share an id.
// The first id is 1; 0 stays with records that were never given one, such as the defaults.
int nextId = 1;

// The enumerators serve as indexes, so the array size must grow with DrawingListKind.
DrawingList& listAt(DrawingListKind which) {
  static DrawingList lists[3];
  return lists[static_cast<int>(which)];
}

// The records stand in the order of DrawingListKind. Ovals use the rectangle record, which is why
// mwAddDrawingObject sets the kind again after copying.
DrawingObject& defaultsAt(DrawingListKind which) {
  static DrawingObject defaults[3] = {DrawingObject(kDrawingLine), DrawingObject(kDrawingRectangle),
                                      DrawingObject(kDrawingText)};
  return defaults[static_cast<int>(which)];
}

seDrawingKind selectionKind(DrawingListKind which) {
  switch (which) {
    case DrawingListKind::Lines: return seDrawingKind::Line;
    case DrawingListKind::Shapes: return seDrawingKind::Shape;
    default: return seDrawingKind::Text;
  }
}

uint32_t standardColor(int number) {
  drColor color;
  drGetStandardColor(number, &color);
  return drColorToRGB(color);
}

// The selection module keeps which objects are selected (Unselect All clears it there).
bool isSelected(const DrawingObject& object) {
  return seSelectedDrawingObjects(selectionKind(mwListOfKind(object.kind))).Contains(object.id);
}

// Counts to the end of the list instead of stopping at the first hit, because more needs to know
// about a second one. The pointer may be null when the caller does not care.
bool anySelected(DrawingListKind which, bool* more) {
  int count = 0;
  for (const auto& object : listAt(which)) count += isSelected(*object);
  if (more) *more = count > 1;
  return count > 0;
}

// The list that holds the first selected object by the order lines, shapes, texts, and its place.
DrawingList* firstSelected(std::size_t& index) {
  for (DrawingListKind which : {DrawingListKind::Lines, DrawingListKind::Shapes, DrawingListKind::Texts}) {
    DrawingList& list = listAt(which);
    // The index is the caller's variable and means a place only when a list is returned; after a
    // search without a hit it holds the size of the last list.
    for (index = 0; index < list.size(); ++index)
      if (isSelected(*list[index])) return &list;
  }
  return nullptr;
}

void deleteSelected(DrawingListKind which) {
  DrawingList& list = listAt(which);
  seSelectedIds& selection = seSelectedDrawingObjects(selectionKind(which));
  std::erase_if(list, [&selection](const std::unique_ptr<DrawingObject>& object) {
    // Toggle flips, so an id that is not in the set would be put in; the test makes sure that it
    // can only be taken out.
    if (!selection.Contains(object->id)) return false;
    selection.Toggle(object->id, true);  // a deleted object leaves the selection
    return true;
  });
}

}  // namespace

DrawingObject::DrawingObject(int objectKind) : kind(objectKind) {}

DrawingList& mwDrawingList(DrawingListKind which) { return listAt(which); }

// Whatever is neither a line nor a text goes to the shapes, which is how rectangles and ovals come
// to share a list.
DrawingListKind mwListOfKind(int kind) {
  if (kind == kDrawingLine) return DrawingListKind::Lines;
  return kind == kDrawingText ? DrawingListKind::Texts : DrawingListKind::Shapes;
}

DrawingObject& mwDrawingDefaults(DrawingListKind which) { return defaultsAt(which); }

// One routine serves both directions, so the names used for reading and writing cannot drift
// apart.
void mwExchangeDrawingDefaults(bool write) {
  const char* section = "Map Draw Tools";
  const int mode = write ? 1 : 0;
  const unsigned char w = write ? 1 : 0;
  DrawingObject& lines = defaultsAt(DrawingListKind::Lines);
  lines.line.Exchange(section, "MLine", mode);
  stExchangeInt(section, "MLine Arrow Length", &lines.arrowLength, w, 0);
  stExchangeInt(section, "MLine Arrow Width", &lines.arrowWidth, w, 0);
  stExchangeInt(section, "MLine Arrow Type", &lines.arrowType, w, 0);
  lines.line.Exchange(section, "MLine", mode);
  DrawingObject& shapes = defaultsAt(DrawingListKind::Shapes);
  shapes.line.Exchange(section, "MRect", mode);
  shapes.line.Exchange(section, "MRect Rect", mode);
  stExchangeDrawColor(section, "MRect Fill Color", &shapes.fillColor, w, 0);
  stExchangeInt(section, "MRect Fill Pattern", &shapes.fillPattern, w, 0);
  DrawingObject& texts = defaultsAt(DrawingListKind::Texts);
  texts.line.Exchange(section, "MText", mode);
  stExchangeFont(section, "MText Font", &texts.font, w, 0);
  stExchangeDrawColor(section, "MText Fill Behind Color", &texts.textFillColor, w, 0);
  // Stored is the style number itself, such as 2 or 3, not a yes or no.
  stExchangeInt(section, "MText Use Fill", &texts.fillStyle, w, 0);
  texts.line.Exchange(section, "MText", mode);
}

// Mode 0 resets first and reads afterwards, so the settings are laid over the reset values; mode 1
// leaves before the reset. Objects that already exist hold their own copies and do not change.
void mwInitDrawingDefaults(int mode) {
  // The arrow heads below the drawing objects take their size from the line defaults.
  mwSetArrowSizeSource([] { return mwDrawingDefaults(DrawingListKind::Lines).arrowLength; });
  if (mode == 1) return mwExchangeDrawingDefaults(false);
  for (DrawingListKind which : {DrawingListKind::Lines, DrawingListKind::Shapes, DrawingListKind::Texts}) {
    DrawingObject& d = defaultsAt(which);
    d.line.SetAll(1, standardColor(kStandardLineColor), 1, 0);
    d.arrowType = kArrowNone, d.arrowLength = 12, d.arrowWidth = 4;
    d.fillPattern = kNoFillPattern;
    drSetColorFromRGB(&d.fillColor, standardColor(kStandardLineColor));
    d.font = 2;
    d.fillStyle = which == DrawingListKind::Texts ? 3 : 0;
    drSetColorFromRGB(&d.textFillColor, standardColor(kStandardTextFill));
  }
  if (mode == 0) mwExchangeDrawingDefaults(false);
}

int mwNewDrawingId() { return nextId++; }

DrawingObject& mwAddDrawingObject(int kind) {
  const DrawingObject& defaults = defaultsAt(mwListOfKind(kind));
  auto object = std::make_unique<DrawingObject>(defaults);
  // The copy also brought the defaults' kind, id and mark, so these are set anew: an oval starts
  // from the record of kind 1 and becomes 2 here.
  object->kind = kind;
  object->id = mwNewDrawingId();
  object->selected = 0;
  DrawingList& list = listAt(mwListOfKind(kind));
  // At the head the object is drawn first, beneath the others of its list. The list holds
  // pointers, so the returned reference stays valid while the list grows or is reordered, until
  // the object is deleted.
  list.insert(list.begin(), std::move(object));
  return *list.front();
}

// Counts the vertices present in the lines, so an id in the selection without a vertex would not
// be counted.
bool mwAnyVertexSelected(bool* more) {
  const seSelectedIds& selection = seSelectedDrawingObjects(seDrawingKind::Vertex);
  int count = 0;
  for (const auto& line : listAt(DrawingListKind::Lines))
    for (const DrawingVertex& v : line->vertices) count += selection.Contains(v.id);
  if (more) *more = count > 1;
  return count > 0;
}

bool mwAnyLineSelected(bool* more) { return anySelected(DrawingListKind::Lines, more); }
bool mwAnyRectOvalSelected(bool* more) { return anySelected(DrawingListKind::Shapes, more); }
bool mwAnyTextSelected(bool* more) { return anySelected(DrawingListKind::Texts, more); }

bool mwIsDrawingObjectSelected(const DrawingObject& object) { return isSelected(object); }

// One selected oval gives "Oval selected"; two lines and a text give "Number Selected: 3". With
// nothing selected the text and the flags are left alone, but the kind has already been set.
bool mwDrawingSelectionInfo(XYZFInfo& info) {
  info.kind = kToolSelectDrawingObjects;
  // Indexed by the object's kind, so the order must follow DrawingKind.
  static const char* const kNames[] = {"Line", "Rectangle", "Oval", "Text"};
  int count = 0;
  const DrawingObject* single = nullptr;
  for (DrawingListKind list : {DrawingListKind::Lines, DrawingListKind::Shapes, DrawingListKind::Texts})
    for (const auto& object : mwDrawingList(list))
      if (isSelected(*object) && count++ == 0) single = object.get();
  if (count == 0) return false;
  info.text = count == 1 ? std::string(kNames[single->kind]) + " selected" : "Number Selected: " + std::to_string(count);
  info.xFlags = info.yFlags = info.zFlags = info.fFlags = kFieldOff;
  return true;
}

void mwSetDrawingObjectSelected(DrawingObject& object, bool on) {
  // Needed because Toggle flips: without this test, selecting a selected object would unselect it.
  if (isSelected(object) == on) return;
  // This byte is no more than a copy; isSelected reads the id set.
  object.selected = on ? 1 : 0;
  seSelectedDrawingObjects(selectionKind(mwListOfKind(object.kind))).Toggle(object.id, true);
}

void mwSelectAllDrawingObjects() {
  for (DrawingListKind which : {DrawingListKind::Shapes, DrawingListKind::Texts, DrawingListKind::Lines})
    for (const auto& object : listAt(which)) mwSetDrawingObjectSelected(*object, true);
}

// Front means the end of the list, which is drawn last. With b selected, a b c d becomes a c d b;
// for the last object the middle of the rotation equals the end and nothing moves.
void mwMoveToFront() {
  std::size_t index = 0;
  if (DrawingList* list = firstSelected(index)) std::rotate(list->begin() + index, list->begin() + index + 1, list->end());
}

// With c selected, a b c d becomes c a b d, and the others keep their order.
void mwMoveToBack() {
  std::size_t index = 0;
  if (DrawingList* list = firstSelected(index)) std::rotate(list->begin(), list->begin() + index, list->begin() + index + 1);
}

void mwShuffleUp() {
  std::size_t index = 0;
  DrawingList* list = firstSelected(index);
  if (list && index + 1 < list->size()) std::swap((*list)[index], (*list)[index + 1]);
}

void mwShuffleDown() {
  std::size_t index = 0;
  DrawingList* list = firstSelected(index);
  // The index is unsigned, so without the test index - 1 would wrap round at the head of the list.
  if (list && index > 0) std::swap((*list)[index], (*list)[index - 1]);
}

// Selected vertices go first, then the line is judged by what is left: three vertices with two
// selected leave one, and the line is deleted too.
void mwDeleteSelectedVertices() {
  seSelectedIds& selection = seSelectedDrawingObjects(seDrawingKind::Vertex);
  seSelectedIds& lines = seSelectedDrawingObjects(seDrawingKind::Line);
  DrawingList& list = listAt(DrawingListKind::Lines);
  std::erase_if(list, [&](const std::unique_ptr<DrawingObject>& line) {
    const std::size_t before = line->vertices.size();
    std::erase_if(line->vertices, [&selection](const DrawingVertex& v) {
      if (!selection.Contains(v.id)) return false;
      selection.Toggle(v.id, true);
      return true;
    });
    // A line that lost nothing is kept whatever its length, so one that was already short is not
    // swept away by deleting vertices elsewhere.
    if (line->vertices.size() == before || line->vertices.size() >= 2) return false;
    for (const DrawingVertex& v : line->vertices)
      if (selection.Contains(v.id)) selection.Toggle(v.id, true);
    // The line's own id must leave the selection with it, or the set would go on naming a line
    // that no longer exists.
    if (lines.Contains(line->id)) lines.Toggle(line->id, true);
    return true;
  });
}

void mwDeleteSelectedLines() { deleteSelected(DrawingListKind::Lines); }
void mwDeleteSelectedRectOvals() { deleteSelected(DrawingListKind::Shapes); }
void mwDeleteSelectedTexts() { deleteSelected(DrawingListKind::Texts); }

namespace {

// A text runs its size in pixels beyond its anchor: its box on the screen grows the view box, at the
// anchor's depth. Without a screen transform there is no box to convert.
void addTextBox(maExtentsScan& scan, const DrawingObject& text) {
  if (!(scan.options() & kExtentsViewBox) || maGetScaleX() == 0.0 || maGetScaleY() == 0.0) return;
  // Margin 0 gives the bare extent of the string, without the 5 pixels added for picking.
  const ScreenRect box = mwTextBox(text, 0);
  // Pixel corners have no depth of their own, so the four of them take the anchor's.
  const double depth = maWorldToViewCopy(text.anchor, true).z;
  for (int x : {box.left, box.right})
    for (int y : {box.top, box.bottom}) scan.addView({maScreenToViewX(x), maScreenToViewY(y), depth});
}

}  // namespace

void mwRegisterDrawingExtents() {
  constexpr int kDrawingObjectsExtentsRank = 15;
  maRegisterExtentsProvider("drawing objects", kDrawingObjectsExtentsRank, [](maExtentsScan& scan) {
    // The callback runs at each scan and reads the lists as they are then. The on switches are not
    // asked, so objects of a hidden kind count too.
    if (scan.options() & kExtentsNoAnnotations) return;
    for (const auto& line : listAt(DrawingListKind::Lines))
      for (const DrawingVertex& vertex : line->vertices) scan.add(vertex.at);
    for (const auto& shape : listAt(DrawingListKind::Shapes))
      for (const Point3d& corner : shape->corners) scan.add(corner);
    for (const auto& text : listAt(DrawingListKind::Texts)) {
      // The anchor counts in any scan that includes annotations, the box round it only when the
      // view box is wanted.
      scan.add(text->anchor);
      addTextBox(scan, *text);
    }
  });
}

// The id sets are emptied along with the lists, so no freed object stays selected. The id counter
// runs on, so later objects do not get the freed ids.
void mwFreeAllDrawingObjects() {
  for (DrawingListKind which : {DrawingListKind::Lines, DrawingListKind::Shapes, DrawingListKind::Texts}) {
    listAt(which).clear();
    seSelectedDrawingObjects(selectionKind(which)).Clear();
  }
}
