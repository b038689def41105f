#pragma once
// The mesh modules' element tools: a new element from existing nodes, picked one by one (2D and 3D) or
// boxed with a rectangle (2D). While nodes are picked the tool reads the graphics window's input itself:
// Escape cancels, Backspace or Delete steps back one node. The finished element is checked (orientation,
// shape, overlap, midside nodes shared with neighbours) and kept or refused with a message.
#include <functional>
#include <vector>

struct elementlisttype;
struct elementrec;
struct meshrec;
struct noderec;

void bmiCreate2DElementByClicking(meshrec& mesh, elementlisttype& elements, int x, int y, int nodeCount);
void bmiCreate2DElementByRectangle(meshrec& mesh, elementlisttype& elements, int x, int y, int nodeCount);
// True when the picked element was added to the mesh.
bool bmiCreate3DElementByClicking(meshrec& mesh, elementlisttype& elements, int x, int y, int nodeCount);

// Puts the element's corners counter-clockwise (midside nodes move with their edges); ill-formed when
// the corners' mean lies inside the element in neither order.
void bmiOrient2DElement(elementrec* element, bool* illFormed);
// The point lies strictly left (by more than 1e-6 in signed area) of every corner-to-corner edge.
bool bmiPointInsideElement(double x, double y, int cornerCount, const elementrec* element);
void bmiCheck3DElement(const elementrec* element, bool* refuse);

// Feedback of the picks, drawn in exclusive-or so that drawing it again takes it away: a marker on
// each picked node and the edges drawn so far.
void bmiDraw2DPickFeedback(const std::vector<noderec*>& picked, int count);
void bmiDraw3DPickFeedback(const std::vector<noderec*>& picked, int count, int nodeCount);
// The edges that the count-th picked node closes, by the element's edge pattern.
void bmiDraw3DRubberBand(int count, int nodeCount, const std::vector<noderec*>& picked);

// Claims the element tools of both mesh modules in the tool dispatch. Each 3D element added marks
// the mesh models' drawings dirty and then runs the follower, which drops what the simulators
// derived from the old elements.
void bmInstallElementCreationTools(std::function<void()> new3DElementFollower);
