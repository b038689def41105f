/*
 * Writes the project's map data as a version 5 map file plus an attribute file beside it.
 * feWriteMapFile passes writeContents to the file-replacing helper; that puts out the coverages,
 * drawing objects and grid frame as keyword lines and ends with the card naming the attribute
 * file, which is written afterwards. The feature geometry goes through feWriteCoverageCards, which
 * also serves as a block writer of its own in header mode, with layers and materials but no arc
 * groups. Features refer to each other by id, so the ids in memory must be unique within their
 * kind.
 */
#include "io/datafiles/map/MapFileWriter.h"

#include <cstdarg>
#include <system_error>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/io/ReplacedFile.h"
#include "base/text/FormatReal.h"
#include "base/text/GuidText.h"
#include "base/text/PathParts.h"
#include "edit/drawing/DrawingObjects.h"
#include "geom/grid/GridFrame.h"
#include "geom/grid/GridFrameItem.h"
#include "data/tree/TreeLookups.h"
#include "map/conmod/ConceptModelFile.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/FeatureSorts.h"
#include "wingui/draw/Fonts.h"

namespace {

// All real numbers of the file pass through here, so a change of format touches coordinates,
// elevations, angles and the VERSION value alike.
std::string real(double value) { return ouFormatReal(value, -1, 15, 0); }

// Write errors are gathered on the stream: the caller looks at ferror once at the end.
void put(std::FILE* file, const std::string& text) {
  // The text is not used as a printf format, so a percent sign in a coverage name is written as it
  // stands.
  std::fputs(text.c_str(), file);
  std::fputc('\n', file);
}

std::string point(const char* keyword, const Point3d& at) {
  return std::string(keyword) + real(at.x) + " " + real(at.y) + " " + real(at.z);
}

// The keyword brings its own trailing blanks: "BELAYERS " with 1 and 3 gives "BELAYERS 1 3". An
// empty keyword makes the line start with the first number.
std::string ints(const char* keyword, std::initializer_list<int> values) {
  std::string text = keyword;
  bool first = true;
  for (int value : values) {
    if (!first) text += ' ';
    text += std::to_string(value);
    first = false;
  }
  return text;
}

std::string color(const char* keyword, const drColor& c) { return ints(keyword, {c.red, c.green, c.blue}); }

// Serves both the point and the node list of a coverage; an entry without an info record has no id
// to write and is skipped.
void writePoints(std::FILE* file, const fpointlist& list, const char* keyword, bool headerMode) {
  for (const fpointrec* p = list.head; p; p = p->next) {
    if (!p->info) continue;  // vertices share the node list
    put(file, keyword);
    put(file, "XY " + real(p->x) + " " + real(p->y) + " " + real(p->z));
    put(file, ints("ID ", {p->info->id}));
    if (headerMode) put(file, ints("BELAYERS ", {p->info->props.beginLayer, p->info->props.endLayer}));
    put(file, "END");
  }
}

void writeArcs(std::FILE* file, const coveragerec& coverage, bool headerMode) {
  char nodes[40];
  for (const farcrec* arc = coverage.arcs.head; arc; arc = arc->next) {
    put(file, "ARC");
    put(file, ints("ID ", {arc->id}));
    // An end without a node, or whose node has no info record, is written as id 0.
    const int start = arc->startNode && arc->startNode->info ? arc->startNode->info->id : 0;
    const int end = arc->endNode && arc->endNode->info ? arc->endNode->info->id : 0;
    // The width of 8 is a minimum. Two ids of 11 characters, the longest a 32-bit int gives, make
    // 6 + 11 + 1 + 11 = 29 characters and the terminator, which fits the 40.
    std::snprintf(nodes, sizeof nodes, "NODES %8d %8d", start, end);
    put(file, nodes);
    // The count stands before the coordinates in the file, so the list is walked twice. An arc
    // without vertices gets no ARCVERTICES line at all.
    int count = 0;
    for (const fvertexlink* v = arc->vertices; v; v = v->next) ++count;
    if (count > 0) {
      put(file, ints("ARCVERTICES ", {count}));
      for (const fvertexlink* v = arc->vertices; v; v = v->next)
        put(file, real(v->vertex->x) + " " + real(v->vertex->y) + " " + real(v->vertex->z));
    }
    if (headerMode) put(file, ints("BELAYERS ", {arc->props.beginLayer, arc->props.endLayer}));
    put(file, "END");
  }
}

void writeArcGroups(std::FILE* file, const coveragerec& coverage) {
  for (const farcgrouprec* group = coverage.arcGroups.head; group; group = group->next) {
    put(file, "ARCGROUP");
    int count = 0;
    for (const farcgrouplink* link = group->arcLinks; link; link = link->next) ++count;
    put(file, ints("ARCS ", {count}));
    for (const farcgrouplink* link = group->arcLinks; link; link = link->next) put(file, std::to_string(link->arc->id));
    put(file, ints("ID ", {group->id}));
    put(file, "END");
  }
}

// Writes the number of sides and then one arc id per line in the order of the list, which is the
// order round the loop. An empty loop still gives its keyword with 0.
void writeLoop(std::FILE* file, const char* keyword, const farcsiderec* sides) {
  int count = 0;
  for (const farcsiderec* side = sides; side; side = side->next) ++count;
  put(file, ints(keyword, {count}));
  for (const farcsiderec* side = sides; side; side = side->next) put(file, std::to_string(side->arc->id));
}

void writePolygons(std::FILE* file, const coveragerec& coverage, bool headerMode) {
  // A list holding a single polygon writes nothing; from two on, all of them are written, the
  // first included.
  if (coverage.polygons.count < 2) return;
  for (const fpolyrec* polygon = coverage.polygons.head; polygon; polygon = polygon->next) {
    put(file, "POLYGON");
    writeLoop(file, "ARCS ", polygon->outside);
    for (const finsidelooprec* hole = polygon->insideLoops; hole; hole = hole->next) writeLoop(file, "HARCS ", hole->sides);
    put(file, ints("ID ", {polygon->id}));
    // A material id of -1 stands for none and leaves the line out.
    if (headerMode && polygon->props.materialId != -1) put(file, ints("MATID ", {polygon->props.materialId}));
    put(file, "END");
  }
}

void writeCoverage(std::FILE* file, coveragerec* coverage) {
  put(file, "BEGCOV");
  if (coverage == feGetActiveCoverage()) put(file, "ACTCOV");
  if (!coverage->visible) put(file, "HIDDEN");
  put(file, "COVNAME \"" + coverage->name + "\"");
  put(file, "COVELEV " + real(coverage->defaultElevation));
  put(file, ints("FCOVID ", {coverage->number}));
  put(file, "FCOVGUID " + utGuidToText(coverage->guid));
  // Header mode is off because BEGCOV and the name are already out and ENDCOV follows here. A
  // coverage with neither points nor nodes consists of its header lines alone.
  if (coverage->points.head || coverage->nodes.head) feWriteCoverageCards(coverage, file, false);
  put(file, "ENDCOV");
}

void writeShape(std::FILE* file, const DrawingObject& shape) {
  // Any kind other than an oval is written as RECT, so the caller must pass only entries of the
  // shapes list.
  put(file, shape.kind == kDrawingOval ? "OVAL" : "RECT");
  const char* corners[4] = {"C1  ", "C2  ", "C3  ", "C4  "};
  for (int i = 0; i < 4; ++i) put(file, point(corners[i], shape.corners[i]));
  put(file, ints("THICK  ", {shape.line.width}));
  put(file, ints("STYLE  ", {shape.line.style}));
  put(file, color("LINECOL  ", shape.line.GetColor()));
  put(file, color("FILLCOL  ", shape.fillColor));
  put(file, ints("FILLPAT  ", {shape.fillPattern}));
  put(file, "THETA " + real(shape.theta));
  put(file, "ALPHA " + real(shape.alpha));
  put(file, "END");
}

// The reader turns a line's points round, so the arrow-head codes of the two ends are exchanged
// here: the head stays at the same end of the line.
int writtenArrow(int code) {
  // Codes other than these two pass through unchanged.
  if (code == kArrowAtEnd) return kArrowAtStart;
  if (code == kArrowAtStart) return kArrowAtEnd;
  return code;
}

void writeLine(std::FILE* file, const DrawingObject& line) {
  put(file, "LINE");
  for (const DrawingVertex& vertex : line.vertices) put(file, point("PT  ", vertex.at));
  put(file, ints("THICK  ", {line.line.width}));
  put(file, ints("STYLE  ", {line.line.style}));
  put(file, color("LINECOL  ", line.line.GetColor()));
  // The cast is needed because a braced list of int does not accept a size_t without one. The
  // count follows the points here, unlike ARCVERTICES, which precedes them.
  put(file, ints("VERTS  ", {static_cast<int>(line.vertices.size())}));
  put(file, ints("ARRHED  ", {writtenArrow(line.arrowType)}));
  put(file, ints("HEDWID  ", {line.arrowWidth}));
  put(file, ints("HEDLEN  ", {line.arrowLength}));
  put(file, "END");
}

// A handle without a font record is written as a single number, 2 for handle 2 and 1 for any
// other. Otherwise thirteen numbers and the quoted face name follow, in this fixed order.
std::string fontText(FontHandle handle) {
  const drFont* font = drGetFont(handle);
  if (!font) return handle == 2 ? "2" : "1";
  return ints("", {font->height, font->width, font->escapement, font->orientation, font->weight, font->italic,
                   font->underline, font->strikeOut, font->charSet, font->outPrecision, font->clipPrecision,
                   font->quality, font->pitchAndFamily}) +
         " \"" + font->faceName + "\"";
}

void writeText(std::FILE* file, const DrawingObject& text) {
  put(file, "TEXT");
  put(file, "STRING  \"" + text.text + "\"");
  put(file, point("LOCAL  ", text.anchor));
  put(file, "PCFONT " + fontText(text.font));
  // A text keeps its colour in the line attributes it shares with the other drawing objects;
  // textFillColor is written only for fill style 3.
  put(file, color("COLOR  ", text.line.GetColor()));
  if (text.fillStyle == 3) put(file, color("FILL  ", text.textFillColor));
  put(file, "END");
}

void writeGridFrame(std::FILE* file) {
  // The cast gives null both for a missing item and for one of another type, and then no GRIDFRAME
  // card is written.
  const auto* item = dynamic_cast<const ETreeItemGridFrame*>(ptGetGridFrameItem());
  if (!item || !item->Frame()) return;
  const gridframerec& frame = *item->Frame();
  put(file, "GRIDFRAME " + real(frame.origin.x) + " " + real(frame.origin.y) + " " + real(frame.origin.z) + " " +
                real(frame.dimensions.x) + " " + real(frame.dimensions.y) + " " + real(frame.dimensions.z) + " " +
                real(frame.angle));
}

void writeContents(std::FILE* file, const std::string& attributeName) {
  put(file, "MAP");
  // VERSION has to precede the coverages: on reading it, feReadMapFile switches to the version 5
  // reader, and cards before it would go through the older path.
  put(file, "VERSION " + real(5.0));
  for (coveragerec* coverage = feCoverageList.head; coverage; coverage = coverage->next) writeCoverage(file, coverage);
  for (const auto& shape : mwDrawingList(DrawingListKind::Shapes)) writeShape(file, *shape);
  for (const auto& line : mwDrawingList(DrawingListKind::Lines)) writeLine(file, *line);
  for (const auto& text : mwDrawingList(DrawingListKind::Texts)) writeText(file, *text);
  writeGridFrame(file);
  // The card comes last because the reader opens the attribute file as soon as it meets the card,
  // and the coverages must stand by then. Only the file name is written, since the reader adds the
  // map file's folder.
  put(file, "MAPATTFILE \"" + attributeName + "\"");
}

}  // namespace

// The extension is replaced, not added to: "dam.map" gives "dam.mapatt".
std::string feMapAttributeFilePath(const std::string& mapPath) {
  std::string path = mapPath;
  ioRemoveExtension(path);
  return path + ".mapatt";
}

void feWriteCoverageCards(coveragerec* coverage, std::FILE* file, bool headerMode) {
  if (headerMode) {
    put(file, "BEGCOV");
    put(file, "COVNAME \"" + coverage->name + "\"");
    put(file, "COVELEV " + real(coverage->defaultElevation));
  }
  // The sorts reorder the coverage's own lists, so writing changes the order in memory as well.
  feSortFeatureArcs(&coverage->arcs);
  feSortFeaturePolys(&coverage->polygons);
  // Features come before those that name them: nodes before the arcs that give their ids, arcs
  // before the groups and polygons that list them.
  writePoints(file, coverage->points, "POINT", headerMode);
  writePoints(file, coverage->nodes, "NODE", headerMode);
  writeArcs(file, *coverage, headerMode);
  if (!headerMode) writeArcGroups(file, *coverage);
  writePolygons(file, *coverage, headerMode);
  if (headerMode) put(file, "ENDCOV");
}

bool feWriteMapFile(const std::string& path) {
  // The same path supplies the name in the MAPATTFILE card and the file written below, which keeps
  // the two in step.
  const std::string attributePath = feMapAttributeFilePath(path);
  const ioReplaceResult result = ioWriteReplacingFile(path, [&attributePath](std::FILE* file) {
    writeContents(file, ouGetFileName(attributePath));
    return true;
  });
  if (result == ioReplaceResult::NotOpened) {
    utMessage(MSG_WARNING, "Could not open Feature Line file for writing.  Check permissions.");
    return false;
  }
  if (result == ioReplaceResult::NotWritten) {
    utMessage(MSG_WARNING, "Could not write the map file " + path + ".");
    return false;
  }
  // The attribute file is written only once the map file stands. Its failure gives a warning,
  // while the return value speaks for the map file alone.
  if (!fcWriteCoverageAttsFile(attributePath))
    utMessage(MSG_WARNING, "Could not write the coverage attribute file " + attributePath + ".");
  return true;
}
