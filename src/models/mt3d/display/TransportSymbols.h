#pragma once
// The transport symbols at cells of the 3D grid and their legend. A symbol is drawn at the centre
// of each visible, active cell that lies in the shown slice in ortho view, through the drawing
// callbacks into the list being recorded.
#include <string>
#include <vector>

class EDispAtt;
struct mtgriddisprec;
struct dpLegendPosition;

// The transport display options (the settings section "MT3D Display Options").
mtgriddisprec& mtDisplayOptions();
// 0 defaults then read, 1 write, 2 defaults only.
void mtExchangeDisplayOptions(int mode);

// The cells of the first stress period's point sources/sinks, in list order.
void mtDrawPointSourceSymbols();
// The cells whose transport record holds a NAPL source, in cell order.
void mtDrawNaplSymbols();
// The cells of negative ICBUND, in cell order.
void mtDrawConstConcSymbols();

std::string& mtGetSymbolLegendTitle(std::string& title);
// Both lists emptied, then one entry per kind of symbol that is on and has something to show.
void mtGetSymbolLegendItems(std::vector<EDispAtt*>& attributes, std::vector<std::string>& texts);
// The legend, when it has an entry.
void mtDrawSymbolLegend(dpLegendPosition& position);
