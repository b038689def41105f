#pragma once
// The drawing objects: annotations drawn over the model (lines with optional arrowheads,
// rectangles, ovals and texts). They belong to no module and are saved with the project. Three
// lists hold them, lines, rectangles and ovals, texts; a new object goes to the head of its list and
// a list is drawn in its order, so its last object lies on top. The attribute defaults of each list
// give new objects their look.
#include <memory>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "core/drawing/DispAtt.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/Fonts.h"

struct XYZFInfo;

enum DrawingKind : int { kDrawingLine = 0, kDrawingRectangle = 1, kDrawingOval = 2, kDrawingText = 3 };
// Arrowhead ends of a line.
enum : int { kArrowNone = 0, kArrowAtEnd = 1, kArrowAtStart = 2, kArrowBothEnds = 4 };
constexpr int kNoFillPattern = 999;

// A new id for a drawing object or a line vertex, unique in the process.
int mwNewDrawingId();

struct DrawingVertex {
  Point3d at;
  unsigned char selected = 0;
  int id = mwNewDrawingId();  // the selection knows the vertex by it
};

struct DrawingObject {
  explicit DrawingObject(int kind);

  int id = 0;  // unique in the process: the selection knows the object by it
  unsigned char selected = 0;
  int kind = kDrawingLine;
  EDispAttLine line;  // outline, or a text's colour
  int arrowType = kArrowNone, arrowWidth = 4, arrowLength = 12;
  std::vector<DrawingVertex> vertices;  // lines
  int fillPattern = kNoFillPattern;     // rectangles and ovals
  drColor fillColor;
  Point3d corners[4];  // rectangles and ovals, in drawing order
  double theta = 0.0, alpha = 0.0;  // the view's oblique angles at creation
  Point3d anchor;                   // texts
  std::string text;
  FontHandle font = 2;
  int fillStyle = 0;  // texts: 2 behind in the background colour, 3 in textFillColor
  drColor textFillColor;
};

using DrawingList = std::vector<std::unique_ptr<DrawingObject>>;
enum class DrawingListKind { Lines, Shapes, Texts };
DrawingList& mwDrawingList(DrawingListKind which);
// The list an object of the kind belongs to.
DrawingListKind mwListOfKind(int kind);

// The defaults of one list as a record: new objects copy them.
DrawingObject& mwDrawingDefaults(DrawingListKind which);
// Mode 2 (and 0) sets the defaults: solid lines of width 1 in standard colour 1, arrows 12 long and 4
// wide without a head, no fill, texts in font 2 filled behind in standard colour 17 (style 3); mode 0
// then reads them from the settings section "Map Draw Tools", mode 1 only reads them.
void mwInitDrawingDefaults(int mode);
// Reads or writes the defaults in the settings section "Map Draw Tools".
void mwExchangeDrawingDefaults(bool write);

// A new object of the kind with its list's defaults, at the head of its list; returned for filling.
DrawingObject& mwAddDrawingObject(int kind);

// Whether one object of the kind is selected; more is set when two or more are.
bool mwAnyVertexSelected(bool* more);
bool mwAnyLineSelected(bool* more);
bool mwAnyRectOvalSelected(bool* more);
bool mwAnyTextSelected(bool* more);
// Selects every unselected line, rectangle, oval and text.
void mwSelectAllDrawingObjects();
bool mwIsDrawingObjectSelected(const DrawingObject& object);
// The coordinate bar's words for the selected lines, rectangles, ovals and texts: the kind of a
// single one, else their count; all four fields off. False when none is selected.
bool mwDrawingSelectionInfo(XYZFInfo& info);
// Selects or unselects one object; the selection module keeps the mark (Unselect All clears it).
void mwSetDrawingObjectSelected(DrawingObject& object, bool on);

// The reorder commands act on the first selected object of the lines, else of the rectangles and
// ovals, else of the texts: last of its list, head of its list, swapped with its successor or with
// its predecessor. An object already at that end stays.
void mwMoveToFront();
void mwMoveToBack();
void mwShuffleUp();
void mwShuffleDown();

// Takes the selected vertices out of their lines; a line left with fewer than two goes too, since
// it could be neither seen nor picked.
void mwDeleteSelectedVertices();
void mwDeleteSelectedLines();
void mwDeleteSelectedRectOvals();
void mwDeleteSelectedTexts();
// Empties the three lists.
void mwFreeAllDrawingObjects();
// Lets the data extents count the drawing objects (annotations): the lines' vertices, the corners of
// the rectangles and ovals and the texts' anchors.
void mwRegisterDrawingExtents();
