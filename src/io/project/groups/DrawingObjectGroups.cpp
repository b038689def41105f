/*
 * Saves the drawing objects as parallel columns, where entry i of each column in a group belongs
 * to object i, and rebuilds them from those columns. Writing walks the project's lists and gathers
 * one vector per property before handing it to the file. Reading goes through GroupColumns, which
 * throws BadGroup when a column's length does not match, and collects finished objects in
 * ReadObjects. Only after all three kinds have been read are the project's objects freed and
 * replaced. The writer and reader of a kind must agree on column names, points per object and
 * vertex order.
 */
#include "io/project/groups/DrawingObjectGroups.h"

#include <array>
#include <memory>
#include <vector>

#include "base/Messages.h"
#include "core/settings/SettingsExchange.h"
#include "edit/drawing/DrawingObjects.h"
#include "io/project/GroupItems.h"
#include "wingui/draw/Fonts.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQWholeArrays.h"
#include "zopa/ZopaGroups.h"
#include "zopa/ZopaQueries.h"

namespace {

constexpr const char* kShapes = "Rectangles_Ovals";
constexpr const char* kLines = "Lines";
constexpr const char* kTexts = "Text";
// Bounds of what a group may ask the reader to allocate.
constexpr hsize_t kMostObjects = 1000000, kMostValues = 30000000;
// Given to a text whose stored font cannot be used; the default text in readTexts names the same
// font.
constexpr int kStockFallback = 2;

// The column checks fill reason with the end of a sentence, such as: has a negative "Verts".
// readGroup puts the group's name in front of it.
struct BadGroup {
  std::string reason;
};

// The returned handle closes the group when it goes out of scope, so each writer holds it in a
// local until its last column is written.
H5Handle drawingObjectGroupsCreateGroup(hid_t location, const char* name) {
  hid_t group = -1;
  zqCreateGenericGroup(location, name, &group);
  return {group, H5Gclose};
}

int colorRef(const drColor& color) { return static_cast<int>(drColorToRGB(color)); }
drColor fromColorRef(int value) {
  drColor color;
  drSetColorFromRGB(&color, static_cast<uint32_t>(value));
  return color;
}

// A line code 1 is stored as 2 and 2 as 1; the reader reverses the vertices, so the head stays.
int exchangedArrow(int code) { return code == 1 ? 2 : code == 2 ? 1 : code; }

void drawingObjectGroupsWriteInts(hid_t group, const char* name, const std::vector<int>& values, int compression) {
  zqWriteIntArray(group, name, static_cast<int>(values.size()), values.data(), compression);
}
void writeDoubles(hid_t group, const char* name, const std::vector<double>& values, int compression) {
  zqWriteDoubleArray(group, name, static_cast<int>(values.size()), values.data(), compression);
}

// An empty list writes no group at all, which readGroup later takes as no objects of that kind.
void writeShapes(hid_t parent, int compression) {
  const DrawingList& shapes = mwDrawingList(DrawingListKind::Shapes);
  if (shapes.empty()) return;
  const H5Handle group = drawingObjectGroupsCreateGroup(parent, kShapes);
  std::vector<int> types, widths, styles, lineColors, fillColors, patterns;
  std::vector<double> locations, thetas, alphas;
  for (const auto& s : shapes) {
    types.push_back(s->kind);
    // Each shape adds 4 corners of 3 coordinates, so corner k of shape i starts at i * 12 + k * 3;
    // corner 2 of shape 1 starts at 18.
    for (const Point3d& c : s->corners) locations.insert(locations.end(), {c.x, c.y, c.z});
    widths.push_back(s->line.width);
    styles.push_back(s->line.style);
    lineColors.push_back(static_cast<int>(s->line.GetColorRef()));
    fillColors.push_back(colorRef(s->fillColor));
    patterns.push_back(s->fillPattern);
    thetas.push_back(s->theta);
    alphas.push_back(s->alpha);
  }
  drawingObjectGroupsWriteInts(group.get(), "Type", types, compression);
  zqWriteArray3D(group.get(), "Locations", locations.data(), static_cast<int>(shapes.size()), 4, 3);
  drawingObjectGroupsWriteInts(group.get(), "Thickness", widths, compression);
  drawingObjectGroupsWriteInts(group.get(), "Line Style", styles, compression);
  drawingObjectGroupsWriteInts(group.get(), "Line Color", lineColors, compression);
  drawingObjectGroupsWriteInts(group.get(), "Fill Color", fillColors, compression);
  drawingObjectGroupsWriteInts(group.get(), "Fill Pattern", patterns, compression);
  writeDoubles(group.get(), "Theta", thetas, compression);
  writeDoubles(group.get(), "Alpha", alphas, compression);
}

// Lines without vertices are left out, so a row number in the file can differ from the position in
// the project's list. The lines are gathered first because the width of the array depends on the
// longest of them.
void writeLines(hid_t parent, int compression) {
  std::vector<const DrawingObject*> lines;
  std::size_t longest = 0;
  for (const auto& l : mwDrawingList(DrawingListKind::Lines))
    if (!l->vertices.empty()) {
      lines.push_back(l.get());
      longest = std::max(longest, l->vertices.size());
    }
  if (lines.empty()) return;
  const H5Handle group = drawingObjectGroupsCreateGroup(parent, kLines);
  std::vector<double> locations(lines.size() * longest * 3, 0.0);
  std::vector<int> widths, styles, colors, counts, arrows, arrowWidths, arrowLengths;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const DrawingObject& l = *lines[k];
    for (std::size_t v = 0; v < l.vertices.size(); ++v) {
      double* row = &locations[(k * longest + v) * 3];
      row[0] = l.vertices[v].at.x, row[1] = l.vertices[v].at.y, row[2] = l.vertices[v].at.z;
    }
    widths.push_back(l.line.width);
    styles.push_back(l.line.style);
    colors.push_back(static_cast<int>(l.line.GetColorRef()));
    counts.push_back(static_cast<int>(l.vertices.size()));
    arrows.push_back(exchangedArrow(l.arrowType));
    arrowWidths.push_back(l.arrowWidth);
    arrowLengths.push_back(l.arrowLength);
  }
  zqWriteArray3D(group.get(), "Locations", locations.data(), static_cast<int>(lines.size()), static_cast<int>(longest), 3);
  drawingObjectGroupsWriteInts(group.get(), "Thickness", widths, compression);
  drawingObjectGroupsWriteInts(group.get(), "Line Style", styles, compression);
  drawingObjectGroupsWriteInts(group.get(), "Line Color", colors, compression);
  drawingObjectGroupsWriteInts(group.get(), "Verts", counts, compression);
  drawingObjectGroupsWriteInts(group.get(), "Arrow", arrows, compression);
  drawingObjectGroupsWriteInts(group.get(), "Arrow Width", arrowWidths, compression);
  drawingObjectGroupsWriteInts(group.get(), "Arrow Length", arrowLengths, compression);
}

void writeTexts(hid_t parent, int compression) {
  const DrawingList& texts = mwDrawingList(DrawingListKind::Texts);
  if (texts.empty()) return;
  const H5Handle group = drawingObjectGroupsCreateGroup(parent, kTexts);
  std::vector<std::string> names, fonts;
  std::vector<double> locations;
  std::vector<int> colors, fillColors, fillStyles;
  for (const auto& t : texts) {
    names.push_back(t->text);
    fonts.push_back(drFontToText(t->font));
    locations.insert(locations.end(), {t->anchor.x, t->anchor.y, t->anchor.z});
    colors.push_back(static_cast<int>(t->line.GetColorRef()));
    fillColors.push_back(colorRef(t->textFillColor));
    fillStyles.push_back(t->fillStyle);
  }
  zqWriteStringListChecked(group.get(), "Names", names);
  zqWriteStringListChecked(group.get(), "Font String", fonts);
  // One anchor per text is still stored with three dimensions, count x 1 x 3, so that the same
  // Locations check serves all the kinds.
  zqWriteArray3D(group.get(), "Locations", locations.data(), static_cast<int>(texts.size()), 1, 3);
  drawingObjectGroupsWriteInts(group.get(), "Line Color", colors, compression);
  drawingObjectGroupsWriteInts(group.get(), "Fill Color", fillColors, compression);
  drawingObjectGroupsWriteInts(group.get(), "Fill Style", fillStyles, compression);
}

// Reading: each column must hold exactly one entry per object.
class GroupColumns {
 public:
  explicit GroupColumns(hid_t group) : group_(group) {}

  // The size comes from the file, so it is bounded here before a caller sizes a vector by it.
  std::size_t Count(const char* column) const {
    int size = 0;
    if (!daiHasItem(group_, column)) throw BadGroup{"has no \"" + std::string(column) + "\""};
    zqGetDatasetSize(group_, column, &size);
    if (size < 0 || static_cast<hsize_t>(size) > kMostObjects) throw BadGroup{"holds too many objects"};
    return static_cast<std::size_t>(size);
  }
  // Check runs before the vector is allocated and filled, so the read asks for exactly the stored
  // number of entries. An empty column passes without a read call.
  std::vector<int> Ints(const char* column, std::size_t count) const {
    Check(column, count);
    std::vector<int> values(count);
    if (count) zqReadIntArray(group_, column, static_cast<int>(count), values.data());
    return values;
  }
  std::vector<double> Doubles(const char* column, std::size_t count) const {
    Check(column, count);
    std::vector<double> values(count);
    if (count) zqReadDoubleArray(group_, column, static_cast<int>(count), values.data());
    return values;
  }
  // The length of a string list is compared after the read, from what came back, instead of
  // through Check.
  std::vector<std::string> Strings(const char* column, std::size_t count) const {
    std::vector<std::string> values;
    zqReadStringList(group_, column, &values);
    if (values.size() != count) throw BadGroup{"has a \"" + std::string(column) + "\" of another length"};
    return values;
  }
  // "Locations" as count x points x 3; points may be at most the given bound.
  std::vector<double> Locations(std::size_t count, std::size_t points, bool exactPoints) const {
    int rank = 0;
    std::vector<hsize_t> dims;
    // The order of these tests matters: dims is indexed only once the call has succeeded and the
    // rank is 3. Rows wider than points pass only when exactPoints is false, as for lines. The
    // limit on values allows, for example, 1000000 lines of 10 points, which is exactly 30000000
    // values.
    if (!daiHasItem(group_, "Locations") || xfiGetDatasetDims(group_, "Locations", &rank, &dims, nullptr) < 0 ||
        rank != 3 || dims[0] != count || dims[2] != 3 || (exactPoints ? dims[1] != points : dims[1] < points) ||
        dims[0] * dims[1] * 3 > kMostValues)
      throw BadGroup{"has \"Locations\" that do not fit its objects"};
    std::vector<double> values;
    std::array<int, 3> read{};
    if (count) zqReadArray3D(group_, "Locations", &values, &read);
    // Taken from the stored row width and not from points, so that indexing stays right when rows
    // are wider than needed: a stored width of 5 gives 15 values per object.
    stride_ = static_cast<std::size_t>(dims[1]) * 3;
    return values;
  }
  // Zero until Locations has run on this object, so the readers call Locations before they compute
  // any index.
  std::size_t Stride() const { return stride_; }

 private:
  void Check(const char* column, std::size_t count) const {
    if (Count(column) != count) throw BadGroup{"has a \"" + std::string(column) + "\" of another length"};
  }
  hid_t group_;
  mutable std::size_t stride_ = 0;
};

// What a read builds aside before it replaces the project's objects.
struct ReadObjects {
  std::vector<DrawingObject> shapes, lines, texts;  // each in the order stored
};

// The index counts single values, not points, and the two values after it must exist too.
Point3d pointAt(const std::vector<double>& values, std::size_t at) { return {values[at], values[at + 1], values[at + 2]}; }

void readShapes(hid_t group, ReadObjects& read) {
  const GroupColumns c(group);
  // This column sets the number of shapes; each column read after it must have the same length.
  const std::size_t n = c.Count("Type");
  const std::vector<int> types = c.Ints("Type", n), widths = c.Ints("Thickness", n), styles = c.Ints("Line Style", n),
                         colors = c.Ints("Line Color", n), fills = c.Ints("Fill Color", n),
                         patterns = c.Ints("Fill Pattern", n);
  const std::vector<double> thetas = c.Doubles("Theta", n), alphas = c.Doubles("Alpha", n);
  const std::vector<double> locations = c.Locations(n, 4, true);
  for (std::size_t i = 0; i < n; ++i) {
    // Throwing halfway through the loop loses nothing of the project, since the shapes made so far
    // exist only in read.
    if (types[i] != kDrawingRectangle && types[i] != kDrawingOval) throw BadGroup{"has a shape of unknown type"};
    DrawingObject s(types[i]);
    for (int k = 0; k < 4; ++k) s.corners[k] = pointAt(locations, i * c.Stride() + k * 3);
    s.line.SetAll(1, static_cast<uint32_t>(colors[i]), widths[i], styles[i]);
    s.fillColor = fromColorRef(fills[i]);
    s.fillPattern = patterns[i];
    s.theta = thetas[i], s.alpha = alphas[i];
    read.shapes.push_back(std::move(s));
  }
}

void readLines(hid_t group, ReadObjects& read) {
  const GroupColumns c(group);
  const std::size_t n = c.Count("Thickness");
  const std::vector<int> widths = c.Ints("Thickness", n), styles = c.Ints("Line Style", n),
                         colors = c.Ints("Line Color", n), counts = c.Ints("Verts", n), arrows = c.Ints("Arrow", n),
                         arrowWidths = c.Ints("Arrow Width", n), arrowLengths = c.Ints("Arrow Length", n);
  // The largest count becomes the least row width that Locations accepts, so no vertex index in
  // the loop below can run past its row. A negative count must be refused before the cast, which
  // would turn it into a huge unsigned number.
  std::size_t longest = 0;
  for (int count : counts) {
    if (count < 0) throw BadGroup{"has a negative \"Verts\""};
    longest = std::max(longest, static_cast<std::size_t>(count));
  }
  const std::vector<double> locations = c.Locations(n, longest, false);
  for (std::size_t i = 0; i < n; ++i) {
    DrawingObject l(kDrawingLine);
    // Each vertex goes to the head of the list: the stored order comes back reversed.
    for (int v = counts[i] - 1; v >= 0; --v)
      l.vertices.push_back({pointAt(locations, i * c.Stride() + static_cast<std::size_t>(v) * 3), 0});
    l.line.SetAll(1, static_cast<uint32_t>(colors[i]), widths[i], styles[i]);
    l.arrowType = arrows[i], l.arrowWidth = arrowWidths[i], l.arrowLength = arrowLengths[i];
    read.lines.push_back(std::move(l));
  }
}

void readTexts(hid_t group, ReadObjects& read) {
  const GroupColumns c(group);
  const std::size_t n = c.Count("Line Color");
  const std::vector<std::string> names = c.Strings("Names", n);
  // The font column may be absent: each text then gets the font text "2", which gives stock font
  // 2.
  const std::vector<std::string> fonts =
      daiHasItem(group, "Font String") ? c.Strings("Font String", n) : std::vector<std::string>(n, "2");
  const std::vector<double> locations = c.Locations(n, 1, true);
  const std::vector<int> styles = c.Ints("Fill Style", n), colors = c.Ints("Line Color", n),
                         fills = c.Ints("Fill Color", n);
  for (std::size_t i = 0; i < n; ++i) {
    DrawingObject t(kDrawingText);
    t.text = names[i];
    t.font = daiFontFromText(fonts[i]);
    t.anchor = pointAt(locations, i * c.Stride());
    // The writer stores only the colour of a text's line, so width 1 and style 0 are filled in
    // here.
    t.line.SetAll(1, static_cast<uint32_t>(colors[i]), 1, 0);
    t.textFillColor = fromColorRef(fills[i]);
    t.fillStyle = styles[i];
    read.texts.push_back(std::move(t));
  }
}

// An absent group is no error and leaves that kind's list in read empty.
void readGroup(hid_t parent, const char* name, void (*reader)(hid_t, ReadObjects&), ReadObjects& read) {
  if (!daiHasItem(parent, name)) return;
  hid_t group = -1;
  if (xfOpenGroup(parent, name, &group) < 0) throw BadGroup{"cannot be opened"};
  // Closes the group on the way out, also when the reader throws.
  const H5Handle owner(group, H5Gclose);
  try {
    reader(group, read);
  } catch (BadGroup& bad) {
    // The exception is caught by reference, so the longer reason travels on with the rethrow. The
    // user then sees, for example: The group "Lines" of the drawing objects has a negative
    // "Verts".
    bad.reason = "The group \"" + std::string(name) + "\" of the drawing objects " + bad.reason;
    throw;
  }
}

// The objects are added from the last stored, each at the head of its list, so that every list
// comes back in the order it was saved in: the stacking set by Move to Front and Back survives a
// save and a reopen.
void addAll(std::vector<DrawingObject>& objects) {
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    DrawingObject& object = *it;
    DrawingObject& added = mwAddDrawingObject(object.kind);
    // The whole object is overwritten by the move below, so the id that the new list entry
    // received is kept aside and put back. Selection is cleared for the same reason.
    const int id = added.id;
    added = std::move(object);
    added.id = id;
    added.selected = 0;
  }
}

}  // namespace

// A text that does not parse, a negative number, and a number beyond the stock fonts for which no
// font is found all give the fallback, so the caller needs no check of its own.
int daiFontFromText(const std::string& text) {
  FontHandle font = kStockFallback;
  if (!stParseFontValue(text, &font)) return kStockFallback;
  // A bare number names a stock font only within their range; a record read is a font of its own.
  return font >= 0 && (font < kStockFontCount || drGetFont(font)) ? font : kStockFallback;
}

bool daiWriteHdf5DrawingObjects(hid_t group, int compression) {
  writeShapes(group, compression);
  writeLines(group, compression);
  writeTexts(group, compression);
  return true;
}

bool daiReadHdf5DrawingObjects(hid_t group) {
  ReadObjects read;
  try {
    readGroup(group, kShapes, readShapes, read);
    readGroup(group, kLines, readLines, read);
    readGroup(group, kTexts, readTexts, read);
  } catch (const BadGroup& bad) {
    utMessage(MSG_ERROR, bad.reason + "; the drawing objects were not read.");
    return false;
  }
  // The project's lists are first touched here, when nothing can raise BadGroup any more. If none
  // of the three groups was stored, the project ends up without drawing objects.
  mwFreeAllDrawingObjects();
  addAll(read.shapes);
  addAll(read.lines);
  addAll(read.texts);
  return true;
}
