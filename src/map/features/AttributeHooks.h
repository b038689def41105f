#pragma once
// The calls by which the feature allocators and deletions keep a coverage's attribute tables one row
// per feature. The attribute layer installs its implementation; until it does, the default one
// keeps no tables: its add hooks only reset the new feature's property record and answer true, as a
// layer that is not loading does.
#include <cstdint>
#include <memory>

#include "map/features/FeatureRecords.h"

class coveragerec;
struct fnodeinforec;
struct fpointrec;
struct farcrec;
struct fpolyrec;
struct farcgrouprec;

class feAttributeHooks {
 public:
  virtual ~feAttributeHooks() = default;
  // Creates the coverage's attribute set; false after an out-of-memory report.
  virtual bool InitializeCoverage(coveragerec*) { return true; }
  // Lets go of what the layer keeps for a coverage that is being deleted; called twice per deletion.
  virtual void FreeCoverage(coveragerec*) {}
  // The target takes a copy of the source's attribute set.
  virtual void CopyCoverage(const coveragerec* /*from*/, coveragerec* /*to*/) {}
  // One default row per point, arc, arc group and polygon of the coverage.
  virtual void ResetRows(coveragerec*) {}
  // type 'p' free point, 'n' node.
  virtual bool AddPoint(coveragerec*, fnodeinforec* info, unsigned char type);
  virtual void RemovePoint(fnodeinforec*, coveragerec*, unsigned char /*type*/) {}
  virtual bool AddArc(farcrec* arc, coveragerec*);
  virtual void RemoveArc(farcrec*, coveragerec*) {}
  virtual bool AddPolygon(fpolyrec* polygon, coveragerec*);
  virtual void AddArcGroup(farcgrouprec*, coveragerec*) {}
  virtual void RemoveArcGroup(coveragerec*, farcgrouprec*) {}
  virtual void RemovePolygon(fpolyrec*, coveragerec*) {}
  // The copies hand the property record over; the layer adds its row's values.
  virtual void CopyPolygon(const fpolyrec* from, fpolyrec* to, coveragerec*);
  virtual void CopyArc(const farcrec* from, farcrec* to, coveragerec*);
  virtual void CopyPoint(const fpointrec* from, fpointrec* to, coveragerec*);
  // The new piece holds the part of the arc beyond the fraction of its plan length; it starts at
  // the split node and holds a copy of the arc's values.
  virtual void SplitArc(farcrec* /*arc*/, farcrec* /*piece*/, double /*fraction*/, coveragerec*) {}
  // The survivor's end survivorEnd (0 start, 1 end) was at the joined node and now is the removed
  // arc's far end removedEnd; the removed arc is deleted afterwards.
  virtual void JoinArc(farcrec* /*survivor*/, int /*survivorEnd*/, const farcrec* /*removed*/, int /*removedEnd*/,
                       coveragerec*) {}
  // The arc's start and end have been swapped.
  virtual void ReverseArc(farcrec* /*arc*/, coveragerec*) {}
};

// While suspended, the point, arc and arc-copy hooks do nothing (the add hooks answer false): a bulk
// rebuild of features makes its own rows. The polygon and arc-group hooks keep working.
void feSetAttributeHooksSuspended(bool suspended);
bool feAttributeHooksSuspended();

// The coverages' busy hook (feSetHookRoutine): 1 suspends the hooks, 0 puts back the state they had
// before the 1. Answers 0.
int feStoreHookValue(int busy);

// Suspends the hooks for its lifetime and puts the previous state back on every way out.
class feAttributeHookSuspension {
 public:
  feAttributeHookSuspension() : m_previous(feAttributeHooksSuspended()) { feSetAttributeHooksSuspended(true); }
  ~feAttributeHookSuspension() { feSetAttributeHooksSuspended(m_previous); }
  feAttributeHookSuspension(const feAttributeHookSuspension&) = delete;
  feAttributeHookSuspension& operator=(const feAttributeHookSuspension&) = delete;

 private:
  bool m_previous;
};

// The model blocks every arc and polygon carries: defaults, copies of the scalar fields (the cell
// lists stay with their owner) and release of the cell lists.
void feiInitArcModelBlock(farcproprec& block);
bool feiCopyArcModelBlock(farcproprec& to, const farcproprec& from);
bool feiFreeArcModelBlock(farcproprec& block);
void feiInitPolygonModelBlock(fpolyproprec& block);
bool feiCopyPolygonModelBlock(fpolyproprec& to, const fpolyproprec& from);
bool feiFreePolygonModelBlock(fpolyproprec& block);

// Installs the attribute layer's hooks; null puts the default back.
void feSetAttributeHooks(std::unique_ptr<feAttributeHooks> hooks);

bool feInitializeCoverageAttributes(coveragerec* coverage);
void feiFreeCoverageAttributes(coveragerec* coverage);
void feCopyCoverageAttributes(const coveragerec* from, coveragerec* to);
void fcResetAttributeRows(coveragerec* coverage);
bool feiInitPointData(coveragerec* coverage, fnodeinforec* info, unsigned char type);
void feiDeletePointAttributes(fnodeinforec* info, coveragerec* coverage, unsigned char type);
bool feiInitArcData(farcrec* arc, coveragerec* coverage);
void feiDeleteArcAttributes(farcrec* arc, coveragerec* coverage);
bool feiInitPolygonData(fpolyrec* polygon, coveragerec* coverage);
void feiInitArcGroupAttributes(farcgrouprec* group, coveragerec* coverage);
// Deletes the rows of the group's id from the coverage's arc-group table.
void fcRemoveArcGroupAttributes(coveragerec* coverage, farcgrouprec* group);
void feRemovePolygonAttributes(fpolyrec* polygon, coveragerec* coverage);
void feiCopyPolygonData(const fpolyrec* from, fpolyrec* to, coveragerec* coverage);
void feCopyArcAttributes(const farcrec* from, farcrec* to, coveragerec* coverage);
void feCopyPointAttributes(const fpointrec* from, fpointrec* to, coveragerec* coverage);
void feiSplitArcAttributes(farcrec* arc, farcrec* piece, double fraction, coveragerec* coverage);
void feiJoinArcAttributes(farcrec* survivor, int survivorEnd, const farcrec* removed, int removedEnd,
                         coveragerec* coverage);
void feReverseArcAttributes(farcrec* arc, coveragerec* coverage);
