#pragma once
// What the card handlers of one map-file read share: the coverage and feature the next cards
// describe, the id tables of the current coverage block and the drawing object being filled.
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/attributes/AttTable.h"
#include "map/conmod/ConceptModelRecords.h"

class ECovAtts;
class EConModKVX;
class coveragerec;
struct DrawingObject;
struct farcgrouprec;
struct farcrec;
struct fpointrec;
struct fpolyrec;

// The transport settings of the cards read so far; later cards of the same read consume them.
struct maptransportrec {
  int tranModel = 0;  // 0 MT3DMS, 1 RT3D, 2 SEAM3D
  int reactionType = 0;
  int speciesCount = 0, mobileSpeciesCount = 0;
  int parameterCount = 0, variableParameterCount = 0;
  std::vector<EMtSpecies> species;
  std::vector<EMtReactionParameter> rt3dReactionParams;
  bool speciesDefined = false, parametersDefined = false;  // never cleared during a read
  // The SEAM3D cards' numbers, kept until the same card comes again; the definition is made by the
  // first s3dprod.
  int seam3dSpec[9] = {}, seam3dMicrobes[6] = {}, seam3dProducts[4] = {};
  std::optional<EMtSeam3DSpeciesDef> seam3dOptions;
  int seamExtraCount = 0;  // immobile components after the species in the material cards
};

struct MapReadState {
  std::FILE* mapFile = nullptr;
  std::string path;
  bool version5 = false;  // the reader of files from version 5 on
  bool embedded = false;  // the reader of one coverage block of another file (with version5's geometry rules)
  bool failed = false;    // a card ended the read
  bool seriesMissing = false;  // a card named a series file id the file's series block lacks

  coveragerec* curCoverage = nullptr;  // of the last BEGCOV; stays current after ENDCOV
  EConModKVX* curConMod = nullptr;     // the model the last BEGCOV of an older file made for it
  coveragerec* activeCoverage = nullptr;  // of the last ACTCOV
  fpointrec* curPoint = nullptr;
  farcrec* curArc = nullptr;
  farcgrouprec* curArcGroup = nullptr;
  fpolyrec* curPolygon = nullptr;
  bool universalNext = true;  // the next POLYGON stands for the universal polygon

  // Ids of the current block, so that a file's counts and ids never drive a search or an allocation.
  // Each node keeps the serial of its NODE card: the block's node list runs newest first.
  struct BlockNode {
    long serial;
    fpointrec* node;
  };
  std::map<int, std::vector<BlockNode>> nodesById;  // by serial
  long nodeSerial = 0;
  std::map<int, farcrec*> arcsById;                  // the first tied arc with the id
  std::vector<farcrec*> closedArcs;                  // arcs on one node at both ends, until ENDCOV settles them

  DrawingObject* curShape = nullptr;  // last RECT or OVAL
  DrawingObject* curLine = nullptr;   // last LINE
  DrawingObject* curText = nullptr;   // last TEXT
  bool shapeOpen = false, lineOpen = false;

  maptransportrec transport;
  EAttTable nodeAtts;  // older files: the node view of the current block's arc table
  bool nodeRowUsed = false;  // a card wrote the type of the current node's first row
  int curNodeId = -1;        // of the last NODE card, or its ID card
  // Node rows and arcs whose conductance a card gave: the node's reaches the arcs at the block's end
  // where the arc has none of its own.
  std::set<int> nodeCondRows, arcCondIds;
  // The boundary-condition and areal-property names the cards of the block named (its BCS and AREAL
  // sets): they become the coverage's lists at ENDCOV.
  std::set<std::string> sinkTypesSeen, arealTypesSeen;
  bool fluxObsTransient = false;
  // The feature the last source/sink card resolved; no target before the first.
  int sinkTargetKind = -1, sinkTargetId = -1;

  // The measurement types of the observation cards, by 1-based index: they live for the whole read,
  // so a coverage without a MEASTYPE card of its own uses those of the one before.
  std::map<int, std::string> measTypes;
  std::map<int, int> measTransient;  // non-zero: the measurement's values are series
  int measTypeCount = 0;
  std::set<std::string> obsTypesSeen;  // the coverage's observation types; emptied by BEGCOV
  // The species and reaction parameter the next per-species or MRX material card fills; they run on
  // across polygons and coverages.
  int speciesCardIndex = 0, reactionCardIndex = 0;
  bool speciesCardsDropped = false;  // the read's one warning about species cards past the model's names

  const std::vector<EMtSpecies>& speciesList() const { return transport.species; }
  // The attribute set of the current coverage; null without one.
  ECovAtts* curCovAtts() const;

  void ClearFeature() { curPoint = nullptr, curArc = nullptr, curArcGroup = nullptr, curPolygon = nullptr; }
};

// One card, its keyword already taken off the line: true when taken (a card of another family
// answers false). The feature cards serve both readers; the drawing cards are the same in both.
bool feiReadFeatureCard(MapReadState& state, int card, std::string& line);
// The cards a coverage block written for another file adds to its features (layer ranges, arc node
// types, polygon material ids); true when the card was one of them.
bool feiReadBlockFeatureProperty(MapReadState& state, int card, std::string& line);
bool feiReadDrawingCard(MapReadState& state, int card, std::string& line);
bool feiReadTransportCard(MapReadState& state, int card, std::string& line);
bool feiReadSeam3dCard(MapReadState& state, int card, std::string& line);
// The boundary-condition, source/sink, well and meshing cards of older files, one family branching on
// the keyword.
bool feiReadSourceSinkCard(MapReadState& state, int card, std::string& line);
// The observation, material, recharge and refinement cards of older files, each family true for a card
// of its own.
bool feiReadMeasurementCard(MapReadState& state, int card, std::string& line);
bool feiReadObservationPointCard(MapReadState& state, int card, std::string& line);
bool feiReadFluxObservationCard(MapReadState& state, int card, std::string& line);
bool feiReadMaterialCard(MapReadState& state, int card, std::string& line);
bool feiReadRechargeCard(MapReadState& state, int card, std::string& line);
bool feiReadRefineCard(MapReadState& state, int card, std::string& line);
// The transport settings read so far become the model's: transport model, reaction and species
// (for COVATTS the codes 0 and 1 only name a transport model).
void feiCopyTransportSettings(const maptransportrec& transport, EConModKVX& model);
// COVATTS of an older file: the coverage type chooses the model's simulator and the coverage's lists.
void feiReadCoverageType(MapReadState& state, std::string& line);
// The coverage's AREAL list becomes every areal property its model offers.
void feiTakeAllArealNames(ECovAtts& atts);
// The point and node lists, made front first, take the file's order.
void feiPutPointsInFileOrder(coveragerec& coverage);
// The clean-up of a finished coverage block: incomplete arcs and empty polygons go, the point and
// node lists take the file's order.
void feiFinishCoverageBlock(MapReadState& state);
