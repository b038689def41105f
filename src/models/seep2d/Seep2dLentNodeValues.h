#pragma once
// A solution dataset contoured in the 2D mesh's place for a moment (the flow function, the pressure head).

class functionrec;

// While it lives the dataset stands in for the 2D mesh's shown scalar dataset: the nodes take its
// values, and at its end the dataset shown before and its values come back. The mesh's contours and
// the labels placed on them stay as they are, since no refresh of the shown dataset runs.
class Seep2dLentNodeValues {
 public:
  explicit Seep2dLentNodeValues(functionrec* dataset);
  ~Seep2dLentNodeValues();
  Seep2dLentNodeValues(const Seep2dLentNodeValues&) = delete;
  Seep2dLentNodeValues& operator=(const Seep2dLentNodeValues&) = delete;

 private:
  functionrec* shown_;
};
