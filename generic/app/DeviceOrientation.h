// The device's orientation as the host reports it, corrected against the window the stage shows.
#pragma once

// 0 to 3, corrected against the window: a window wider than tall gives an odd value, one taller
// than wide an even value; -1 when the host cannot tell.
int getDeviceOrientation();
