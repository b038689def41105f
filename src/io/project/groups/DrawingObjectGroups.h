#pragma once
// The group "Drawing Objects" of the project file: the rectangles and ovals, lines and texts, each
// kind column-wise in a group of its own ("Rectangles_Ovals", "Lines", "Text") with one entry per
// object and a three-dimensional "Locations" array of their points.
#include <hdf5.h>

#include <string>

// Writes the groups of the kinds there are into the open group; true.
bool daiWriteHdf5DrawingObjects(hid_t group, int compression);
// Replaces every drawing object by those stored. A group whose columns do not all hold one entry per
// object (or whose points do not fit) is refused with a message, and the objects of the project
// stay as they were; false then.
bool daiReadHdf5DrawingObjects(hid_t group);

// The font of a stored font text (written as the settings write a font): a stock font by its code,
// else a font made from the thirteen values and quoted face name. A text that breaks off after the
// second number, or a code that names no font, gives stock font 2.
int daiFontFromText(const std::string& text);
