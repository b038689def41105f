#pragma once
// The attribute dialogs of the drawing objects: each edits the defaults of its kind and every
// selected object of that kind at once. The dialogs themselves are windows, installed from above;
// these routines decide what a dialog is shown and what its answer changes.
#include <cstdint>
#include <functional>
#include <string>

#include "wingui/draw/Fonts.h"

// What the line dialog shows and answers. The dialog's arrow kinds are 0 none, 1 start, 2 end, 3 both.
struct LineAttributeChoice {
  int width = 1, style = 0;
  uint32_t color = 0;
  int arrowKind = 0, arrowLength = 12, arrowWidth = 4;
};
struct RectOvalAttributeChoice {
  int width = 1, style = 0;
  uint32_t color = 0;
  bool filled = false;
  uint32_t fillColor = 0;
  int pattern = 0;
};
struct TextAttributeChoice {
  uint32_t color = 0;
  FontHandle font = 2;
  std::string text;
  int fillStyle = 0;
  uint32_t fillColor = 0;
};

// Each dialog edits the choice in place and answers true for OK.
struct DrawingAttributeDialogs {
  std::function<bool(LineAttributeChoice&)> line;
  std::function<bool(RectOvalAttributeChoice&)> rectOval;
  std::function<bool(TextAttributeChoice&)> text;
};
void mwSetDrawingAttributeDialogs(DrawingAttributeDialogs dialogs);

// Run one dialog on the GUI thread; true when the user pressed OK.
bool mwEditLineAttributes();
bool mwEditRectOvalAttributes();
bool mwEditTextAttributes();
// The text dialog between taking the selected texts off the screen and drawing them again.
bool mwEditTextAttributesRedrawn();

// Attributes of the selection: the dialog of the one selected kind; a mixed selection is refused
// with a warning, and with nothing selected nothing happens.
void mwDrawingAttributesCommand();
// The dialog of the selected kind or, with nothing selected, of the current creation tool.
void mwDrawingAttributesByTool();
