/*
 * Passes questions and orders about attached cross sections on to a set of installed functions.
 * Any of them may be empty: queries then answer no, marking does nothing, and deletion reports
 * success because there is nothing to delete.
 */
#include "geom/borehole/AttachedXSects.h"

#include "base/Messages.h"
#include "geom/borehole/Borehole.h"
#include "data/tree/Questions.h"

namespace {

bhAttachedXSectsSource source;

}  // namespace

void bhSetAttachedXSectsSource(bhAttachedXSectsSource installed) { source = std::move(installed); }

bool bhHasAttachedXSects(const boreholerec& borehole) { return source.hasAttached && source.hasAttached(borehole); }

bool bhConfirmDeleteAttachedXSects(const boreholerec& borehole, const std::string& action) {
  // An empty action text means consent without a question.
  if (action.empty() || !bhHasAttachedXSects(borehole)) return true;
  bool yes = false;
  utAskYesNo(MSG_WARNING, action + " will delete all attached cross sections. Continue?", &yes, nullptr);
  return yes;
}

bool bhDeleteAttachedXSects(const boreholerec& borehole, const std::string& prefix, bool quiet) {
  // True covers both nothing attached and no deleter installed; false comes only from a deleter
  // that returns 0 or less.
  if (!bhHasAttachedXSects(borehole) || !source.deleteAttached) return true;
  return source.deleteAttached(borehole, prefix, quiet) > 0;
}

bool bhDeleteSelectionXSects(const std::vector<contactrec*>& selection, const std::string& title) {
  bool asked = false;
  for (const contactrec* c : selection) {
    if (!bhHasAttachedXSects(*c->borehole)) continue;
    // asked doubles as the quiet argument: false for the first borehole that has sections, so the
    // question can appear, and true for the rest.
    if (!bhDeleteAttachedXSects(*c->borehole, title, asked)) return false;
    asked = true;
  }
  return true;
}

void bxMarkAllXSectsNotBuilt() {
  if (source.markAllNotBuilt) source.markAllNotBuilt();
}

void bxMarkAttachedXSectsNotBuilt(const boreholerec& borehole) {
  if (source.markNotBuilt) source.markNotBuilt(borehole);
}

void bxRetargetAttachedXSects(const boreholerec& from, boreholerec& to) {
  if (source.retarget) source.retarget(from, to);
}
