#pragma once
// Labels that show course text.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <string>

namespace controls {

QLabel* label(QWidget* parent, const char* name, const QRect& geometry,
              const std::string& courseText, const QFont& font, const QColor& color,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
void setCourseText(QLabel* l, const std::string& courseText);
std::string courseText(const QLabel* l);
// A label whose text carries a drop shadow in `shadow`.
QLabel* shadowLabel(QWidget* parent, const char* name, const QRect& geometry,
                    const std::string& courseText, const QFont& font, const QColor& color,
                    const QColor& shadow, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// Course text from a UTF-8 literal in the source.
std::string courseLiteral(const char* utf8);

}  // namespace controls
