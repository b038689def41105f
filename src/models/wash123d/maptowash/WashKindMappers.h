#pragma once
// The kind mappers the Map -> WASH123D passes run for one coverage, each turning one family of the
// coverage's boundary types into entries of its domain's lists. The working sets they share over
// all coverages and subdomain passes of one run belong to the pass that calls them.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "map/commands/RiverNetwork.h"
#include "models/wash123d/WashBcStore.h"

class coveragerec;
class ECovAtts;
struct bdfacerec;
struct bdnoderec;

using FmWashNodeFlags = std::vector<bool>;  // bit id - 1: the 2D node already holds a condition
// Discharge cross sections by key (its first token is the section's name): 2D node ids by position
// along the arc, 3D faces as their node ids.
using FmWash2DSections = std::map<std::string, std::map<double, std::int32_t>>;
using FmWash3DSections = std::map<std::string, std::vector<std::vector<std::int32_t>>>;
// Well key ("<point id> <name> <coverage GUID>") -> whether its screen met a mesh node.
using FmWashWellMap = std::map<std::string, bool>;

// 2D pass (in this order per "2D" coverage).
void fmiWash2DSourceSink(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs2DBcEntry>& lists,
                         double tolerance);
void fmiWash2DFlux(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs2DBcEntry>& lists,
                   FmWashNodeFlags& nodeFlags, double tolerance);
void fmiWash2DStageDepth(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs2DBcEntry>& lists,
                         FmWashNodeFlags& nodeFlags, double tolerance);
void fmiWashMap2DDischargeSections(const coveragerec* coverage, const ECovAtts& atts, double tolerance,
                                   FmWash2DSections& sections);
// "Rainfall" and "ET" coverages on the 2D and the 1D mesh.
void fmiWash2DRainfallET(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs2DBcEntry>& lists);
void fmiWash1DRainfallET(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs1DBcEntry>& lists);

// 3D pass: wells, fluxes and enforced heads for every coverage first, then heads, transport and
// cross sections, so that every flux is placed before any head.
void fmiWash3DWells(const coveragerec* coverage, const ECovAtts* atts, EWsBcKinds<EWs3DFlowBcEntry>& flow,
                    EWsBcKinds<EWs3DTransportBcEntry>& transport, std::set<int>& wellNodes, FmWashWellMap& wells);
void fmiWash3DFlux(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs3DFlowBcEntry>& flow,
                   const std::vector<bdfacerec*>& topFaces, std::set<int>& fluxNodes, std::set<int>& fluxElements);
void fmiWash3DEnforcedHead(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs3DFlowBcEntry>& flow,
                           const std::vector<bdnoderec*>& topNodes, std::set<int>& taken);
void fmiWash3DHead(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs3DFlowBcEntry>& flow,
                   const std::vector<bdnoderec*>& topNodes, const std::set<int>& fluxNodes, std::set<int>& headNodes);
void fmiWash3DTransportBcs(const coveragerec* coverage, const ECovAtts& atts, const std::vector<bdfacerec*>& topFaces,
                           const std::vector<bdnoderec*>& topNodes, EWsBcKinds<EWs3DTransportBcEntry>& transport);
void fmiWashMap3DDischargeSections(const coveragerec* coverage, const ECovAtts& atts, FmWash3DSections& sections);

// The river network of the one "1D" coverage, step by step: the first step builds the reaches that
// the later ones share.
using FmWashRiverNetwork = std::vector<RiverReach>;
void fmWashBuildRiverReaches(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs1DBcEntry>& lists,
                             FmWashRiverNetwork& network);
void fmiWash1DSourceSink(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs1DBcEntry>& lists,
                         FmWashRiverNetwork& network);
void fmiWash1DArcEndBcs(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs1DBcEntry>& lists,
                        FmWashRiverNetwork& network);
void fmiWashMapCrossSections(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs1DBcEntry>& lists,
                             FmWashRiverNetwork& network);
void fmiWashMapReaches(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs1DBcEntry>& lists,
                       FmWashRiverNetwork& network);
// The two series have the same points, x and y alike, in order.
bool fmWashSameSeries(int a, int b);
// The lakes' rainfall and evapotranspiration come from the polygons of the "Rainfall" and "ET" coverages.
void fmiWashMapLakes(const coveragerec* coverage, const ECovAtts& atts, const std::vector<const coveragerec*>& rainfall,
                     EWsBcKinds<EWs1DBcEntry>& lists);
void fmiWashMapGateStructures(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs1DBcEntry>& lists,
                              FmWashRiverNetwork& network);
