#pragma once
// The fixed column positions of the MODFLOW builders: they fix the column order whatever the order
// of the chosen types, and put every " TS" and " TIN" companion right after its value column.
#include <string>

// 0..21; 22 for a name outside the layout.
int GetModflowPointColumnPosition(const std::string& name);
// 0..4; 5 for a name outside the layout.
int GetModflowArcColumnPosition(const std::string& name);
// 0..12; 13 for a name outside the layout.
int GetModflowNodeColumnPosition(const std::string& name);
// 0..27; 28 for a name outside the layout.
int GetModflowPolygonColumnPosition(const std::string& name);
