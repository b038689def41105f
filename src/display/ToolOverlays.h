#pragma once
// What the current tool draws over the scene in the overlay pass: the object markers of the tools that
// pick whole objects, and the tool's exclusive-or feedback. The subsystem that owns a tool's objects
// installs both; the tool switch tells the display which tool is current.
#include <functional>

struct dpToolOverlays {
  std::function<void()> markers;   // drawn in copy mode
  std::function<void()> feedback;  // drawn in exclusive-or with the highlight state already set
  std::function<void()> erase{};   // the markers again in the background colour
};

// Installs the overlays of a tool id (empty routines remove them).
void dpSetToolOverlays(int tool, dpToolOverlays overlays);
// Installs the markers with their erasing, or the feedback, keeping the other: the markers and the
// feedback of a tool may come from different modules.
void dpSetToolMarkers(int tool, std::function<void()> markers, std::function<void()> erase);
void dpSetToolFeedback(int tool, std::function<void()> feedback);

// The tool switch: the old tool's markers are erased straight on the window at once; then, when the
// old or the new tool has markers, the main graphics window is redrawn from its cached scene (the
// display lists and the overlay pass), which mends what the erasing painted over and draws the new
// tool's markers.
void dpSetOverlayTool(int tool);

// Overlay pass: the current tool's object markers, in standard font 2.
void dpDrawToolHandles();
// Overlay pass and selection toggles: the current tool's feedback in exclusive-or with the highlight
// colour and the selection point size, depth writes off; drawing it twice erases it. Nothing while a
// toggle without logic operations has taken the highlight off.
void dpDrawDragFeedback();

// Puts the list "selections", the tool markers and the tool feedback into the draw routine; start-up
// calls it.
void dpInstallHighlightSteps();
// Forgets every tool's overlays and the tool; for tests and a new session.
void dpResetToolOverlays();
