#pragma once
// Kriging joins the interpolation engine's dispatch (method 4 in 2D, 2 in 3D), the option cards
// (the KRIGOPTSBEG block) and the settings exchange.
void krInstallKriging();
