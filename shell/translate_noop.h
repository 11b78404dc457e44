#pragma once

// Marks a text of the plain C++ core for lupdate, which knows the macro by
// name: the core keeps the English text, and the program translates it with
// QCoreApplication::translate(scope, text) where it shows it. Where Qt's own
// header is included first, its definition (the same) stands.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
