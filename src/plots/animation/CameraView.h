#pragma once
// The camera positions of a moving-view animation: the key views the user sets on frames, and the
// view of every frame between them.
#include <vector>

class ECameraView {
 public:
  virtual ~ECameraView() = default;

  int frame = 0;  // the frame this view is reached at; 0 for views made by interpolation
  double bearing = 0.0;
  double dip = 0.0;
  double lookAtX = 0.0, lookAtY = 0.0, lookAtZ = 0.0;
  double width = 1.0;  // of the visible world area

  // The six numbers, not the frame.
  bool operator==(const ECameraView& other) const;
  // The current graphics view, at frame 0.
  void FromCurrentView();
  // Makes this view the current graphics view.
  void Apply() const;
};

// The view of every frame 0 .. frames - 1: a key view on its own frame, the first before the first key
// frame, the last after the last, and between two key views dip, look-at point and width linearly and
// the bearing along the shorter turn. The key views need not be sorted; at least one is needed and
// their frames must lie below the count.
std::vector<ECameraView> fliBuildCameraPath(const std::vector<ECameraView>& keyViews, int frames);
