#include "map/conmod/CovAttsRegistry.h"

#include "base/text/GuidText.h"
#include "data/tree/TreeServices.h"
#include "map/features/FeatureRecords.h"

namespace {

const char* const kModaem = "MODAEM";

std::string keyOf(const coveragerec* coverage) { return utGuidToText(coverage->guid); }

}  // namespace

std::map<std::string, ECovAtts>& fcCoverageAttsRegistry() {
  static std::map<std::string, ECovAtts> registry;
  return registry;
}

void fcDeleteAllCoverageAtts() { fcCoverageAttsRegistry().clear(); }

ECovAtts* fcGetCoverageAtts(const coveragerec* coverage) {
  if (!coverage) return nullptr;
  auto found = fcCoverageAttsRegistry().find(keyOf(coverage));
  return found == fcCoverageAttsRegistry().end() ? nullptr : &found->second;
}

int fcCountObservations(const ECovAtts* atts) { return atts ? atts->GetNumObservationTypes() : 0; }

void fcNewCoverageAtts(const coveragerec* coverage) {
  if (!coverage) return;
  const std::string key = keyOf(coverage);
  fcCoverageAttsRegistry().try_emplace(key, key);
}

void fcSetCoverageAtts(const coveragerec* coverage, const ECovAtts& atts) {
  if (!coverage) return;
  const std::string key = keyOf(coverage);
  fcCoverageAttsRegistry().insert_or_assign(key, atts);
}

void fcDeleteCoverageAtts(const coveragerec* coverage) {
  if (coverage) fcCoverageAttsRegistry().erase(keyOf(coverage));
}

void fcCopyCoverageAtts(const coveragerec* target, const coveragerec* source) {
  ECovAtts* to = fcGetCoverageAtts(target);
  const ECovAtts* from = fcGetCoverageAtts(source);
  if (!to || !from || to == from) return;
  *to = *from;
  to->SetCoverageGuid(keyOf(target));
  to->CopyXYSeries();
  const bool besideOriginal = target->treeItem && source->treeItem &&
                              ptGetParentItem(target->treeItem) == ptGetParentItem(source->treeItem);
  if (to->GetConModName() == kModaem && from->m_defineBoundary && besideOriginal) {
    to->SetBcTypes({"Specified Head", "Specified Flow"});
    to->m_defineBoundary = false;
  }
}

void feInitArcAttributes(const farcrec* arc, const coveragerec* coverage) {
  ECovAtts* atts = fcGetCoverageAtts(coverage);
  if (!arc || !atts || atts->FindRow(FK_ARC, arc->id) != -1) return;
  atts->AddFeatureRow(arc->id, FK_ARC);
}
