#pragma once
// The explorer's dataset commands ("Properties...", "View Values...", "Export...", "Import Data
// Set...") carried out on the selected nodes, for the main frame to register under their command ids.

constexpr int CMD_IMPORT_DATASET = 38537;

// Runs the command: "Export..." on every selected node, the others on the one selected node. False
// when the selection does not fit or the command is not one of these.
bool fnRunDataSetItemCommand(int commandId);
