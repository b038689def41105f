/*
 * Cuts titles to 79 characters; shorter or empty ones pass unchanged.
 */
#include "plots/frame/PlotRecord.h"

std::string plClipTitle(const std::string& text) { return text.substr(0, 79); }
