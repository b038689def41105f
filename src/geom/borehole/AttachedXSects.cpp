#include "geom/borehole/AttachedXSects.h"

#include "base/Messages.h"
#include "data/tree/Questions.h"

namespace {

bhAttachedXSectsSource source;

}  // namespace

void bhSetAttachedXSectsSource(bhAttachedXSectsSource installed) { source = std::move(installed); }

bool bhHasAttachedXSects(const boreholerec& borehole) { return source.hasAttached && source.hasAttached(borehole); }

bool bhConfirmDeleteAttachedXSects(const boreholerec& borehole, const std::string& action) {
  if (action.empty() || !bhHasAttachedXSects(borehole)) return true;
  bool yes = false;
  utAskYesNo(MSG_WARNING, action + " will delete all attached cross sections. Continue?", &yes, nullptr);
  return yes;
}

bool bhDeleteAttachedXSects(const boreholerec& borehole, const std::string& prefix, bool quiet) {
  if (!bhHasAttachedXSects(borehole) || !source.deleteAttached) return true;
  return source.deleteAttached(borehole, prefix, quiet) > 0;
}

void bxMarkAllXSectsNotBuilt() {
  if (source.markAllNotBuilt) source.markAllNotBuilt();
}

void bxMarkAttachedXSectsNotBuilt(const boreholerec& borehole) {
  if (source.markNotBuilt) source.markNotBuilt(borehole);
}
