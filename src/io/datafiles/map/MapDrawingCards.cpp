// The drawing-object and grid-frame cards of a map file. Objects read are added to those already in
// the lists; the grid frame is one, a GRIDFRAME card overwrites its values.
#include <memory>

#include "base/io/TokenReader.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "edit/drawing/DrawingObjects.h"
#include "geom/grid/GridFrameItem.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapReadState.h"
#include "wingui/draw/Colors.h"

namespace {

drColor standardColor(int number) {
  drColor color;
  drGetStandardColor(number, &color);
  return color;
}

// Three integers taken as bytes; false, the colour untouched, when one is missing.
bool readColor(std::string& line, drColor& color) {
  int red = 0, green = 0, blue = 0;
  if (!ioReadInt(line, red) || !ioReadInt(line, green) || !ioReadInt(line, blue)) return false;
  color.red = static_cast<unsigned char>(red);
  color.green = static_cast<unsigned char>(green);
  color.blue = static_cast<unsigned char>(blue);
  return true;
}

// Each coordinate read in turn: from the first missing number on the fields keep their values.
void readPoint(std::string& line, Point3d& at) {
  ioReadDouble(line, at.x) && ioReadDouble(line, at.y) && ioReadDouble(line, at.z);
}

DrawingObject* newShape(int kind) {
  DrawingObject& shape = mwAddDrawingObject(kind);
  shape.selected = 0;
  shape.line.SetColor(standardColor(1));
  shape.line.width = 1;
  shape.line.style = 0;
  shape.fillColor = standardColor(1);
  shape.fillPattern = kNoFillPattern;
  shape.theta = 0.0;
  shape.alpha = 90.0;
  shape.corners[0] = {0, 5, 0}, shape.corners[1] = {0, 0, 0}, shape.corners[2] = {5, 0, 0}, shape.corners[3] = {5, 5, 0};
  return &shape;
}

DrawingObject* newLine() {
  DrawingObject& line = mwAddDrawingObject(kDrawingLine);
  line.selected = 0;
  line.vertices.clear();
  line.line.SetColor(standardColor(1));
  line.line.width = 1;
  line.line.style = 0;
  line.arrowType = kArrowNone;
  return &line;
}

DrawingObject* newText() {
  DrawingObject& text = mwAddDrawingObject(kDrawingText);
  text.selected = 0;
  text.anchor = {};
  text.font = 2;
  text.fillStyle = 0;
  text.textFillColor = standardColor(17);
  text.line.SetColor(standardColor(1));
  return &text;
}

// Thirteen numbers and a face name make a font of its own; anything less the built-in font 1.
void readFont(std::string& line, DrawingObject& text) {
  int numbers[13] = {};
  for (int& number : numbers)
    if (!ioReadInt(line, number)) {
      text.font = 1;
      return;
    }
  drFont font;
  font.height = numbers[0], font.width = numbers[1], font.escapement = numbers[2], font.orientation = numbers[3];
  font.weight = numbers[4];
  unsigned char* bytes[8] = {&font.italic,       &font.underline,     &font.strikeOut, &font.charSet,
                             &font.outPrecision, &font.clipPrecision, &font.quality,   &font.pitchAndFamily};
  for (int i = 0; i < 8; ++i) *bytes[i] = static_cast<unsigned char>(numbers[5 + i]);
  ioReadToken(line, font.faceName);
  text.font = drNewFont(font);
}

// A card short of its seven numbers leaves the project's frame as it was.
void readGridFrame(std::string& line) {
  double values[7] = {};
  for (double& value : values)
    if (!ioReadDouble(line, value)) return;
  auto* item = dynamic_cast<ETreeItemGridFrame*>(ptGetGridFrameItem());
  if (!item) {
    auto made = std::make_unique<ETreeItemGridFrame>();
    item = made.get();
    if (!ptInsertItem(ptGetOrCreateRootItem(ptGetRootIndex(MK_MAP)), std::move(made), true, nullptr)) return;
  }
  gridframerec* frame = item->Frame();
  frame->line.SetOn(1);
  frame->line.SetColor(standardColor(10));
  frame->line.width = 1;
  frame->line.style = 0;
  frame->origin = {values[0], values[1], values[2]};
  frame->dimensions = {values[3], values[4], values[5]};
  frame->angle = values[6];
  frame->selected = 0;
  gdGridFrameDisp = frame->line;
  gdGridFrameDisp.SetDirty(1);
}

// THICK, STYLE and LINECOL go to the open rectangle or oval, else to the open line.
DrawingObject* openObject(const MapReadState& state) {
  if (state.shapeOpen) return state.curShape;
  return state.lineOpen ? state.curLine : nullptr;
}

}  // namespace

bool feiReadDrawingCard(MapReadState& state, int card, std::string& line) {
  DrawingObject* shape = state.curShape;
  DrawingObject* polyline = state.curLine;
  DrawingObject* text = state.curText;
  drColor color;
  int value = 0;
  switch (card) {
    case MC_RECT:
    case MC_OVAL:
      state.curShape = newShape(card == MC_RECT ? kDrawingRectangle : kDrawingOval);
      state.shapeOpen = true;
      return true;
    case MC_C1:
    case MC_C2:
    case MC_C3:
    case MC_C4:
      if (shape) readPoint(line, shape->corners[card - MC_C1]);
      return true;
    case MC_THICK:
    case MC_STYLE:
      if (DrawingObject* open = openObject(state); open && ioReadInt(line, value))
        (card == MC_THICK ? open->line.width : open->line.style) = value;
      return true;
    case MC_LINECOL:
      if (DrawingObject* open = openObject(state); open && readColor(line, color)) open->line.SetColor(color);
      return true;
    case MC_FILLCOL:
      if (shape && readColor(line, color)) shape->fillColor = color;
      return true;
    case MC_FILLPAT:
      if (shape) ioReadInt(line, shape->fillPattern);
      return true;
    case MC_THETA:
    case MC_ALPHA:
      if (shape) ioReadDouble(line, card == MC_THETA ? shape->theta : shape->alpha);
      return true;
    case MC_LINE:
      state.curLine = newLine();
      state.lineOpen = true;
      return true;
    case MC_PT:
      // Each point goes to the front: the line holds its points in the reverse of the file's order.
      if (polyline) {
        DrawingVertex vertex;
        readPoint(line, vertex.at);
        polyline->vertices.insert(polyline->vertices.begin(), vertex);
      }
      return true;
    case MC_VERTS: return true;  // the count is the number of PT cards read
    case MC_ARRHED:
      if (polyline) ioReadInt(line, polyline->arrowType);
      return true;
    case MC_HEDWID:
      if (polyline) ioReadInt(line, polyline->arrowWidth);
      return true;
    case MC_HEDLEN:
      if (polyline) ioReadInt(line, polyline->arrowLength);
      return true;
    case MC_TEXT: state.curText = newText(); return true;
    case MC_STRING:
      if (text) ioReadToken(line, text->text);
      return true;
    case MC_LOCAL:
      if (text) readPoint(line, text->anchor);
      return true;
    case MC_COLOR:
      if (text && readColor(line, color)) text->line.SetColor(color);
      return true;
    case MC_FILL:
      if (text && readColor(line, color)) {
        text->textFillColor = color;
        text->fillStyle = 3;
      }
      return true;
    case MC_PCFONT:
      if (text) readFont(line, *text);
      return true;
    case MC_GRIDFRAME: readGridFrame(line); return true;
    default: return false;
  }
}
