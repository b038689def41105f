/*
 * Supplies the text formatting, line output and coverage walk that the observation writers share.
 * A writer gathers comments and data lines in mfobsfilelines, fills in the reserved first data
 * line once its counts are known, and then calls Write. The walk filters the map tree down to
 * coverages of MODFLOW models that have attributes and passes each to a callback.
 */
#include "models/modflow/observations/ObservationText.h"

#include <cstdarg>

#include "base/text/FormatReal.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageTreeItem.h"

std::string mfObsReal(double value) { return ouFormatReal(value, -1, 15, 0); }

// Formats twice: the first pass measures the length and the second fills the string. A va_list
// cannot be read twice, hence the copy.
std::string mfObsFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // A negative length, which reports a formatting error, gives an empty string.
  std::string text(n > 0 ? static_cast<std::size_t>(n) : 0u, '\0');
  // The extra byte is for the terminator, which lands on the string's own closing null.
  if (n > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  return text;
}

// data[0] must be set before this call, or an empty line stands where item 1 belongs.
void mfobsfilelines::Write(std::FILE* file) const {
  std::fputs("#           CoverageGUID ObjectType ID X Y Time OBNAME\n", file);
  for (const std::string& c : comments) std::fprintf(file, "#KVXCOMMENT %s\n", c.c_str());
  for (const std::string& d : data) std::fprintf(file, "%s\n", d.c_str());
}

void mfForEachModflowCoverage(const std::function<void(coveragerec& coverage, ECovAtts& atts)>& visit) {
  mfForEachModflowCoverageOfModel([&](coveragerec& coverage, ECovAtts& atts, const EConModKVX&) { visit(coverage, atts); });
}

void mfForEachModflowCoverageOfModel(
    const std::function<void(coveragerec& coverage, ECovAtts& atts, const EConModKVX& model)>& visit) {
  const ETreeItem* root = ptGetModuleRoot(MK_MAP);
  if (!root) return;
  std::vector<ETreeItem*> models;
  ptFindItemsOfKind(root, TI_CONMOD, models);
  for (ETreeItem* item : models) {
    const auto* model = dynamic_cast<ETreeItemConMod*>(item);
    if (!model || !model->GetModel() || model->GetModel()->GetModel() != "MODFLOW") continue;
    std::vector<ETreeItem*> coverages;
    ptFindItemsOfKind(item, TI_COVER, coverages);
    for (ETreeItem* c : coverages) {
      const auto* entry = dynamic_cast<ETreeItemCover*>(c);
      coveragerec* coverage = entry ? entry->Coverage() : nullptr;
      // The callback takes references, so entries without a coverage or an attribute set are
      // dropped here.
      if (ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr) visit(*coverage, *atts, *model->GetModel());
    }
  }
}
