#pragma once
// The mesh subdomains of a coverage: its polygons grouped by the polygon column "Subdomain Name",
// meshed in ascending (byte-wise) name order, and the test that each group is joined through arcs.
#include <map>
#include <string>
#include <vector>

class coveragerec;
struct fpolyrec;

using MeshSubdomainTable = std::map<std::string, std::vector<fpolyrec*>>;

// Fills the table and returns true when the coverage's options name "Mesh Subdomains"; else the
// table is left empty and the result is false.
bool fmGetMeshSubdomains(const coveragerec* coverage, MeshSubdomainTable& table);
// True when the polygons of every subdomain are joined through shared arcs; else the warning names
// the first subdomain that is not, and the result is false (also without an attribute set).
bool feCheckSubdomainAdjacency(const coveragerec* coverage, const MeshSubdomainTable& table);
