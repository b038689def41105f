#pragma once
// The highlight of every selected entity. Each kind of selectable entity has one place in a fixed
// order, and the subsystem that owns the kind installs the drawing of its selected entities there.
// The highlights are recorded into the list "selections", which the window replays last, and an
// editing tool toggles them straight on the window to take them off and put them back without a
// rebuild of the scene.
#include <functional>

// The kinds in drawing order.
enum class dpSelectionKind {
  TinVertices,
  TinTriangles,
  Boreholes,
  BoreholeRegions,
  BoreholeContacts,
  BoreholeSections,
  CrossSections,
  Grid2DCells,
  Grid2DNodes,
  Grid3DCells,
  Grid3DNodes,
  Particles,
  Mesh1D,
  Mesh2DNodes,
  Mesh2DElements,
  Mesh3DNodes,
  Mesh3DFaces,
  Mesh3DElements,
  Wells,
  VertexStrings,
  NodeStrings,
  Coverage,
  DrawingObjects,
  MaterialZones,
  Count
};

// Installs (an empty routine removes) the drawing of one kind's selected entities. It runs with the
// selection colour, exclusive-or and the selection point size already set.
void dpSetSelectionDrawing(dpSelectionKind kind, std::function<void()> draw);

// Every selected entity in exclusive-or with the selection colour and point size; then copy mode.
void dpDrawSelectedEntities();
// Records the highlights into "selections" (when a graphics window is current and the display is not
// recorded for CAD); in every case shows "selections" and moves it to the end of the drawing order.
void dpDisplaySelections();
// The selected entities and then the current tool's exclusive-or feedback, straight on the current
// window: a second call takes them off again. Without logic operations the call that takes them off
// redraws the window's cached scene (its display lists and overlays) without them instead, so the
// picture is again exactly the scene.
void dpToggleSelectionHighlight();
// Draws one entity's highlight (a routine that enters the highlight state) straight on the current
// window, on the UI thread, and shows it. Without logic operations a second drawing would not erase
// it, so there the list "selections" is recorded anew and the window redrawn from its cached scene.
void dpDrawHighlightOnWindow(const std::function<void()>& draw);
// True while a toggle without logic operations has taken the highlight off the window.
bool dpIsSelectionHighlightTakenOff();

// Forgets every installed drawing; for tests and a new session.
void dpResetSelectionHighlights();
