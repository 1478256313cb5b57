// Test support: a text matched as it stands by a death test's regular
// expression.
#pragma once

#include <cstring>
#include <string>

inline std::string literal_pattern(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (std::strchr(".[]()*+?{}|^$\\", c)) out += '\\';
        out += c;
    }
    return out;
}
