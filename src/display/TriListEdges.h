#pragma once
// The edges of a triangle list (solids, cross sections): each drawn once, the edges of nearly
// coplanar neighbours left out when a feature angle is given, material boundaries always kept.
struct trilistrec;

// Feature angle in degrees; at or below 1e-6 every edge is drawn. Polls Escape between triangles and
// stops there. True when any edge was drawn; false too after an out-of-memory report.
bool dpDisplayMtriListEdges(trilistrec* list, double featureAngle);
