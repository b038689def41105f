#pragma once
// MODFLOW > Source/Sink Packages > "Recharge Package..." and "ET Package...", and the recharge and
// ET array items of the project tree. Without the package record nothing opens (false).
bool mfEditRecharge();
// The tree code of the array shown first: -11 maximum ET rate, -6 extinction depth, else the surface.
bool mfEditET(int code);
