#pragma once
// The map module's creation tools on the active coverage: "Create Point" (a free point, or a node
// on an arc), "Create Vertex" (a vertex on the arc clicked) and "Create Arc" (drawn with the arc
// builder). A press in plan view starts them; without an active coverage a default one is made.
// Claims the tools 35331, 35332 and 35333 in the tool dispatch.
void feInstallMapCreateTools();
