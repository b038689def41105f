#pragma once
// The boundary-condition lines of the selection information for a FEMWATER well and for a boundary
// node: each value named by its curve when transient, else given as a constant.
#include <string>

struct bdnoderec;
struct fwwellrec;

// "SOURCE/SINK BC flow rate = ..." followed by "SOURCE/SINK BC concentration = ..."; a missing
// part is left out.
void gnGetSourceSinkBCText(const fwwellrec& well, std::string& text);
// "DIRICHLET BC head = ..." followed by "DIRICHLET BC concentration = ..." of the node's values;
// a head that follows the node's elevation is left out.
void gnGetDirichletBCText(const bdnoderec& node, std::string& text);
