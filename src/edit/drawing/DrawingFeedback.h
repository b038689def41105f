#pragma once
// Exclusive-or feedback of drawing objects while they are moved or reshaped: drawing a figure twice
// leaves the picture as it was, so a drag needs no redraw of the scene until the button is released.
#include <functional>

class drTrackWindow;
struct Point3d;

// A head's edges from the tip and round its base, in the pen begun; filled triangles would cancel
// where they overlap.
void mwXorArrowhead(drTrackWindow& window, const Point3d* head);

// The selected lines in their own colour and width, with their arrowheads outlined.
void mwXorSelectedLines(drTrackWindow& window);
// The outlines of the selected rectangles and ovals in their line colour.
void mwXorSelectedRectOvals(drTrackWindow& window);
// The frame of each selected text's box, in the text's colour.
void mwXorSelectedTexts(drTrackWindow& window);

// Follows the mouse until the left button is released with the figure over the picture: it is taken
// off and drawn again around each move, and taken off at the end. False when the graphics window
// cannot be tracked.
bool mwFollowMouseWithXor(const std::function<void(drTrackWindow&)>& figure,
                          const std::function<void(int x, int y)>& moved);
