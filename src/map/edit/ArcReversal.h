#pragma once
// Arcs turned end for end, their node-end attribute values following their ends.
struct farcrec;

// Nodes swapped, vertices reversed, the side directions toggled and the "Node1"/"Node2" values exchanged;
// the project is marked modified, nothing is redrawn.
void feReverseArcAndAttributes(farcrec* arc);
// Every selected arc of the active coverage, then the stream arrows are marked dirty and the main window
// redrawn (also with no arc selected).
void feReverseSelectedArcs();
