#pragma once
// A symbol legend block of the right-hand column: one row per entry, each the attribute's sample and
// its label, built upwards from the position (the first entry at the bottom), then the title in the
// colour that stands out from the background.
#include <string>
#include <vector>

#include "wingui/draw/Fonts.h"

class EDispAtt;
struct dpLegendPosition;

// Moves position.y up past what it drew; nothing without entries.
void dpDrawLegendBlock(dpLegendPosition& position, const std::string& title, const std::vector<std::string>& labels,
                       const std::vector<EDispAtt*>& attributes);
// The widest label, and the title's width less the sample column; 0 without entries.
int dpAttributeLegendWidth(const std::string& title, const std::vector<std::string>& labels);

inline constexpr FontHandle kAttributeLegendFont = 2;
