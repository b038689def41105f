#pragma once
// The Boreholes menu's commands and the borehole nodes' Duplicate and multiple-selection Export,
// bound to their ids (a single node's Export... is the explorer's, which asks the node).

enum BoreholeCommandId {
  CMD_BOREHOLE_EDITOR = 37298,
  CMD_LOCK_ALL_BOREHOLES = 37300,
  CMD_HGUS_TO_SOILS = 37984,
  CMD_SOILS_TO_HGUS = 37985,
  CMD_DUPLICATE_BOREHOLES = 38196,
  CMD_EXPORT_SELECTED_BOREHOLES = 38527,
  CMD_WATERTABLE_TO_SCATTER = 38418,
  CMD_ADD_CONTACTS_TO_TIN = 37292,
  CMD_CONTACTS_TO_SCATTER = 37294,
  CMD_CONTACTS_TO_TIN = 37859,
  CMD_SAMPLE_DATA_TO_STRATIGRAPHY = 38667,
  CMD_NEW_BOREHOLE_AT_POINT = 38657,
};

// The selected contacts become vertices of the active TIN; its contour labels are dropped.
void bhAddContactsToTinCommand();
// Duplicates every borehole selected in the explorer, each into its own folder.
void bhDuplicateSelectedCommand();
// Exports the boreholes selected in the explorer, in selection order, as "boreholes".
void bhExportSelectedCommand();
// Nothing > New > Borehole: a borehole where the pop-up was opened; the Boreholes module becomes current.
void bhNewBoreholeAtPopupPoint();
// Registers the handlers, enable rules and the Create Borehole and Create Contact tools.
void bhInstallBoreholeCommands();
