#pragma once
// A radio group whose button ids do not follow one another (the kit's exchange takes consecutive ids).
#include <initializer_list>

#include "uikit/ui/DataExchange.h"

// value is the position of the checked button in ids; -1 when none is checked.
void chDDXRadioIds(CDataExchange& dx, std::initializer_list<int> ids, int& value);
