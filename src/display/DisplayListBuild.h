#pragma once
// What every display-list builder shares: beginning a list (named by the object, written to its CAD
// layer while the display is recorded for CAD), the rebuild decision, showing or hiding the list, and
// the Escape abort. One builder owns one list; a pass compiles only the lists whose data or options
// changed, and the window replays the shown lists in the order the builders last showed them.
#include <functional>
#include <optional>
#include <string>

#include "wingui/draw/Fonts.h"

class EDispAtt;

// Begins compiling the named list, hidden until shown. While the display is recorded for CAD a
// non-empty layer name replaces the list name. When the list cannot be begun during a drawing pass
// (and the program is not closing) throws DispException "Open GL display failed"; otherwise carries
// on without a list. Returns 1.
int dpBeginDisplayList(const std::string& name, const std::string& layer, unsigned char shown);

// Throws DispException "Escape" while the Escape key is held down.
void dpCheckEscape();

// The drawing-pass state that the draw routine owns and the builders read.
bool dpIsDrawingInProgress();
void dpSetDrawingInProgress(bool on);

// One builder's decisions for one pass, in the order the common pattern takes them.
struct dpListBuild {
  std::string name;
  std::string layer;            // empty: the list name
  bool needsRebuild = false;    // the rebuild test (rebuild bit or dirty flag) says the list is stale
  bool optionOn = false;        // the list's display option
  bool objectShown = false;     // the object exists and is visible
  bool shownExtra = true;       // the list's own further conditions for being shown
  bool checkEscape = true;      // false: a group of lists tests Escape once, after its last list
  // A text list's font: selected before the list begins, so that its glyph lists are not made
  // inside the list (which would end it early), and again inside it.
  std::optional<FontHandle> font;
  // Draws the list's contents; returns true when it stopped for Escape.
  std::function<bool()> body;
  // Clears the rebuild bit or dirty flags the test looked at; runs only after a complete build.
  std::function<void()> markBuilt;
  // Runs when the list ends up shown (the legend flags of contours, vectors, iso-surfaces).
  std::function<void()> onShown;
};

// The font of a text attribute; none for the other kinds.
std::optional<FontHandle> dpTextFont(const EDispAtt& att);

// The common pattern: when stale (or forced) compile the list through the drawing callbacks, then
// show it with the move flag or hide it; throws DispException "Escape" when Escape is down or the body
// stopped for it. An option switched off hides the list at once without compiling it, and its flags
// stay set; an object that is absent or hidden is not compiled either.
void dpBuildList(const dpListBuild& build, unsigned char force);
