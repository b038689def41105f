#pragma once
// The refinement marks of one element's corners, as every shape's classifier reads them.
struct elementrec;

struct mriCornerMarks {
  int marks[8] = {};
  int count = 0;   // corners
  int marked = 0;  // bit i for a corner i with mark 1
  int sum = 0;
  bool binary = true;  // every mark is 0 or 1
};

mriCornerMarks mriReadCornerMarks(const elementrec* element);
// Shows "Un-treated case for <what>: m0, m1, ...  Please report to TORB." as an error.
void mriReportUntreatedCase(const char* what, const mriCornerMarks& marks);
