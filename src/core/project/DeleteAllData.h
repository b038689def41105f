#pragma once
// Emptying the project, on File > New, before a project is read and at shutdown. Each kind of data
// is deleted by the subsystem that owns it, which registers its deletion in its step; the steps run
// in this order because later ones find the earlier ones' objects gone (tree items go last).
#include <functional>

enum class DeletionStep {
  EditToolPointers,  // the active TIN and the edit tools' current objects
  Selections,
  ContourLabelsAndPalettes,
  Tins,
  Boreholes,
  SolidsAndCrossSections,
  BoreholeCrossSections,
  Meshes,
  Grids,
  ScatterSets,
  MapData,
  DrawingObjects,
  GridFrame,
  TransportSpecies,
  AnalyticElementAndWash123d,
  GisLayers,
  RemainingCrossSectionsAndIsoSurfaces,
  MaterialsAndTprogs,
  MapMeshingData,
  Plots,
  SettingsTable,
  CadData,
  Images,  // with their explorer items, which hold the images by id
  ProjectTree,
};

// The deletion receives daDeleteAllData's pass-through value. A step may hold several deletions;
// they run in the order they were registered.
void daRegisterDeletion(DeletionStep step, std::function<void(int passThrough)> deletion);
// Runs every registered deletion in step order under a wait cursor, then clears all modified flags.
// passThrough: 0 for File > New and the open dispatcher, -1 at shutdown. The project's name stays.
void daDeleteAllData(int passThrough);
// Forgets every registration; for tests.
void daResetDeletions();
