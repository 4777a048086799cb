#pragma once

#include <QString>

#include <string>
#include <string_view>

// The core speaks UTF-16 in standard strings and the window in QString; both
// hold the same code units, so the conversions are plain copies.
namespace ui {

inline QString toQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

inline std::u16string toU16(const QString& text)
{
    return text.toStdU16String();
}

}  // namespace ui
