#pragma once
// The fixed order in which the draw routine reaches the object kinds. Each kind's display routine
// is installed into its step by the subsystem that owns the kind, when that subsystem starts; a step
// nobody installed is skipped. The order of the steps is the order in which lists are drawn.
#include <functional>

enum class dpSceneStep {
  // Build phase: the opaque lists of every kind.
  Boreholes,
  BoreholeSections,
  Tins,
  Solids,
  Scatter2D,
  Scatter3D,
  Grid2D,
  ModflowHuf,
  Grid3D,
  Modflow,
  Mt3d,
  Modpath,
  Utchem,
  Mesh1D,
  Mesh2D,
  Seep2d,
  Mesh3D,
  Femwater,
  FemwaterParticles,
  Adh,
  Wash,
  IsoSurfaces,
  CrossSections,
  GridFrame,
  PlotAxes,
  Modaem,
  Map,
  // Translucent lists, after everything opaque.
  TinTranslucent,
  Grid2DTranslucent,
  Grid3DTranslucent,
  Mesh2DTranslucent,
  Seep2dFlowLines,
  Mesh3DTranslucent,
  CrossSectionFills,
  MapPolygons,
  // The selection highlight, then the legends.
  Selections,
  Legends,
  // Behind the lists: georeferenced images and GIS layers.
  Images,
  GisLayers,
  // Overlay pass, straight to the window.
  BoreholePlots,
  CadData,
  ModaemLabels,
  TinLabels,
  Grid2DLabels,
  Grid3DLabels,
  Mesh2DLabels,
  Mesh3DLabels,
  CrossSectionLabels,
  ToolHandles,
  ToolFeedback,
  ObservationTargets,
  HorizonMarkers,
  DrawingObjects,
  // After every full draw, with the status bar cleared: the coordinate bar shows the selection afresh.
  CoordinateBar,
  Count
};

// A kind's routine for a step; it gets the pass's force flag.
using dpSceneRoutine = std::function<void(unsigned char force)>;

// Adds a routine to a step (an empty one is ignored). A step may hold several routines,
// run in the order installed (for example the two GIS layer kinds).
void dpAddSceneStep(dpSceneStep step, dpSceneRoutine routine);
// Runs the installed routines of the steps first..last in order; with pollEscape throws
// DispException "Escape" after a step when Escape is down.
void dpRunSceneSteps(dpSceneStep first, dpSceneStep last, unsigned char force, bool pollEscape);
// Removes every routine; for tests and a new session.
void dpResetSceneSteps();
