#pragma once
// The meshing options of a coverage's polygons and the refinement of its points, copied from the
// coverage attribute tables into the feature records before the coverage is meshed.
class coveragerec;

// With transfer set: false without an attribute set; else every polygon after the universal one
// takes its meshing type, bias and material from "Mesh opts.", "Bias" and "Material" when the
// options name "Meshing options" (type 3 and bias 1.0 otherwise), and every point whose "Refine" is
// non-zero gets a refinement record with that value and its "Elem. size". With transfer clear the
// points' refinement records are freed.
bool feTransferMeshingAttributes(coveragerec* coverage, bool transfer);
