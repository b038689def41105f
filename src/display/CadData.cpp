/*
 * Keeps the program's single CAD drawing and gives the rest of the code access to it. The drawing
 * is owned by a static pointer that dxSetCADData replaces, which destroys the old one, so pointers
 * and references obtained earlier must not be kept across a replacement. Both constructors end in
 * setUp, which makes sure that a solid and a dashed line type are known.
 */
#include "display/CadData.h"

#include <utility>

#include "base/Messages.h"
#include "display/CadDrawing.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr const char* kDashedDescription = "__ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __";

// Empty until dxSetLayerPointsForTinRequest stores a function.
CadTinPointsRequest& layerPointsRequest() {
  static CadTinPointsRequest request;
  return request;
}

std::unique_ptr<ECADData>& current() {
  static std::unique_ptr<ECADData> data;
  return data;
}

}  // namespace

ECADData::ECADData() {
  // The order matters: setUp reads the version to write the dashed type and takes the first named
  // line type, here CONTINUOUS, as the solid one.
  drawing.setVersion(dxDrawing::kRelease14);
  drawing.addTableRecord("LTYPE", {{2, "CONTINUOUS"}, {70, "0"}, {3, "Solid line"}, {72, "65"}, {73, "0"}, {40, "0.0"}});
  setUp();
}

ECADData::ECADData(dxDrawing read) : drawing(std::move(read)) { setUp(); }

void ECADData::setUp() {
  const std::vector<const dxRecord*> lineTypes = std::as_const(drawing).tableRecords("LTYPE");
  bool haveDashed = false;
  for (const dxRecord* type : lineTypes) {
    const std::string* name = dxGroupValue(type->groups, 2);
    if (!name) continue;
    if (solidLineType.empty()) solidLineType = *name;
    // The table holds one entry per name: a drawing saved here has its "DASHED" already.
    haveDashed = haveDashed || dxUpper(*name) == "DASHED";
  }
  if (!haveDashed) addDashedLineType();
  // These two are set on a drawing read from a file too, replacing its own values.
  drawing.setHeaderVariable("$PDMODE", 70, "32");
  drawing.setHeaderVariable("$PDSIZE", 40, "-2.0");
}

void ECADData::addDashedLineType() {
  // Release 13 and later give each element its shape flag.
  const std::string version = drawing.version();
  // The codes have equal length, so comparing text orders them: "AC1014" is above "AC1009",
  // "AC1006" is not. A drawing without a version counts as modern.
  const bool modern = version.empty() || version > "AC1009";
  // Group 73 counts the elements and group 40 is the pattern's length, 0.5 + 0.25 = 0.75; both
  // have to change along with the loop below. Each 74 must directly follow its 49.
  dxGroups dashed{{2, "DASHED"}, {70, "0"}, {3, kDashedDescription}, {72, "65"}, {73, "2"}, {40, "0.75"}};
  for (const char* element : {"0.5", "-0.25"}) {
    dashed.emplace_back(49, element);
    if (modern) dashed.emplace_back(74, "0");
  }
  drawing.addTableRecord("LTYPE", dashed);
}

// Null without a drawing. Unlike dxGetCADData it neither creates one nor marks anything dirty,
// which suits callers that only read.
ECADData* dxGetCADDataObject() { return current().get(); }

void dxSetCADData(std::unique_ptr<ECADData> data) {
  current() = std::move(data);
  dxiResetCADView();
}

bool dxHaveCADData() { return current() != nullptr; }

bool dxNewCADData() {
  dxSetCADData(std::make_unique<ECADData>());
  return true;
}

void dxDeleteCADData() {
  dxSetCADData(nullptr);
  drRequestRedraw(0);
}

// The flags are raised at the call, not at the change, so a caller should fetch the drawing anew
// for each round of edits.
dxDrawing& dxGetCADData() {
  if (!current()) dxNewCADData();
  // The caller may change the drawing.
  current()->strokesDirty = true;
  current()->extentsDirty = true;
  return current()->drawing;
}

// True means the caller may go on: at once for a Release 14 drawing, otherwise after the user's
// OK. The drawing's version stays as it is here; only forceR14 records the consent. Without a
// drawing the answer is false and nothing is asked.
bool dxConfirmVersionChange() {
  ECADData* data = current().get();
  if (!data) return false;
  if (data->drawing.version() == dxDrawing::kRelease14) return true;
  bool ok = false;
  utMessageOkCancel(MSG_QUESTION,
                    std::string("This operation will force the saved Cad file ") +
                        " format to be AutoCad Version 14. Continue...",
                    &ok);
  if (ok) data->forceR14 = true;
  return ok;
}

bool dxGetCADDisplay() { return !current() || current()->display; }

void dxSetCADDisplay(bool display) {
  // Without a drawing the setting is dropped, and dxGetCADDisplay goes on answering true.
  if (current()) current()->display = display;
}

void dxSetLayerPointsForTinRequest(CadTinPointsRequest request) { layerPointsRequest() = std::move(request); }

bool dxGetLayerPointsForTin(std::vector<Point3d>& points, std::string& tinName) {
  points.clear();
  // Calling an empty std::function would throw. On this return points is empty and tinName is
  // unchanged.
  if (!dxHaveCADData() || !layerPointsRequest()) return false;
  return layerPointsRequest()(points, tinName);
}
