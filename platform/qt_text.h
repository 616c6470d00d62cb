#pragma once
// Where course text meets Qt: byte-for-character through the course encoding table.
#include <QString>
#include <string>

namespace platform {

QString toQt(const std::string& course);
// Characters the course encoding cannot hold become the replacement byte.
std::string fromQt(const QString& s);

}  // namespace platform
