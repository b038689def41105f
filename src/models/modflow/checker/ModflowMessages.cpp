/*
 * Turns a record's code and two numbers into a line of text and supplies the formatter for the
 * report builder. The code finds a printf text, and the branch chosen by code decides what the
 * numbers mean: a cell id, layer, stress period, material id or parameter index. Pilot-point
 * messages are put together by text replacement instead, from names that
 * mfiGetParameterScatterInfo gathers from the current simulation.
 */
#include "models/modflow/checker/ModflowMessages.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "models/modflow/checker/CheckGrid.h"
#include "models/modflow/checker/ModflowMessageTable.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

constexpr const char* kUnsupported = " Warning: Unsupported error id in MODFLOW model checker.";

// The pointer refers into the simulation's own parameter container, so use it before that
// container changes.
const EMf2kParam* parameterAt(int index) {
  const EMfSimulation* sim = mfSimulation().get();
  if (!sim || index < 0 || index >= static_cast<int>(sim->parameters.size())) return nullptr;
  return &*std::next(sim->parameters.begin(), index);
}

std::string materialName(int id) {
  const materialrec* material = mlFindMaterialById(id);
  return material ? material->name : std::string();
}

bool in(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

// Replaces the first "what" at or after from by the text; the position after it.
size_t substitute(std::string& text, const char* what, const std::string& by, size_t from) {
  // Returning the position after the inserted text lets the next call start there. A set named
  // "a%d" is thus not mistaken for the point's placeholder.
  const size_t at = text.find(what, from);
  if (at == std::string::npos) return from;
  text.replace(at, std::strlen(what), by);
  return at + by.size();
}

// A text longer than the slot is cut, with one place kept for the terminator.
void copyCut(mcLineSlot& slot, const std::string& text) {
  const size_t n = std::min(text.size(), slot.size() - 1);
  std::memcpy(slot.data(), text.data(), n);
  slot[n] = '\0';
}

// The pilot-point texts: the parameter, the scatter set with its data set and time when named, and
// the point. Names are put in as they are, so a '%' in one stays text.
void formatScatterMessage(const char* base, int parameter, int point, mcLineSlot& slot) {
  std::string name, set, dataSet;
  double time = 0.0;
  bool hasTime = false;
  // The slot was emptied by the caller and stays empty here.
  if (!mfiGetParameterScatterInfo(parameter, name, set, dataSet, time, hasTime)) return;
  std::string where = "scatter set '" + set + "'";
  if (!dataSet.empty()) where += ", data set '" + dataSet + "'";
  if (hasTime) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, ", at time %1.2lf", time);
    where += buffer;
  }
  std::string text = base;
  // The replacements must run in the order the placeholders stand in the text, since each search
  // begins where the last one ended.
  size_t at = substitute(text, "'%s'", "'" + name + "'", 0);
  at = substitute(text, "scatter set '%s'", where, at);
  substitute(text, "%d", std::to_string(point), at);
  copyCut(slot, text);
}

}  // namespace

void mfGetModflowCheckMessage(int code, int first, int second, mcLineSlot& slot) {
  slot[0] = '\0';
  const char* text = mfModflowCheckText(code);
  if (!text) {
    mcFormatLine(slot, "%s", kUnsupported);
    return;
  }
  // Worked out for every code, though first may be a layer or a material; only the cell branches
  // use it.
  const mfCellIndex a = mfiCellIndex(first);
  if (code >= 160 && code <= 169) {
    formatScatterMessage(text, first, second, slot);
  } else if ((code >= 124 && code <= 159) || (code >= 170 && code <= 176)) {
    if (const EMf2kParam* p = parameterAt(first)) mcFormatLine(slot, text, p->name.c_str());
  } else if (code >= 111 && code <= 122) {
    mcFormatLine(slot, text, materialName(first).c_str());
  } else if (code == 55) {
    // The two neighbours along i: a cell with i = 5 prints 4, 1, 1 and 5, 1, 1. Codes 56 and 57 do
    // the same along j and k.
    mcFormatLine(slot, text, a.i - 1, 1, 1, a.i, 1, 1);
  } else if (code == 56) {
    mcFormatLine(slot, text, 1, a.j - 1, 1, 1, a.j, 1);
  } else if (code == 57) {
    mcFormatLine(slot, text, 1, 1, a.k - 1, 1, 1, a.k);
  } else if (code == 71 || code == 79) {
    const mfCellIndex b = mfiCellIndex(second);
    // Code 71 prints the first cell and then the second; code 79 prints them the other way round.
    const mfCellIndex& named = code == 71 ? a : b;
    const mfCellIndex& other = code == 71 ? b : a;
    mcFormatLine(slot, text, named.i, named.j, named.k, other.i, other.j, other.k);
  } else if (code == 80) {
    mcFormatLine(slot, text, first + 1, first);
  } else if (code == 65 || code == 66) {
    mcFormatLine(slot, text, first, second);
  } else if (std::strstr(text, "i=%d, j=%d, k=%d")) {
    // A cell, with the stress period after it when the text names one.
    mcFormatLine(slot, text, a.i, a.j, a.k, second);
  } else if (in(code, {38, 39, 40, 41, 43, 45, 46, 48, 49, 51, 52, 78})) {
    mcFormatLine(slot, text, second);
  } else {
    // Layers, the output-control periods (30, 31) and the texts without numbers.
    mcFormatLine(slot, text, first);
  }
}

int mfBuildModflowCheck(const mcErrorRecord* records, int count, mcReportLines& lines, mcCheckOptions options) {
  return mcBuildCheckLines(records, count, lines, options, mfGetModflowCheckMessage, "mfBuildModflowCheck");
}

bool mfiGetParameterScatterInfo(int index, std::string& name, std::string& scatterSet, std::string& dataSet,
                                double& time, bool& hasTime) {
  name.clear(), scatterSet.clear(), dataSet.clear();
  time = 0.0, hasTime = false;
  const EMf2kParam* p = parameterAt(index);
  if (!p || !p->usesPilotPoints) return false;
  EInterpOptions options = p->PilotPoints();
  scatterrec* set = options.FindScatterSet();
  functionrec* data = set ? options.FindDataSet(set) : nullptr;
  // Covers a missing scatter set as well, because data stays null without one.
  if (!data) return false;
  name = p->name;
  scatterSet = set->GetName();
  if (set->points.scalars.count() > 1) dataSet = data->GetName();
  if (data->GetNumTimesteps() >= 2) {
    // A negative step index is raised to 0, the first time step.
    time = data->GetTime(std::max(options.GetTimeStepIndex(data), 0));
    hasTime = true;
  }
  return true;
}
