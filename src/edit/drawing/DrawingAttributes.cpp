/*
 * Edits the line, shape and text attributes of drawing objects through dialogs installed from
 * outside. Each edit fills a choice from the last selected object, or from the defaults when none
 * is selected, and runs the dialog on it. On OK the choice goes into the defaults first and from
 * there to every selected object, so the defaults follow the latest edit even when objects were
 * selected. Two entry points decide which edit runs: one by the selection alone, the other by the
 * selection and then the current tool.
 */
#include "edit/drawing/DrawingAttributes.h"

#include <vector>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/drawing/DrawingObjects.h"
#include "edit/selection/DrawingObjectSelections.h"
#include "edit/selection/SelectedIds.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The dialog lists its arrow placements as none, start, end, both; a line's start is its first vertex.
constexpr int kDialogArrowNone = 0, kDialogArrowStart = 1, kDialogArrowEnd = 2, kDialogArrowBothEnds = 3;

// An arrow type outside the three placements is shown as none, so pressing OK then stores
// kArrowNone for it.
int dialogArrowKind(int arrowType) {
  switch (arrowType) {
    case kArrowAtStart: return kDialogArrowStart;
    case kArrowAtEnd: return kDialogArrowEnd;
    case kArrowBothEnds: return kDialogArrowBothEnds;
    default: return kDialogArrowNone;
  }
}

int storedArrowType(int arrowKind) {
  switch (arrowKind) {
    case kDialogArrowStart: return kArrowAtStart;
    case kDialogArrowEnd: return kArrowAtEnd;
    case kDialogArrowBothEnds: return kArrowBothEnds;
    default: return kArrowNone;
  }
}

// Built on first call and empty until mwSetDrawingAttributeDialogs fills it; an edit made before
// that acts like Cancel.
DrawingAttributeDialogs& dialogs() {
  static DrawingAttributeDialogs installed;
  return installed;
}

// Keeps the order of the drawing list, so back() is the last selected object in the list, not the
// one clicked last. The pointers are borrowed from the list and hold only while its objects live.
std::vector<DrawingObject*> selectedOf(DrawingListKind which) {
  std::vector<DrawingObject*> selected;
  for (const auto& object : mwDrawingList(which))
    if (mwIsDrawingObjectSelected(*object)) selected.push_back(object.get());
  return selected;
}

// The dialog runs on the GUI thread; without an installed dialog the answer is Cancel.
template <typename Choice>
bool runDialog(const std::function<bool(Choice&)>& dialog, Choice& choice) {
  // Calling an empty std::function would throw.
  if (!dialog) return false;
  // The dialog writes straight into the caller's choice by reference, so the choice must outlive
  // the call; the result travels as 1 or 0.
  return ouCallInGuiThread([&] { return dialog(choice) ? 1 : 0; }) == 1;
}

void redrawAndFlush() {
  drRequestRedraw(0);
  drFlush();
}

// Leaves the arrow fields out because shapes use this too; the line edit copies those itself.
void copyLineAttributes(DrawingObject& to, const DrawingObject& from) {
  to.line.width = from.line.width;
  to.line.style = from.line.style;
  to.line.SetColor(from.line.GetColor());
}

}  // namespace

// Replaces the whole set, so a dialog left empty in the new set is no longer available.
void mwSetDrawingAttributeDialogs(DrawingAttributeDialogs installed) { dialogs() = std::move(installed); }

// Returns true only after OK. Cancel leaves the defaults, the objects and the project flags
// untouched.
bool mwEditLineAttributes() {
  const std::vector<DrawingObject*> selected = selectedOf(DrawingListKind::Lines);
  DrawingObject& defaults = mwDrawingDefaults(DrawingListKind::Lines);
  const DrawingObject& source = selected.empty() ? defaults : *selected.back();
  LineAttributeChoice choice{source.line.width, source.line.style, source.line.GetColorRef(),
                             dialogArrowKind(source.arrowType),
                             source.arrowLength, source.arrowWidth};
  if (!runDialog(dialogs().line, choice)) return false;
  defaults.line.width = choice.width;
  defaults.line.style = choice.style;
  defaults.line.SetColorRef(choice.color);
  defaults.arrowType = storedArrowType(choice.arrowKind);
  defaults.arrowLength = choice.arrowLength;
  defaults.arrowWidth = choice.arrowWidth;
  // All selected lines get the full set of attributes, including those the user did not change.
  // With widths 1 and 3 selected, the dialog opens on the later line's width, and OK gives both
  // lines that one.
  for (DrawingObject* line : selected) {
    copyLineAttributes(*line, defaults);
    line->arrowType = defaults.arrowType;
    line->arrowLength = defaults.arrowLength;
    line->arrowWidth = defaults.arrowWidth;
  }
  setProjectModifiedFlags(PM_DATA, 1);
  redrawAndFlush();
  return true;
}

bool mwEditRectOvalAttributes() {
  const std::vector<DrawingObject*> selected = selectedOf(DrawingListKind::Shapes);
  DrawingObject& defaults = mwDrawingDefaults(DrawingListKind::Shapes);
  const DrawingObject& source = selected.empty() ? defaults : *selected.back();
  // kNoFillPattern is split into an unticked fill flag and pattern 0, so the dialog never receives
  // the marker as a pattern.
  RectOvalAttributeChoice choice{source.line.width, source.line.style,  source.line.GetColorRef(),
                                 source.fillPattern != kNoFillPattern, drColorToRGB(source.fillColor),
                                 source.fillPattern == kNoFillPattern ? 0 : source.fillPattern};
  if (!runDialog(dialogs().rectOval, choice)) return false;
  setProjectModifiedFlags(PM_DATA, 1);
  defaults.line.width = choice.width;
  defaults.line.style = choice.style;
  defaults.line.SetColorRef(choice.color);
  drSetColorFromRGB(&defaults.fillColor, choice.fillColor);
  // Joins the flag and the pattern again. An unticked fill stores kNoFillPattern whatever pattern
  // was chosen, while the fill colour is kept either way.
  defaults.fillPattern = choice.filled ? choice.pattern : kNoFillPattern;
  for (DrawingObject* shape : selected) {
    copyLineAttributes(*shape, defaults);
    shape->fillPattern = defaults.fillPattern;
    shape->fillColor = defaults.fillColor;
  }
  redrawAndFlush();
  return true;
}

// Works like the other two edits, but the string is treated apart: it goes to the selected texts
// and never into the defaults.
bool mwEditTextAttributes() {
  const std::vector<DrawingObject*> selected = selectedOf(DrawingListKind::Texts);
  DrawingObject& defaults = mwDrawingDefaults(DrawingListKind::Texts);
  const DrawingObject& source = selected.empty() ? defaults : *selected.back();
  // Several texts share one dialog: an empty string there keeps each its own.
  const std::string shown = selected.empty() ? "text" : selected.size() == 1 ? source.text : std::string();
  TextAttributeChoice choice{source.line.GetColorRef(), source.font, shown, source.fillStyle,
                             drColorToRGB(source.textFillColor)};
  if (!runDialog(dialogs().text, choice)) return false;
  setProjectModifiedFlags(PM_DATA, 1);
  defaults.line.SetColorRef(choice.color);
  defaults.font = choice.font;
  defaults.fillStyle = choice.fillStyle;
  drSetColorFromRGB(&defaults.textFillColor, choice.fillColor);
  for (DrawingObject* text : selected) {
    text->line.SetColor(defaults.line.GetColor());
    text->font = defaults.font;
    text->fillStyle = defaults.fillStyle;
    text->textFillColor = defaults.textFillColor;
    // A string typed while several texts are selected replaces the text of all of them. Clearing
    // the string of a single text leaves that text as it was.
    if (!choice.text.empty()) text->text = choice.text;
  }
  redrawAndFlush();
  return true;
}

bool mwEditTextAttributesRedrawn() {
  // The whole window is drawn again, which takes the old look of the texts off and shows the new.
  const bool ok = mwEditTextAttributes();
  // Requested after Cancel as well; after OK it follows the redraw the edit has already made.
  drRequestRedraw(0);
  return ok;
}

// Acts on the selection only: with nothing selected no dialog opens.
void mwDrawingAttributesCommand() {
  const bool texts = mwAnyTextSelected(nullptr), shapes = mwAnyRectOvalSelected(nullptr),
             lines = mwAnyLineSelected(nullptr);
  // The flags add up as 0 or 1, so a text and a line give 2 and are refused, while five lines
  // alone give 1 and pass.
  if (texts + shapes + lines > 1) {
    utMessage(MSG_WARNING,
              "You may only change attributes if one type of drawing object is selected.  You have selected more "
              "than one drawing object type.");
    return;
  }
  if (texts)
    mwEditTextAttributesRedrawn();
  else if (shapes)
    mwEditRectOvalAttributes();
  else if (lines)
    mwEditLineAttributes();
}

// Does not refuse a mixed selection: the first match in the order line, shape, text decides, so
// with a line and a text selected only the lines are edited.
void mwDrawingAttributesByTool() {
  const bool vertexSelected = seSelectedDrawingObjects(seDrawingKind::Vertex).Count() > 0;
  // A selected vertex leads to the line attributes even when no line is reported as selected.
  if (vertexSelected || mwAnyLineSelected(nullptr)) {
    mwEditLineAttributes();
    drRequestRedraw(0);
  } else if (mwAnyRectOvalSelected(nullptr)) {
    mwEditRectOvalAttributes();
    drRequestRedraw(0);
  } else if (mwAnyTextSelected(nullptr)) {
    mwEditTextAttributesRedrawn();
  } else {
    // With nothing selected, the drawing tool in use picks the kind whose defaults are edited;
    // other tools open no dialog.
    switch (tnGetCurrentTool()) {
      case kToolCreateLine: mwEditLineAttributes(); break;
      case kToolCreateRectangle:
      case kToolCreateOval: mwEditRectOvalAttributes(); break;
      case kToolCreateText: mwEditTextAttributes(); break;
      default: break;
    }
  }
}
