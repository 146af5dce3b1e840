#pragma once
// A unit's hp or damage as the popups and cards show it: the plain general form of the float,
// up to seven significant digits (120 shows as 120, 12.5 as 12.5), always with a decimal point.
#include <string>

std::string StatText(float value);
