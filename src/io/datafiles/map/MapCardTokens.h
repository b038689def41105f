#pragma once
// The card keywords of a map file and the small integer, the card token, by which the readers
// dispatch a card. Keywords match without regard to case.
#include <string>

enum MapCard : int {
  MC_VERSION = 0,
  MC_POINT = 1, MC_NODE = 2, MC_ARC = 3, MC_ARCGROUP = 4, MC_POLYGON = 5, MC_ARCVERTICES = 6, MC_NODES = 7,
  MC_ARCS = 8, MC_HARCS = 9, MC_XY = 10, MC_END = 11, MC_ID = 12,
  MC_GENHHEAD = 28, MC_GENHCOND = 30, MC_DRAINCOND = 32, MC_DRAINELEV = 33, MC_RIVERSTAGE = 37, MC_RIVERCOND = 39,
  MC_RIVERELEV = 40, MC_SPECHCONC = 26, MC_SPECCCONC = 27, MC_GENHCONC = 29, MC_RIVERCONC = 38, MC_MLSCONC = 170,
  MC_BEGCOV = 117, MC_ACTCOV = 118, MC_HIDDEN = 119, MC_COVNAME = 120, MC_COVELEV = 121, MC_COVATTS = 122, MC_ENDCOV = 123,
  MC_FCOVID = 126, MC_FCOVGUID = 127,
  MC_TRANMOD = 128, MC_MT3DSPECIES = 130, MC_SPC = 131, MC_REACTTYPE = 132, MC_RT3DRXNPARAM = 133, MC_RXNPARAM = 134,
  MC_OVAL = 135, MC_RECT = 136, MC_C1 = 137, MC_C2 = 138, MC_C3 = 139, MC_C4 = 140, MC_THICK = 141, MC_STYLE = 142,
  MC_LINECOL = 143, MC_FILLCOL = 144, MC_FILLPAT = 145, MC_THETA = 146, MC_ALPHA = 147, MC_LINE = 148, MC_PT = 149,
  MC_VERTS = 150, MC_ARRHED = 151, MC_HEDWID = 152, MC_HEDLEN = 153, MC_TEXT = 154, MC_STRING = 155, MC_LOCAL = 156,
  MC_COLOR = 157, MC_FILL = 158, MC_PCFONT = 160, MC_GRIDFRAME = 161,
  MC_NONE = 162,
  MC_TRUELAYER = 167, MC_FLOWPACKAGE = 168,
  MC_MAPATTFILE = 185,
};

// Takes the keyword off the front of the line and returns its token; the line then holds the card's
// fields. A keyword not in the table puts the line back as it was and gives MC_NONE; so does a line
// without any token.
int feiReadMapCardToken(std::string& line);
