#pragma once
// Hostile files made at test time, shared by the tests and the benchmarks: a PNG whose image
// data inflates far past what its pixels need, and a folder of very many files.

#include <QByteArray>
#include <QColor>
#include <QString>

// A width x height 8-bit RGB PNG, each pixel of the colour that colourAt gives, its image data
// written whole and then followed inside the same zlib stream by zeros until the data
// inflates to inflatedBytes (no zeros when that is no more than the pixels need).
// Interlaced (Adam7) when asked. The zeros compress about a thousand to one: a 1 MB file holds
// a gigabyte of them.
QByteArray pngBomb(int width, int height, qint64 inflatedBytes, bool interlaced = false);
QColor pngBombColourAt(int x, int y);

// Makes count empty files in folder, every second one named "<n>.BMP", the others "<n>.txt",
// created out of their order. False when one could not be made.
bool makeManyFiles(const QString& folder, int count);
