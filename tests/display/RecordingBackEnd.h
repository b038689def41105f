#pragma once
// A drawing back end for headless tests: each callback of the table appends one line of text,
// so a test compares what a drawing sent through the table.
#include <string>
#include <vector>

#include "core/drawing/DrawCallbacks.h"

std::vector<std::string>& recordedCalls();
const dpDrawingCallbacks& recordingCallbacks();
// The same table with each text recorded as "text <text> <dx> <dy>": the pixel offsets as the
// window layer's text routine takes them, dy counting down the screen.
const dpDrawingCallbacks& offsetRecordingCallbacks();
