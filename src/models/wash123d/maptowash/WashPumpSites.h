#pragma once
// The pump sites of the conveyance pipes taken from the map: every point, arc end, arc or polygon of
// a "1D", "2D" or "3D" coverage whose "Conveyance pipe" is set becomes a site named by its "Pipe
// name", on the nodes of its domain's mesh (or a lake), searched once per mesh subdomain.
#include <map>
#include <set>
#include <string>
#include <vector>

class EWsConveyancePipes;
class ETreeItem;
struct bdnoderec;
struct farcrec;
struct fpointrec;
struct fpolyrec;
class coveragerec;

// Site key ("<GUID> <feature id> "<pipe name>" <kind>") -> the node numbers found for it.
using FmPumpSiteMap = std::map<std::string, std::set<int>>;

// False, with the warning and no site added, when the 2D and 3D meshes' subdomains differ.
bool fmMapPumpSites(const std::vector<ETreeItem*>& coverageItems, EWsConveyancePipes& pipes);
// The nodes and site kind of a point (or an arc's end node), an arc and a polygon of the coverage.
void fmiPointSiteNodes(const coveragerec* coverage, const fpointrec* point, std::vector<int>& nodes, int& kind);
void fmiArcSiteNodes(const coveragerec* coverage, const farcrec* arc, std::vector<int>& nodes, int& kind);
void fmiPolygonSiteNodes(const coveragerec* coverage, const fpolyrec* polygon, std::vector<int>& nodes, int& kind,
                         const std::vector<bdnoderec*>& topNodes);
// Adds a site per key in key order with the key's name and kind and its nodes ascending.
void fmiAddPumpSites(EWsConveyancePipes& pipes, const FmPumpSiteMap& sites);
