#pragma once
// The Coordinate Transformation wizard: step 1 chooses a geographic system transformation or a
// translate / rotate / scale, step 2 asks for the two systems or the one operation.
#include <string>

class ECoordinateSystem;

// True when the wizard ended with Finish. After a system transformation the project system is the
// "Convert To..." system, fromSys the "Convert From..." system and toSys the new project system; after
// a translate / rotate / scale only the local matrix (and transform) changed and the two records are
// left as they were. Cancel changes nothing.
bool csCoordTransformWizard(double xmin, double xmax, double ymin, double ymax, ECoordinateSystem& fromSys,
                            ECoordinateSystem& toSys, bool convertProject, const std::string& objectName);
