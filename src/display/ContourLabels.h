#pragma once
// Contour labels: the value of a contour written on the contour. Each contoured object keeps one
// list of labels, newest first; automatic labels are spaced along the contour lines, hand-placed
// ones are added where the user clicks. The angle keeps the text from reading upside down.
#include <new>
#include <vector>

#include "base/geom/Point3d.h"
#include "display/contour/ContourLines.h"

class EDispAttFontKVX;

struct contourlabelrec {
  contourlabelrec* next = nullptr;
  Point3d midpoint;    // where the text is drawn
  Point3d endPoint;    // a second point on the contour: with the midpoint, its direction
  double angle = 0.0;  // degrees, in 0..90 or 270..360
  double value = 0.0;
  unsigned view = 0;   // the view the angle holds for (cniLabelView)
};

// Frees every node of a singly linked list and clears the head.
template <class Node>
void cnFreeLinkedList(Node*& head) {
  while (head) {
    Node* next = head->next;
    delete head;
    head = next;
  }
}

// The text direction of the chord A -> B in degrees, folded into 0..90 or 270..360: from world
// coordinates in the plan view, else from the screen positions (screen y grows downward). A chord
// that folds to a full turn is given as 0, so that a filled label is drawn like an unfilled one.
double cniLabelAngle(const Point3d& a, const Point3d& b);
// An automatic label on the chord A -> B pushed onto the list; null (reported) when out of memory.
contourlabelrec* cniNewLabel(double value, const Point3d& a, const Point3d& b, contourlabelrec*& head);
// Pushes a hand-placed label unless one with the same midpoint (within the xy tolerance in x, y and
// z) is already listed, in which case the new label is freed and the caller's pointer cleared. True
// when it was added.
bool cniAddLabel(contourlabelrec*& label, contourlabelrec*& head);
// The automatic labels of one sorted contour line of the given length, spaced by the label
// spacing: none for a line shorter than a tenth of the spacing, one on a two-point line, else on
// the spans where the running length passes the next label position (never on the first span).
void cniLabelContourLine(const std::vector<Point3d>& points, bool closed, double length, double spacing, double value,
                         contourlabelrec*& head);

// The automatic labels of an object's label list, made while its contours are drawn: spaced by
// the label options ("Autospace" first recomputes the spacing from the data extents).
class ContourLabelList : public ContourLabelSink {
 public:
  explicit ContourLabelList(contourlabelrec*& head) : head_(head) {}
  bool empty() const override { return head_ == nullptr; }
  void labelLine(const contourlooprec& line, double value) override;

 private:
  contourlabelrec*& head_;
};

// Draws every label of a list in the label attribute while stop stays clear (it is cleared first),
// then marks the angles valid.
void cnDrawContourLabels(contourlabelrec* head, bool& stop);
// One label: its value in the attribute's number format, on a box of the background or fill colour
// by the fill mode; along the contour (the angle recomputed on screen while the angles are not
// valid) when "Parallel" is on, else horizontal.
void cniDrawContourLabel(contourlabelrec& label, const EDispAttFontKVX& attribute);
// The label text attribute, for the builders that set up a label display list.
void cnCopyLabelAttributes(EDispAttFontKVX& attribute);

// The flag that says the stored angles match the view; the view clears it when it changes.
void cnSetLabelAnglesValid(bool valid);
bool cnGetLabelAnglesValid();
// The number of the view as labels are drawn now: it changes with anything that turns a chord on
// the screen, and when the flag above is cleared. A parallel label whose stored number differs takes
// its angle again when drawn, whichever list it is in.
unsigned cniLabelView();
