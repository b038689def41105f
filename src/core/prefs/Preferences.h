#pragma once
// The user's program-wide choices (prefsrec): general behaviour, images and CAD, 2D mesh, borehole,
// TIN and scatter-point editing defaults, plus the model executables (ModelExecutables.h). Read at
// start-up, edited in the Preferences dialog, written when it closes with OK, resettable to the
// factory values. The member initialisers are the factory values.

struct GeneralPreferences {
  bool showWelcomeDialog = true;
  bool useCompression = true;
  int compressionFactor = 1;  // 1 to 9
  bool confirmDeletions = false;
  bool changeModuleOnTreeSelection = true;
  bool scrollTreeOnModuleChange = false;
  double filledContourTolerance = 0.01;  // 0.001 to 0.5
};

struct ImagesCadPreferences {
  double copyBitmapScale = 1.0;  // 0.1 to 10
  int jpegCompression = 0;
  bool showCopyScaleDialog = true;
  int cadPointDrawing = 0;  // 0 points, 1 shapes; not stored
  bool specifyCadSymbolSize = false;
  double cadSymbolSize = 1.0;
  bool askToBuildPyramids = true;
};

struct Mesh2DPreferences {
  bool interpolateZOnInterior = true;
  double defaultZ = 0;
  int promptForZ = 0;  // 0 assign the default, 1 prompt
  bool insertNodesIntoTriangulation = false;
  bool checkForCoincidentNodes = true;
  bool retriangulateWhenDeleting = false;
  double minimumElementAspectRatio = 0.04;
};

struct BoreholePreferences {
  int rowsPerLift = 4;        // 1 or more
  int liftOverlap = 2;        // 0 or more, less than rowsPerLift
  int setsRetained = 5;       // 1 or more
  int xsectVertexSpacing = 2;  // 0 prompt, 1 do not redistribute, 2 default spacing
  double averageSlope = 0.01;
  double gapWeight = 1.0;
  double slopeWeight = 1.0;
  double lensThicknessRatio = 0.25;
  double spacingRatio = 0.1;
  bool slopeFromBoreholeTops = true;
};

struct TinPreferences {
  double defaultZ = 0;
  double minLengthRatio = 0.97;
  bool confirmZ = false;
  bool adjustBoundary = false;
  bool interpolateZOnInterior = true;
  bool extrapolateZOnExterior = true;
  bool retriangulateWhenDeleting = false;
  bool verticesLocked = true;
  int triangulationMethod = 1;
  int breaklineMethod = 0;  // 0 add supplementary points, 1 swap edges
};

struct ScatterPreferences {
  double defaultZ = 0;  // 3D only
  double defaultValue = 0;
  bool confirmDefaultValue = false;
};

struct PreferencesRecord {
  GeneralPreferences general;
  ImagesCadPreferences images;
  Mesh2DPreferences mesh2d;
  BoreholePreferences boreholes;
  TinPreferences tins;
  ScatterPreferences scatter2d;
  ScatterPreferences scatter3d;
};

// The program-wide record.
PreferencesRecord& prefsrec();

// Mode 0 read, 1 write, 2 factory values. Exchanges every group, the model executables included.
void ExchangePreferences(PreferencesRecord& record, int mode);
// One flag each, for the welcome dialog and the image import.
void ExchangeWelcomeDialog(int mode, bool* flag);
void ExchangePyramidQuestion(int mode, bool* flag);

// The compression factor when compression is on, else -1.
int GetCompressionFactor();
// Whether the CAD symbol size is specified; the size goes to size.
bool GetCadSymbolSize(double* size);
