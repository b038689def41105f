#pragma once
// The grid commands of the menus and the project explorer, and the Create Grid dialog behind them.
void fdiInstallGridInterface();
// Data > 3D data -> 2D data: the conversion with its dialog; a converted dataset marks the project
// modified.
void ge3DDataTo2DData();
