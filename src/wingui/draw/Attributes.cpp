#include "wingui/draw/Attributes.h"

#include <GL/gl.h>

#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Lighting.h"
#include "wingui/draw/PensAndPatterns.h"
#include "wingui/draw/Primitive.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// The context and the drawing state belong to the UI thread: a setter called on another thread runs
// there, blocking its caller, and hands back what it gave there (the value-initialised result when
// the frame is gone).
template <typename Setter>
auto onGuiThread(Setter setter) -> decltype(setter()) {
  decltype(setter()) result{};
  ouCallInGuiThread([&] {
    result = setter();
    return 0;
  });
  return result;
}

void reselectPenAndBrush() {
  const drDrawState& s = drState();
  drSelectPenAndBrush(s.lineStyle, s.fillPatterns ? s.fillPattern : 0, s.current);
}

}  // namespace

uint32_t drSetColor(const drColor& color) {
  if (!ouIsGuiThread()) return onGuiThread([color] { return drSetColor(color); });
  drDrawState& s = drState();
  if (!s.current) return s.color;
  const uint32_t packed = drColorToRGB(color);
  // A new colour ends the open batch before it is given: given after a batch's last vertex, a display
  // list leaves it dangling, and the driver drew the next batch in a stray colour.
  if (packed != s.color) {
    s.color = packed;
    reselectPenAndBrush();
  }
  if (drCurrentGLRecord()) glColor4ub(color.red, color.green, color.blue, s.alpha);
  return packed;
}

uint32_t drSetColorIndex(int number) {
  drColor color;
  drSetColorFromRGB(&color, drGetStandardColorPacked(number));
  return drSetColor(color);
}

uint32_t drSetRampColor(double t) {
  drColor color;
  return drSetRampColorGet(t, &color);
}

uint32_t drSetRampColorGet(double t, drColor* color) {
  if (!ouIsGuiThread()) return onGuiThread([t, color] { return drSetRampColorGet(t, color); });
  *color = {};
  if (!drState().current) return 0;
  drRampColor(t, color);
  return drSetColor(*color);
}

uint32_t drGetStandardColorRGB(uint32_t* packed, int number) {
  drColor color;
  *packed = drGetStandardColor(number, &color) == 0 ? drColorToRGB(color) : 0;
  return *packed;
}

uint32_t drGetStandardColorPacked(int number) {
  uint32_t packed;
  return drGetStandardColorRGB(&packed, number);
}

int drSetDrawMode(int mode) {
  drDrawState& s = drState();
  const int previous = s.drawMode;
  // The caller gets the mode in force when it asked, whatever the UI thread answers.
  if (!ouIsGuiThread()) {
    ouCallInGuiThread([mode] { return drSetDrawMode(mode); });
    return previous;
  }
  if (!s.current) return previous;
  if (drCurrentGLRecord()) {
    drClosePrimitive();
    if (!drHasLogicOps()) mode = 0;
    switch (mode) {
      case 1: glEnable(GL_COLOR_LOGIC_OP); glLogicOp(GL_XOR); break;
      case 2: glEnable(GL_COLOR_LOGIC_OP); glLogicOp(GL_OR); break;
      case 3: glEnable(GL_COLOR_LOGIC_OP); glLogicOp(GL_AND_REVERSE); break;
      default: glDisable(GL_COLOR_LOGIC_OP); glLogicOp(GL_COPY); break;
    }
    // An exclusive-or figure is a flat mark: lit, a line without a normal came out black and XOR'd
    // nothing but the alpha, which the picture's colours must not carry either.
    const bool exclusiveOr = mode == 1;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, exclusiveOr ? GL_FALSE : GL_TRUE);
    if (exclusiveOr)
      glDisable(GL_LIGHTING);
    else if (drGetLightingState().lighting)
      glEnable(GL_LIGHTING);
  }
  s.drawMode = (mode >= 1 && mode <= 3) ? mode : 0;
  return previous;
}

bool drHasLogicOps() {
  const drDrawingRecord* record = drCurrentGLRecord();
  return record && !(record->flags & kRecordNoLogicOps);
}

void drSetLineAttributes(int pattern, int width) {
  if (!ouIsGuiThread()) return ouRunInGuiThread([pattern, width] { drSetLineAttributes(pattern, width); });
  drDrawState& s = drState();
  if (!s.current) return;
  const int style = (pattern == 1 || pattern == 3) ? 2 : (pattern == 2 ? 3 : 0);
  if (width < 1) width = 0;
  if (drCurrentGLRecord()) {
    drClosePrimitive();
    glLineWidth(static_cast<GLfloat>(width * s.fontScale));
  }
  if (style == s.lineStyle && width == s.lineWidth) return;
  s.lineStyle = style;
  s.lineWidth = width;
  reselectPenAndBrush();
}

int drSetFillMode(int on) {
  if (!ouIsGuiThread()) return onGuiThread([on] { return drSetFillMode(on); });
  drDrawState& s = drState();
  if (s.fillPatterns == (on != 0)) return 0;
  s.fillPatterns = on != 0;
  if (s.current) reselectPenAndBrush();
  return 1;
}

void drSetFillPattern(int pattern) {
  if (!ouIsGuiThread()) return ouRunInGuiThread([pattern] { drSetFillPattern(pattern); });
  drDrawState& s = drState();
  if (!s.current || pattern == s.fillPattern) return;
  s.fillPattern = pattern;
  reselectPenAndBrush();
}

void drApplyPenState() {
  const drDrawState& s = drState();
  if (!drCurrentGLRecord()) return;
  drClosePrimitive();
  glLineWidth(static_cast<GLfloat>(s.lineWidth * s.fontScale));
  reselectPenAndBrush();
}

int drSetPointSize(double size) {
  if (!ouIsGuiThread()) return onGuiThread([size] { return drSetPointSize(size); });
  drDrawState& s = drState();
  s.pointSize = size * s.fontScale;
  if (drCurrentGLRecord()) {
    drClosePrimitive();
    glPointSize(static_cast<GLfloat>(2.0 * s.pointSize));
  }
  return 0;
}

int drSetTransparency(int on, double transparency) {
  if (!ouIsGuiThread()) return onGuiThread([on, transparency] { return drSetTransparency(on, transparency); });
  drDrawState& s = drState();
  if (drCurrentGLRecord()) drClosePrimitive();
  if (!on) {
    if (drCurrentGLRecord()) glDisable(GL_BLEND);
    s.blending = false;
    return 0;
  }
  if (drCurrentGLRecord()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA);
  }
  s.blending = true;
  s.alpha = static_cast<unsigned char>(static_cast<int>(transparency * 255.0));
  return s.alpha;
}

float drIncrementPolygonOffset(int up) {
  if (!ouIsGuiThread()) return onGuiThread([up] { return drIncrementPolygonOffset(up); });
  drDrawState& s = drState();
  if (drCurrentGLRecord()) drClosePrimitive();
  s.polygonOffset += up ? 1.0f : -1.0f;
  if (s.polygonOffset + 1.01f < 2.0f) s.polygonOffset = 2.0f;
  if (s.listDefersOffset) return s.polygonOffset;
  if (drCurrentGLRecord()) drApplyPolygonOffset(s.polygonOffset);
  return 0.0f;
}

void drSetPolygonOffsetUnits(int flag) {
  if (!ouIsGuiThread()) return ouRunInGuiThread([flag] { drSetPolygonOffsetUnits(flag); });
  if (drCurrentGLRecord()) drApplyPolygonOffset(flag == 1 ? 1.0f : 2.0f);
}

drColor drLayerBackgroundColor() {
  drColor color = drState().background;
  color.alpha = 0;
  return color;
}

void drGetBackgroundColor(drColor* color) {
  if (!ouIsGuiThread()) return ouRunInGuiThread([color] { drGetBackgroundColor(color); });
  if (drState().current) *color = drLayerBackgroundColor();
}
