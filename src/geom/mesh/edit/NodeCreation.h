#pragma once
// Making a 2D mesh node where the user clicks, under the node options of the 2D mesh preferences,
// and collapsing a 3D mesh node onto another where a layer pinches out.
struct meshrec;
struct noderec;

struct meNodeOptions {
  bool interpolateZ = true;     // "Interpolate for default z on interior"
  double defaultZ = 0.0;        // "Default z-value:"
  bool promptForZ = false;      // "Prompt for z-value"
  bool insertIntoMesh = false;  // "Insert nodes into triangulated mesh"
  bool checkCoincident = true;  // "Check for coincident nodes"
};

// True when the click was handled: a node was made and selected, or the z prompt was cancelled.
// False when a node already stands there (coincidence check on; a midside node of triangles only
// blocks without insertion), then named in *existing when asked for, or a node could not be made.
bool meiCreateNode2D(meshrec& mesh, double x, double y, const meNodeOptions& options,
                     noderec** existing = nullptr);
// Every element of the first node takes the second in its place: a wedge or pyramid that holds both
// loses a corner (pyramid, tetrahedron), a tetrahedron that holds both goes. The first node is
// deleted. Elements that change get new ids. False when memory ran out (reported): the elements not
// yet moved keep the first node, which stays.
bool meCollapseNode3D(meshrec& mesh, noderec* from, noderec* to);
