#pragma once
// Skins: a description file "<base>.rlk" whose first line is the skin's title, and up to
// thirteen pictures "<base>0.bmp" to "<base>12.bmp": 0 background, 1..4 the button faces
// (up, down, lock up, lock down), 5..12 the eight fruits.

#include <QString>

inline constexpr int SkinSlots = 13;

// The base path of a skin: a folder that already ends with a separator is followed directly
// by the name, any other folder gets one separator.
QString skinBasePath(const QString& folder, const QString& name);
QString skinPictureFile(const QString& basePath, int slot);
QString skinDescriptionFile(const QString& basePath);

// What is wrong with a typed skin file name, or an empty text when it can be used. The name
// is a plain file name inside the skin folder: not empty, no "/" or "\", not "." or "..".
// An extension is kept as typed ("Night.rlk" gives "Night.rlk.rlk").
QString skinNameProblem(const QString& name);
