/*
 * Prints a float through the classic locale, so 12345678 gives 1.234568e+07.
 */
#include "game/ui/StatText.h"

#include <iomanip>
#include <locale>
#include <sstream>

std::string StatText(float value) {
    std::ostringstream os;
    os.imbue(std::locale::classic());
    os << std::setprecision(7) << value;
    return os.str();
}
