#pragma once
// The legend display lists: screen-space lists compiled in window pixels at the positions the
// legend layout hands their builders. The colour legends of contours and vector arrows are built
// here; the other subsystems build their own legends through dpBuildLegendList.
#include <functional>

#include "display/DisplayListBuild.h"
#include "wingui/draw/Fonts.h"

struct dpLegendFrame;

// The common pattern of a legend list: the font is selected before the list and again inside it,
// and the body draws in the screen projection.
void dpBuildLegendList(dpListBuild build, FontHandle font, unsigned char force);

// A colour legend list of the left-hand column: built while the colour options' "Display Legend" is
// on and its kind is shown; it draws nothing (and leaves the frame where it was) otherwise.
void dpBuildColorLegendList(const char* name, bool kindShown, dpLegendFrame& frame, unsigned char force,
                            const std::function<void(dpLegendFrame&)>& draw);
// The colour bar of the frame's range and title through the colour ramp, in exponent form for tiny
// or huge values.
void dpDrawValueColorLegend(dpLegendFrame& frame);

// Installs the legend layout into the scene's legend step, with the contour and vector legends.
void dpInstallLegendLists();
