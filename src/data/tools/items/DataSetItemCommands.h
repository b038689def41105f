#pragma once
// The explorer's dataset commands ("Properties...", "View Values...") carried out on the one
// selected node, for the main frame to register under their command ids.

// Runs the command on the selected node; false when one node is not selected or the command is not
// one of the node's.
bool fnRunDataSetItemCommand(int commandId);
