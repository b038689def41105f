/*
 * Writes the FEMWATER boundary condition file for the 3D mesh: titles and control cards, curves,
 * materials, then the cards of wells, faces and nodes. Those cards hold series ids instead of
 * values, so constants are first gathered into one-point series. numberConstants stores an id in
 * each constant's seriesId, writeConstantBlocks writes the series, and the later cards read the
 * ids back through seriesOf, which fixes the order of these steps in writeBody. Writing also
 * changes live data: the seriesId of boundary values and the porosity of materials with a moisture
 * curve.
 */
#include "models/femwater/FemwaterBcDataFile.h"

#include <cmath>

#include "base/text/PathParts.h"
#include "core/files/CardFiles.h"
#include "data/materials/ConductivityType.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/series/XYSeriesFiles.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/FemwaterControlCards.h"
#include "models/femwater/FemwaterRecord.h"
#include "plots/series/TimeSeriesDatabase.h"
#include "plots/series/XYSeries.h"

namespace {

std::string real(double value) { return daFormatCardReal(value); }

// The tolerance is relative and about the size of one rounding step: near 100 it is 2e-14, so
// neighbouring doubles there match. Among finite values 0 equals only 0, and a NaN equals nothing.
bool equalConstants(double value, double v) { return std::fabs(value - v) <= std::fabs((value + v) * 1e-16); }

// The lowest id whose constant counts as equal, -1 for none.
int findEqual(const fwconstantseries& series, double value) {
  // A NaN or an infinity cannot bound a range of neighbouring keys, so the value is compared with
  // the stored constants in turn.
  if (!std::isfinite(value)) {
    for (const auto& [id, v] : series.values)
      if (equalConstants(value, v)) return id;
    return -1;
  }
  int found = -1;
  // About twice the tolerance of equalConstants, so that rounding of the bounds cannot drop a
  // match; the exact test follows in the loop. For 100 the search reaches about 4e-14 to each
  // side.
  const double reach = std::fabs(value) * 4e-16;
  const auto end = series.byValue.upper_bound(value + reach);
  // Keys are ordered by value and not by id, so the search goes on after a match to find the
  // lowest id.
  for (auto it = series.byValue.lower_bound(value - reach); it != end; ++it)
    if (equalConstants(value, it->first) && (found < 0 || it->second < found)) found = it->second;
  // Infinite constants are kept out of byValue, so the range search above cannot meet them.
  for (int id : series.infinite)
    if (equalConstants(value, series.values.at(id)) && (found < 0 || id < found)) found = id;
  return found;
}

// Labels a constant that a further named user shares. Wells W1, W2 and W3 with the same flow give
// "W1", then "W1_others", which the third leaves alone because it already contains "others". A
// constant first met without a name takes the name given here.
void nameShared(fwconstantseries& series, int id, const std::string* name) {
  const auto it = series.names.find(id);
  if (it == series.names.end()) {
    series.names[id] = name ? *name : std::string();
    return;
  }
  if (!it->second.empty() && it->second.find("others") == std::string::npos) it->second += "_others";
}

void writeSeriesList(std::FILE* file, const char* list, const reftimerec& refTime) {
  std::vector<int> ids;
  xyGlobalDatabase().GetCrvsInList(list, ids);
  for (int id : ids) xyWriteSeriesXY1(file, refTime, XY_WRITE_ONE, id);
}

// A missing curve is -1 in the material record but 0 on the SP1 card.
int curveField(int id) { return id == -1 ? 0 : id; }

// Goes by the material zones of the mesh, so a material that no zone uses is not written. Zones
// whose material is missing or has no FEMWATER data are passed over.
void writeMaterials(std::FILE* file, const meshrec& mesh) {
  for (const materialzone* zone = mesh.materialZones.get(); zone; zone = zone->next.get()) {
    materialrec* material = mlGetMaterialById(zone->id);
    if (!material || !material->femwater) continue;
    femwatermatrec& m = *material->femwater;
    if (m.moistureCurve != -1) {
      const int points = xyGetNumPoints(m.moistureCurve);
      // The last point of the moisture curve supplies the porosity, replacing the value stored in
      // the material itself; a curve without points gives 0. This has to precede the MP2 card,
      // which prints it.
      m.porosity = points > 0 ? xyGetYValue(m.moistureCurve, points - 1) : 0.0;
    }
    std::fprintf(file, "MP2 %3d %s %s %s %s %s %s %s %s %s\n", zone->id, real(m.kxx).c_str(), real(m.kyy).c_str(),
                 real(m.kzz).c_str(), real(m.kxy).c_str(), real(m.kxz).c_str(), real(m.kyz).c_str(),
                 real(m.compressibility).c_str(), real(m.porosity).c_str(), real(m.effPorosityRatio).c_str());
    std::fprintf(file, "MP5 %3d %s %s %s %s %s %s %s %s %s %s\n", zone->id, real(m.distributionCoeff).c_str(),
                 real(m.bulkDensity).c_str(), real(m.longDispersivity).c_str(), real(m.latDispersivity).c_str(),
                 real(m.molecularDiffusion).c_str(), real(m.tortuosity).c_str(), real(m.decayConstant).c_str(),
                 real(m.freundlichOrLangmuir).c_str(), real(m.rateDissolved).c_str(), real(m.rateAdsorbed).c_str());
    // A material without curves writes no SP1, whatever the materials before it had.
    if (m.moistureCurve != -1 || m.relCondCurve != -1 || m.waterCapCurve != -1)
      std::fprintf(file, "SP1 %3d %3d %3d %3d\n", zone->id, curveField(m.moistureCurve), curveField(m.relCondCurve),
                   curveField(m.waterCapCurve));
  }
}

// Heads equal to their node's elevation are written as constants too.
void numberConstant(fwconstantseries& series, fwbcrec* bc, bool withNames, const std::string* name,
                    bool elevationHeads = false) {
  if (!bc) return;
  // Transient values keep their own curve and are left untouched here.
  if (bc->valueType == FW_CONSTANT || (elevationHeads && bc->valueType == FW_ELEVATION_HEAD))
    bc->seriesId = fwiGetConstantSeriesId(series, withNames, bc->value, name);
}

// The order of the walk decides the ids: wells, then faces, then nodes. With 12 as first id, a
// well flow of 5 gets 12, a face flow of 0 gets 13, and a node head of 5 shares 12. Only well
// flows pass on a name.
void numberConstants(fwconstantseries& series, const meshrec& mesh) {
  for (fwwellrec* w = mesh.fwWells; w; w = w->next) {
    numberConstant(series, w->flow.get(), true, &w->name);
    numberConstant(series, w->conc.get(), false, nullptr);
  }
  for (bdfacerec* f = mesh.boundaryFaces; f; f = f->next) {
    numberConstant(series, f->flowBc.get(), false, nullptr);
    numberConstant(series, f->concBc.get(), false, nullptr);
  }
  for (bdnoderec* n = mesh.boundaryNodes; n; n = n->next) {
    numberConstant(series, n->headBc.get(), false, nullptr, true);
    numberConstant(series, n->concBc.get(), false, nullptr);
  }
}

// Each constant becomes a series with a single point at time 0, labelled "constant" when it has no
// name or an empty one.
void writeConstantBlocks(std::FILE* file, const fwconstantseries& series) {
  for (const auto& [id, value] : series.values) {
    const auto name = series.names.find(id);
    const bool named = name != series.names.end() && !name->second.empty();
    std::fprintf(file, "XY1 %d 1 0 0 0 0.0 %s\n", id, named ? name->second.c_str() : "constant");
    std::fprintf(file, "0.000 %s\n", real(value).c_str());
  }
}

// For anything but a transient value the id is the one numberConstants stored, so it is valid only
// after that has run for this file.
int seriesOf(const fwbcrec& bc) { return bc.valueType == FW_TRANSIENT ? bc.curveId : bc.seriesId; }

void writeNodeCard(std::FILE* file, const char* card, int node, const fwbcrec* bc) {
  if (bc) std::fprintf(file, "%s %5d %5d\n", card, node, seriesOf(*bc));
}

// The face's card for its value of one kind, as "RS1", "CB2" and the like.
void writeFaceCard(std::FILE* file, const char* card, const bdfacerec& face, const fwbcrec* bc, int kind) {
  // Faces are stored counting from 0 and written counting from 1: face 0 of an element appears as
  // 1.
  if (bc && bc->bcType == kind)
    std::fprintf(file, "%s %5d %5d %5d\n", card, face.element->id, face.face + 1, seriesOf(*bc));
}

void writeFaceCards(std::FILE* file, const meshrec& mesh, const char* flowCard, const char* concCard, int kind) {
  for (const bdfacerec* f = mesh.boundaryFaces; f; f = f->next) {
    writeFaceCard(file, flowCard, *f, f->flowBc.get(), kind);
    writeFaceCard(file, concCard, *f, f->concBc.get(), kind);
  }
}

void writeBody(std::FILE* file, const meshrec& mesh) {
  femwaterrec& r = fwRecord();
  std::fputs("3DFEMWBC\n", file);
  fwWriteModelTitles(file);
  fwWriteModelControlCards(file);
  mlWriteConductivityType(file);
  fwWriteFluidPropertyCards(file);
  if (r.output.variableTimeSteps == 1) xyWriteSeriesXY1(file, r.referenceTime, XY_WRITE_ONE, r.variableTimeStepSeries);
  for (const char* list : {"g_fwmoistconlist", "g_fwrelcondlist", "g_fwwatercaplist", kFwBcCurveList})
    writeSeriesList(file, list, r.referenceTime);
  writeMaterials(file, mesh);

  fwconstantseries series;
  // Constants are numbered after the last existing curve, so their ids cannot collide with those
  // of the curves written above: with 11 as last id, the first constant gets 12.
  series.firstId = xyGetLastSeriesId() + 1;
  numberConstants(series, mesh);
  writeConstantBlocks(file, series);

  for (const fwwellrec* w = mesh.fwWells; w; w = w->next) {
    writeNodeCard(file, "PS1", w->node->id, w->flow.get());
    writeNodeCard(file, "PS2", w->node->id, w->conc.get());
  }
  // Wells of one super node share a name; each group is a line with its node count and name,
  // followed by one node id per line.
  std::map<std::string, std::vector<noderec*>> groups;
  fwGroupSuperNodeWells(groups, mesh.fwWells);
  for (const auto& [name, nodes] : groups) {
    std::fprintf(file, "WSN %5d %s\n", static_cast<int>(nodes.size()), name.c_str());
    for (const noderec* n : nodes) std::fprintf(file, "%5d\n", n->id);
  }
  writeFaceCards(file, mesh, "RS1", "RS2", FW_RAIN_SEEP);
  std::fprintf(file, "RS3   %s     %s\n", real(r.pondingDepth).c_str(), real(r.minPressureHead).c_str());
  for (const bdnoderec* n = mesh.boundaryNodes; n; n = n->next) {
    writeNodeCard(file, "DB1", n->node->id, n->headBc.get());
    writeNodeCard(file, "DB2", n->node->id, n->concBc.get());
  }
  writeFaceCards(file, mesh, "CB1", "CB2", FW_FLUX);
  writeFaceCards(file, mesh, "NB1", "NB2", FW_GRAD_FLUX);
  fwWriteInitialConditionCards(file);
  std::fputs("END\n", file);
  // The initial head file lies in the model folder (the super file copies it there), so its name alone
  // is kept: a save writes into a folder of its own, whose path must not end up in the file.
  if (!r.icPressureHeadFile.empty())
    std::fprintf(file, "ICHD\t\"%s\"\n", ouGetFileName(r.icPressureHeadFile).c_str());
}

}  // namespace

// Finds or creates the series id for a constant. The new id is the first id plus the number of
// constants so far: 12 with three stored gives 15. Entries must therefore never be removed from
// values while ids are being given out.
int fwiGetConstantSeriesId(fwconstantseries& series, bool withNames, double value, const std::string* name) {
  const int equal = findEqual(series, value);
  if (equal >= 0) {
    if (withNames) nameShared(series, equal, name);
    return equal;
  }
  // Ids are handed out without gaps from the first, so the next free one follows the last.
  const int id = series.firstId + static_cast<int>(series.values.size());
  series.values[id] = value;
  // A NaN key would break the ordering byValue searches by, so it goes into values only; as it
  // never compares equal, each NaN gets an id of its own.
  if (std::isfinite(value))
    series.byValue.emplace(value, id);
  else if (!std::isnan(value))
    series.infinite.push_back(id);
  if (withNames && name) series.names[id] = *name;
  return id;
}

// False when the file cannot be opened or when closing it reports a failure, so the result is
// known only after the close.
bool fwWriteBCDataFile(const std::string& path) {
  CardFile file = daOpenCardFileForWriting(path);
  if (!file) return false;
  // Needs a name to last through writeBody; an unnamed temporary would end at this statement.
  const XYIndexedScope indexed;
  writeBody(file.get(), me3DMesh());
  return daCloseCardFileOrReport(file, path);
}
