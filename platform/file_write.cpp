/*
 * Replaces a file by writing a temporary beside it and renaming that over the target, and clears
 * away temporaries that earlier runs left. write goes through the FileSystem that fileSystem()
 * returns, which UseFileSystem can swap through the shared pointer current; errors come back as a
 * Result that failed() sorts into causes. Up to the rename the target is not touched.
 * removeLeftovers calls the system directly, and judges age by runStart, whose time is fixed at
 * its first call.
 */
#include "platform/file_write.h"

#include "platform/file_read.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace filewrite {

// The system's own text is used only for Cause::Other; the other causes have fixed wording and do
// not need error, which is 0 for NotRegularFile.
QString Result::why() const
{
    switch (cause) {
    case Cause::None:
        return {};
    case Cause::NoSpace:
        return QStringLiteral("there is no space left on the disk");
    case Cause::Permission:
        return QStringLiteral("you have no permission to write there");
    case Cause::ReadOnly:
        return QStringLiteral("the disk can only be read");
    case Cause::NameTooLong:
        return QStringLiteral("the name is too long for the folder");
    case Cause::NotRegularFile:
        return QStringLiteral(
            "its name is taken by a folder, a link or something else that is not a regular file");
    case Cause::NoFolder:
        return QStringLiteral("the folder does not exist");
    case Cause::Other:
        break;
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

// --- the real calls ---------------------------------------------------------------------------

int FileSystem::openFolder(const char* path)
{
    return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int FileSystem::statAt(int folder, const char* name, struct stat* st)
{
    // A link is reported as a link, so write's test for a regular file turns it down instead of
    // following it.
    return ::fstatat(folder, name, st, AT_SYMLINK_NOFOLLOW);
}

int FileSystem::createAt(int folder, const char* name, mode_t mode)
{
    // O_EXCL makes an existing name fail with EEXIST, links included, so the writer never opens a
    // file it did not create.
    return ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
}

ssize_t FileSystem::write(int fd, const void* data, size_t size)
{
    return ::write(fd, data, size);
}

int FileSystem::fchmod(int fd, mode_t mode)
{
    return ::fchmod(fd, mode);
}

int FileSystem::fsync(int fd)
{
    return ::fsync(fd);
}

int FileSystem::close(int fd)
{
    return ::close(fd);
}

int FileSystem::renameAt(int folder, const char* from, const char* to)
{
    // Both names are in one folder, hence on one file system, where a rename swaps the target in a
    // single step.
    return ::renameat(folder, from, folder, to);
}

int FileSystem::unlinkAt(int folder, const char* name)
{
    return ::unlinkat(folder, name, 0);
}

namespace {

FileSystem& realFileSystem()
{
    static FileSystem real;
    return real;
}

// Null means the real file system. The object is not owned: it has to outlive the UseFileSystem
// that put it here.
FileSystem* current = nullptr;

// Takes the error number by value, so callers hand over errno before any clean-up call can change
// it. A used-up quota and a file past the size limit count as no space; a path part that is not a
// folder counts as a missing folder.
Result failed(int error)
{
    Result r;
    r.error = error;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        r.cause = Cause::NoSpace;
        break;
    case EACCES:
    case EPERM:
        r.cause = Cause::Permission;
        break;
    case EROFS:
        r.cause = Cause::ReadOnly;
        break;
    case ENAMETOOLONG:
        r.cause = Cause::NameTooLong;
        break;
    case ENOENT:
    case ENOTDIR:
        r.cause = Cause::NoFolder;
        break;
    default:
        r.cause = Cause::Other;
        break;
    }
    return r;
}

Result notRegular()
{
    Result r;
    r.cause = Cause::NotRegularFile;
    return r;
}

const QRegularExpression& ownTemporary()
{
    static const QRegularExpression re(QStringLiteral("^\\.luckwell-[A-Za-z0-9]{6}\\.tmp$"));
    return re;
}

// The name has to keep matching ownTemporary(), or removeLeftovers would no longer find it. It is
// always 20 bytes long: 10 of prefix, 6 random and 4 of suffix.
QByteArray temporaryName()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name(".luckwell-");
    // sizeof counts the closing null, so one is taken off: bounded(62) gives 0 to 61, the valid
    // indexes.
    for (int i = 0; i < 6; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return name + ".tmp";
}

// Closes a folder opened with O_RDONLY on every way out.
struct Folder {
    // Closed with the system's close, not through FileSystem, so a replacement's openFolder must
    // return a real descriptor or a negative number.
    int fd;
    ~Folder()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

FileSystem& fileSystem()
{
    return current ? *current : realFileSystem();
}

// Remembers what was in place before, so these objects can nest as long as they end in reverse
// order.
UseFileSystem::UseFileSystem(FileSystem& fs) : m_previous(current)
{
    current = &fs;
}

UseFileSystem::~UseFileSystem()
{
    current = m_previous;
}

Result write(const QString& path, const QByteArray& bytes)
{
    FileSystem& fs = fileSystem();
    const QFileInfo info(path);
    const QByteArray folderName = fileread::nativeName(info.path());
    const QByteArray name = fileread::nativeName(info.fileName());
    // A path that ends in a slash has no file name; it is reported as a missing folder.
    if (name.isEmpty())
        return failed(ENOENT);

    // The calls below name files relative to this descriptor, so the check, the temporary and the
    // rename stay in the same folder even if its path changes meanwhile.
    const Folder folder{fs.openFolder(folderName.constData())};
    if (folder.fd < 0)
        return failed(errno);
    // The mode for a new file, from which the system takes away the umask.
    mode_t mode = 0666;
    bool replacing = false;
    struct stat st {};
    if (fs.statAt(folder.fd, name.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return notRegular(); // never opened: a FIFO would hold the save up for ever
        mode = st.st_mode & 07777;
        replacing = true;
    } else if (errno != ENOENT) {
        return failed(errno);
    }

    QByteArray temporary;
    int fd = -1;
    // Only a name already taken is worth another try; other errors would come back each time.
    // After 16 taken names the write gives up.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = temporaryName();
        fd = fs.createAt(folder.fd, temporary.constData(), mode);
        if (fd < 0 && errno != EEXIST)
            return failed(errno);
    }
    if (fd < 0)
        return failed(EEXIST);

    // From here on every way out but the rename removes the temporary again.
    auto abandon = [&](int error) {
        if (fd >= 0)
            fs.close(fd);
        fs.unlinkAt(folder.fd, temporary.constData());
        return failed(error);
    };
    // A replaced file keeps its permissions (a settings file the player made private stays
    // so); the umask would otherwise decide.
    if (replacing && fs.fchmod(fd, mode) != 0)
        return abandon(errno);
    const char* at = bytes.constData();
    size_t left = static_cast<size_t>(bytes.size());
    // A write may take only part of the data: of 10 bytes, if 4 are taken, at moves on by 4 and
    // left becomes 6.
    while (left > 0) {
        const ssize_t n = fs.write(fd, at, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return abandon(errno);
        if (n == 0)
            return abandon(ENOSPC); // a write that takes nothing and names no error: the disk is full
        at += n;
        left -= static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename does, or a power cut could leave the target's
    // name on an empty or partial file.
    if (fs.fsync(fd) != 0)
        return abandon(errno);
    const int closing = fs.close(fd);
    // The descriptor is gone even when close reports an error, so abandon must not close it again:
    // the number might already belong to another file.
    fd = -1;
    if (closing != 0)
        return abandon(errno);
    if (fs.renameAt(folder.fd, temporary.constData(), name.constData()) != 0)
        return abandon(errno);
    // The rename itself lasts only once the folder is on the disk too. Some file systems
    // cannot sync a folder at all (EINVAL); the rename is then as safe as they make it.
    if (fs.fsync(folder.fd) != 0 && errno != EINVAL && errno != EROFS)
        return failed(errno);
    return {};
}

bool isOwnTemporary(const QString& fileName)
{
    return ownTemporary().match(fileName).hasMatch();
}

std::time_t runStart()
{
    static const std::time_t start = std::time(nullptr);
    return start;
}

int removeLeftovers(const QString& folder)
{
    if (folder.isEmpty())
        return 0;
    static const QRegularExpression earlier(
        QStringLiteral("^(.+\\.rlk|[^/]+\\.ini)\\.[A-Za-z0-9]{6}$|^[^/]+\\.ini\\.lock$"));
    const QByteArray native = fileread::nativeName(folder);
    const Folder dir{::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0)
        return 0;
    // closedir closes the descriptor that fdopendir was given, so it gets a duplicate; dir.fd is
    // still needed for the checks and removals.
    DIR* listing = ::fdopendir(::dup(dir.fd));
    if (!listing)
        return 0;
    const std::time_t started = runStart();
    // Names are collected first and removed after the listing has ended, so the folder does not
    // change under readdir. Locks are kept apart because they go through QLockFile.
    QList<QByteArray> doomed;
    QList<QByteArray> locks;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        const QString shown = fileread::nameFromNative(name);
        const bool own = isOwnTemporary(shown);
        if (!own && !earlier.match(shown).hasMatch())
            continue;
        struct stat st {};
        // Times are in whole seconds, and a file changed in the very second the run started is
        // kept, since it may belong to this run.
        if (::fstatat(dir.fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_mtime >= started)
            continue;
        (shown.endsWith(QLatin1String(".lock")) ? locks : doomed) << name;
    }
    ::closedir(listing);
    int removed = 0;
    for (const QByteArray& name : doomed)
        removed += ::unlinkat(dir.fd, name.constData(), 0) == 0 ? 1 : 0;
    for (const QByteArray& name : locks) {
        // QLockFile knows whether the program that took it still runs; only a stale lock
        // can be taken, and letting go of it removes the file.
        QLockFile lock(QDir(folder).filePath(fileread::nameFromNative(name)));
        // Zero switches off staleness by age, so a lock held for a long time by a live program is
        // not taken from it.
        lock.setStaleLockTime(0);
        if (lock.tryLock(0)) {
            lock.unlock();
            ++removed;
        }
    }
    return removed;
}

long nameLimit(const QString& folder)
{
    const QByteArray native = fileread::nativeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    errno = 0;
    // A result of -1 means either an error or no fixed limit; both fall back to 255. The limit
    // counts bytes, so a name with accented letters reaches it in fewer characters.
    const long limit = ::pathconf(native.constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : 255;
}

} // namespace filewrite
