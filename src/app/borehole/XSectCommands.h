#pragma once
// The commands of the borehole cross sections: the Boreholes menu's Cross Section Editor...,
// Auto-Create Blank Cross Sections..., Auto-Fill Blank Cross Sections... and Snap Cross Sections to
// TIN, the sections' explorer commands Auto-Fill and Clear, and the two cross-section tools.

enum XSectCommandId {
  CMD_XSECT_EDITOR = 37297,
  CMD_AUTO_CREATE_XSECTS = 38512,
  CMD_AUTO_FILL_XSECTS = 38514,
  CMD_AUTO_FILL_SELECTED_XSECTS = 38519,
  CMD_CLEAR_XSECTS = 38601,
  CMD_SNAP_XSECTS_TO_TIN = 38669,
};

// Cross Section Editor...: the one selected section (the explorer's chosen nodes when the command
// comes from the explorer, else the graphics selection) opens in the editor; otherwise "You can
// only select one cross section to enter Cross Section Editor.".
void bxCrossSectionEditorCommand();
// Clear: the same sections as the editor's (explorer nodes from the explorer, else the graphics
// selection) become blank again.
void bxClearXSectsCommand();
// Registers the module's services, the handlers, their enable rules and the tools.
void bxInstallBoreholeXSectCommands();
