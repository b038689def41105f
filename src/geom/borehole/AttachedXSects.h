#pragma once
// The borehole cross sections that end at a borehole, as the editing of boreholes meets them: a
// question before an edit that would delete them, and marking them for rebuilding after a borehole
// has moved. The borehole cross-section module installs what it knows of its sections; until it does,
// no borehole has any.
#include <functional>
#include <string>
#include <vector>

struct boreholerec;
struct contactrec;

struct bhAttachedXSectsSource {
  std::function<bool(const boreholerec&)> hasAttached;
  std::function<void(const boreholerec&)> markNotBuilt;
  // Deletes them, asking prefix + " will delete all attached cross sections. Continue?" first unless
  // quiet or the prefix is empty; the number deleted, 0 after Cancel.
  std::function<int(const boreholerec&, const std::string& prefix, bool quiet)> deleteAttached{};
  std::function<void()> markAllNotBuilt{};
  // Makes the sections that end at the first borehole end at the second instead.
  std::function<void(const boreholerec& from, boreholerec& to)> retarget{};
};
void bhSetAttachedXSectsSource(bhAttachedXSectsSource source);

bool bhHasAttachedXSects(const boreholerec& borehole);
// When sections end at the borehole and the action text is not empty, asks the action followed by
// " will delete all attached cross sections. Continue?"; false when the user declines.
bool bhConfirmDeleteAttachedXSects(const boreholerec& borehole, const std::string& action);
// Deletes the sections that end at the borehole, asking first as bhAttachedXSectsSource says; false
// when the user declined (nothing deleted), true otherwise.
bool bhDeleteAttachedXSects(const boreholerec& borehole, const std::string& prefix, bool quiet);
// Before selected boreholes, contacts or regions are deleted: the sections that end at their
// boreholes go, after one question (the title followed by " will delete all attached cross
// sections. Continue?") for the whole selection; false when the user cancelled (nothing deleted).
bool bhDeleteSelectionXSects(const std::vector<contactrec*>& selection, const std::string& title);
// Marks every section to be drawn again, after the borehole display options changed.
void bxMarkAllXSectsNotBuilt();
// Marks every section that ends at the borehole as not built.
void bxMarkAttachedXSectsNotBuilt(const boreholerec& borehole);
// Before a borehole is replaced by its copy, the sections that end at it are handed to the copy.
void bxRetargetAttachedXSects(const boreholerec& from, boreholerec& to);
