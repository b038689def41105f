#pragma once
// The legend display lists: screen-space lists compiled in window pixels at the positions the
// legend layout hands their builders. The colour legends of contours and vector arrows are built
// here; the other subsystems build their own legends through dpBuildLegendList.
#include "display/DisplayListBuild.h"
#include "wingui/draw/Fonts.h"

// The common pattern of a legend list: the font is selected before the list and again inside it,
// and the body draws in the screen projection.
void dpBuildLegendList(dpListBuild build, FontHandle font, unsigned char force);

// Installs the legend layout into the scene's legend step, with the contour and vector legends.
void dpInstallLegendLists();
