/*
 * Number labels, ASCII case changes and rounding; each helper works on its own argument and keeps
 * no state.
 */
#include "common/text_format.h"

#include <cmath>

namespace lorvan {

std::string Str(long long n) {
    if (n < 0) return std::to_string(n);
    // Non-negative numbers get a leading blank so they line up with the minus sign of negative
    // ones.
    return " " + std::to_string(n);
}

std::string toUpperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string toLowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

long long roundHalfEven(double v) {
    // std::nearbyint follows the current floating-point rounding mode, whose default,
    // round-to-nearest, sends halves to the even neighbour.
    return static_cast<long long>(std::nearbyint(v));
}

} // namespace lorvan
