#pragma once

// Marks a text of the plain C++ core for lupdate, which knows the macro by
// name: the core keeps the English text, and the program translates it with
// QCoreApplication::translate(scope, text) where it shows it. Where Qt's own
// header is included first, its definition (the same) stands.

#include <cstddef>
#include <string>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace zorbly {

// text with each %N replaced by args[N-1] in one pass, so a value that
// itself holds a % stays as it is (platform/language.h gives it for a
// translated QString).
inline std::string filledIn(const char* text, const std::vector<std::string>& args) {
    std::string filled;
    for (const char* c = text; *c != '\0'; ++c) {
        const auto n = static_cast<std::size_t>(c[1] - '1');
        if (*c == '%' && c[1] >= '1' && c[1] <= '9' && n < args.size()) {
            filled += args[n];
            ++c;
        } else {
            filled += *c;
        }
    }
    return filled;
}

}  // namespace zorbly
