#pragma once
// What the drive, folder and file lists decide without looking at a screen: which files a
// pattern of globs lets through, and which volume holds a folder.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace folders {

// The globs of a pattern such as "*.bmp;*.gif": split at ";", blanks around each trimmed,
// empty parts dropped.
QStringList globsOf(const QString& pattern);
// Whether a file name matches any of the globs, letters in either case (pictures made on
// other systems often carry "PHOTO.JPG").
bool matchesAny(const QString& fileName, const QStringList& globs);

// The same test with the globs compiled once, into one expression: a list of a folder with a
// hundred thousand files asks it a hundred thousand times.
class GlobMatcher {
public:
    explicit GlobMatcher(const QStringList& globs);
    bool matches(const QString& fileName) const;

private:
    QRegularExpression m_any;
};

// The index of the volume whose mount point holds path (the deepest one, whole folder names
// only), or -1 for none. A folder that no longer exists below a place where removable media
// are mounted ("/media", "/run/media", "/mnt") belongs to a volume that was taken away, not
// to the root that happens to hold the empty mount folder.
int volumeHolding(const QStringList& mountPoints, const QString& path, bool pathExists);

} // namespace folders
