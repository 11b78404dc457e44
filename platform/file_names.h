#pragma once

// File names are bytes to the system, and a folder's name need not be UTF-8
// (a Latin-1 byte from an old archive or a foreign disk). A QString cannot
// hold such a name unchanged: Qt decodes it with replacement characters. So
// the program keeps BasePath as the system's bytes, opens every file from
// it by those bytes, and turns a name into a QString only to show it or to
// hand it to a viewer that gives it back.

#include <QString>
#include <string>

namespace zorbly {

// A file name as bytes, for showing and for Qt interfaces that take one.
QString shownFileName(const std::string& name);

// The bytes of a file name that came back from Qt: a name under BasePath
// has its folder part as BasePath's own bytes, whatever Qt made of them.
std::string systemFileName(const QString& name);

// The folder of the running program, as bytes.
std::string programFolder();

}  // namespace zorbly
