#pragma once
// Check states of the kit's trees: -1 no check box, 0 unchecked, 1 checked, 2 partly checked.
#include <optional>
#include <vector>

enum TreeCheck { CHECK_NONE = -1, CHECK_OFF = 0, CHECK_ON = 1, CHECK_PARTLY = 2 };

// A click on a check box: unchecked becomes checked, checked or partly checked becomes unchecked.
int toggledCheck(int state);
// The state a parent takes from its children: their common state when all children with a check
// box agree, partly checked otherwise, no check box when none has one. Nothing (the parent keeps
// its own state) when there are no children.
std::optional<int> combinedChildCheck(const std::vector<int>& childStates);
