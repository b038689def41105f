#pragma once
// The point of a triangulated point set nearest to a place: inside the triangulation a corner of
// the triangle that holds the place, outside it the nearest point of the whole set.
struct tintrianglerec;
struct trianglelistrec;
struct vertexlistrec;
struct vertexrec;

// lastFound keeps the triangle found last so that a run of nearby places starts its search there;
// start it null. Null when the set has no point.
vertexrec* gnNearestTriangulationVertex(const vertexlistrec& points, const trianglelistrec& triangles, double x,
                                        double y, tintrianglerec*& lastFound);
