#include "edit/selection/MapFeaturePicking.h"

void dpHighlightFeaturePoint(seFeatureKind, int, bool) {}
void dpHighlightFeatureArc(int, bool) {}
void dpHighlightArcGroup(int, bool) {}
void dpHighlightFeaturePoly(int, bool) {}

bool seDragSelectFeaturePoints(int, int, int) { return true; }
bool seDragSelectFeatureArcs(int, int) { return true; }
bool seDragSelectFeaturePolys(int, int) { return true; }
void sePickFeatureArcGroup(int, int) {}

void edRedrawFeatureNode(int) {}
bool seFindFeatureObject() { return false; }
