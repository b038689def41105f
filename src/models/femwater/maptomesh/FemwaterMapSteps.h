#pragma once
// The steps of Map -> FEMWATER over one coverage, run in this order: wells on the 3D mesh nodes of
// their screens, specified heads on boundary nodes (polygons on the top nodes, arcs interpolated
// between their ends), specified concentrations along arcs, and flow and transport fluxes on
// boundary faces (arcs any face along them, polygons the top faces they hold). Later features
// overwrite what earlier ones gave a node or face; wells accumulate. Every curve a value names is a
// copy in "fg_fwBcList".
#include <map>
#include <vector>

class ECovAtts;
class coveragerec;
struct bdfacerec;
struct bdnoderec;
struct fwwellrec;
struct noderec;

// The first well made at each node; points reaching a node whose well already has the condition
// they bring make a further well there.
using FmWellMap = std::map<const noderec*, fwwellrec*>;

void fmiMapWells(const coveragerec& coverage, const ECovAtts& atts, FmWellMap& wells);
void fmiMapSpecifiedHead(const coveragerec& coverage, const ECovAtts& atts, const std::vector<bdnoderec*>& topNodes);
void fmiMapSpecifiedConc(const coveragerec& coverage, const ECovAtts& atts);
void fmiMapArcFlux(const coveragerec& coverage, const ECovAtts& atts);
void fmiMapTransportFlux(const coveragerec& coverage, const ECovAtts& atts, const std::vector<bdfacerec*>& topFaces);
void fmiMapPolygonFlux(const coveragerec& coverage, const ECovAtts& atts, const std::vector<bdfacerec*>& topFaces);
