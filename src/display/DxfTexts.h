#pragma once
// The texts of a drawing in the program's stroke font, as segments in the entity's own coordinates:
// single-line texts (TEXT) and multiline texts (MTEXT, their formatting codes left out).
#include <string>
#include <utility>
#include <vector>

#include "base/geom/Point3d.h"
#include "display/DxfDrawing.h"

using dxSegments = std::vector<std::pair<Point3d, Point3d>>;

// A single-line text: its height, width factor and rotation; justified texts stand at their second
// alignment point.
dxSegments dxTextSegments(const dxGroups& groups);

// A multiline text: its lines (paragraph breaks, and words wrapped at the reference width when it
// has one) placed by its attachment point, height, line spacing and direction.
dxSegments dxMTextSegments(const dxGroups& groups);

// The lines a multiline text's string shows once its formatting codes are taken out: "\P" breaks a
// line, braces group, "\S1^2;" stacks into "1/2", codes with a value ("\H2.5x;") and switches ("\L")
// draw nothing, "\\", "\{" and "\}" stand for their character.
std::vector<std::string> dxMTextLines(const std::string& text);
