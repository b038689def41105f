#pragma once
// Fine refinement: every edge of a refined element is split at its midpoint. Each pass returns 0, or
// 1 on failure with what it refined so far kept; either way the mesh's elements end up linked to
// their nodes and the world-node hash is freed.

// Every 3D element into tetrahedra.
int mriRefineAll3DElementsFine();
// Every 3D element into smaller elements of its own shape.
int mriRefineAll3DElementsFineAndRetainTypes();
// The selected elements, into tetrahedra (refinement type 1) or their own shapes (type 2), with the
// elements around them split as transitions so the mesh stays conforming.
int mriRefineSelected3DElementsFineAndRetainTypes();
// Every element into smaller elements of its own shape, or with pyramidsOnly only the pyramids, with
// transitions around them; the user's refinement choices stay as they were.
int mriRefine3DMeshKeepingShapes(bool pyramidsOnly);
