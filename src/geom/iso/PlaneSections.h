#pragma once
// Sections of the 3D grid and the 3D mesh by the plane a x + b y + c z + d = 0: the zero iso-surface
// of the plane function, built with the iso-surface machinery. The cross sections along the
// coordinate axes ask for them.
struct trilistrec;

// material -1 cuts every material. Null when nothing is cut, in ortho mode ("Iso-surfaces aren't
// supported in ortho mode") or when memory runs out.
trilistrec* isDefineGridCrossSection(double a, double b, double c, double d, int material);
// Null without elements ("Cannot cut cross section without any elements.").
trilistrec* isDefineMeshCrossSection(double a, double b, double c, double d, int material);
