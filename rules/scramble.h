#pragma once
// The Top 10 list is kept in the settings file in a scrambled form, so that it does not read
// (or edit) as plain text. The scramble reverses the bytes of the UTF-8 text and complements
// each one against K = 255; doing it twice gives the input back. K = 255 maps no byte of
// valid UTF-8 to 0, and every scrambled byte is stored as the character of that code
// (U+0001..U+00FF), which the settings file keeps exactly.

#include <QByteArray>
#include <QString>

inline constexpr unsigned char ScrambleKey = 255;

QByteArray Scramble(const QByteArray& Text);
// Plain text to its stored form, and back.
QString scrambledForStore(const QString& plain);
QString unscrambledFromStore(const QString& stored);
