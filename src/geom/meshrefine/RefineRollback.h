#pragma once
// Makes one refinement step all or nothing. New elements and new nodes go to the heads of the mesh's
// lists and new hash entries to the end of the world-node hash, so what a step made is whatever lies
// before the heads it started from: a step that fails removes exactly that and hands out the same ids
// again, leaving the mesh as it was before the step.
struct meshrec;
struct elementrec;
struct noderec;

class ERefineRollback {
 public:
  explicit ERefineRollback(meshrec& mesh);
  ~ERefineRollback();
  ERefineRollback(const ERefineRollback&) = delete;
  ERefineRollback& operator=(const ERefineRollback&) = delete;

  // The step succeeded: keep what it made.
  void Commit() { committed_ = true; }

 private:
  meshrec& mesh_;
  elementrec* elementHead_;
  int lastElementId_;
  noderec* firstNode_;
  int maxNodeId_;
  int hashEntries_;
  bool committed_ = false;
};
