#pragma once
// Small text helpers shared by every subsystem.
#include <cstdint>
#include <string>

namespace lorvan {

// A number as the program shows it in labels and messages: decimal, with one
// leading blank when it is not negative (" 60", "-3").
std::string Str(long long n);

// Upper- and lower-case of plain ASCII letters; other bytes pass unchanged.
std::string toUpperAscii(std::string s);
std::string toLowerAscii(std::string s);

// Rounds halves to the even number, as the program's arithmetic does
// (23.5 -> 24, 20.5 -> 20).
long long roundHalfEven(double v);

} // namespace lorvan
