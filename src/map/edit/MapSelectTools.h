#pragma once
// The map module's select tools on the active coverage: "Select Points\Nodes", "Select Vertices",
// "Select Arcs", "Select Arc Groups", "Select Polygons" and the combined "Select Objects", which
// decides by a fixed priority which kind a click or a drag means. Each acts only while the active
// coverage is shown and holds shown objects of its kind.
struct MouseToolEvent;

// tool: one of the tool ids above (0x8A00, 0x8A01, 0x8A02, 0x8A06, 0x8A07, 0x945D).
void edMapSelectTool(int tool, MouseToolEvent event, int x, int y);
// Claims the tools in the tool dispatch.
void feInstallMapSelectTools();
