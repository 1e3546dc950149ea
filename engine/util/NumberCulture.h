#pragma once
#include <string>

namespace sa {

// The device's number culture: separators used for grouped and decimal numbers on labels.
// English by default; tests and the headless driver may set another.
struct NumberCulture {
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";

    static const NumberCulture& Current();
    static void SetCurrent(NumberCulture culture);
    static NumberCulture English() { return {}; }
};

}  // namespace sa
