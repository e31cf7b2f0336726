/*
 * Both converters run the same self-inverse Scramble; they differ in the encoding, UTF-8 for plain
 * text and Latin-1 for the stored form.
 */
#include "rules/scramble.h"

QByteArray Scramble(const QByteArray& Text)
{
    QByteArray out;
    out.reserve(Text.size());
    for (qsizetype i = Text.size() - 1; i >= 0; --i)
        out.append(
            static_cast<char>(static_cast<unsigned char>(ScrambleKey - static_cast<unsigned char>(Text[i]))));
    return out;
}

QString scrambledForStore(const QString& plain)
{
    return QString::fromLatin1(Scramble(plain.toUtf8()));
}

QString unscrambledFromStore(const QString& stored)
{
    return QString::fromUtf8(Scramble(stored.toLatin1()));
}
