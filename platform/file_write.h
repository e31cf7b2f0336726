#pragma once
// Writing a file the player owns (the settings with the Top 10, a skin's description and
// pictures) so that nothing is lost, whatever happens to the disk or the program: the bytes
// go to a new temporary file in the target's folder, every write, the flush to the disk and
// the close are checked, and only then is the temporary renamed over the target. A full
// disk, a kill or a power cut leaves the old file whole; a failure is reported with its
// cause. A target that is a link, a folder, a FIFO or any other non-regular file is refused
// without being opened, so a planted name can neither redirect the write nor hold it up.
//
// Neither QSaveFile::commit() nor QImage::save can be trusted here: on Qt 6.4 both report
// success after a write that failed for want of space.

#include <QByteArray>
#include <QString>
#include <ctime>
#include <sys/stat.h>
#include <sys/types.h>

namespace filewrite {

enum class Cause {
    None,
    NoSpace,
    Permission,
    ReadOnly,
    NameTooLong,
    NotRegularFile,
    NoFolder,
    Other,
};

struct Result {
    Cause cause = Cause::None;
    int error = 0; // the system's error number, where there was one
    bool ok() const { return cause == Cause::None; }
    explicit operator bool() const { return ok(); }
    // Why, for a message to the player: "there is no space left on the disk".
    QString why() const;
};

// The system calls the writer makes, one by one, so that a test can make any of them fail.
// Each returns what the system call returns and sets errno as it does.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual int openFolder(const char* path);
    virtual int statAt(int folder, const char* name, struct stat* st); // never follows a link
    virtual int createAt(int folder, const char* name, mode_t mode);   // exclusive, never through a link
    virtual ssize_t write(int fd, const void* data, size_t size);
    virtual int fchmod(int fd, mode_t mode);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int renameAt(int folder, const char* from, const char* to);
    virtual int unlinkAt(int folder, const char* name);
};

// The file system every write uses: the real one unless a test put its own in place.
FileSystem& fileSystem();

// Puts another file system in place for as long as it lives; for the tests.
class UseFileSystem {
public:
    explicit UseFileSystem(FileSystem& fs);
    ~UseFileSystem();
    UseFileSystem(const UseFileSystem&) = delete;
    UseFileSystem& operator=(const UseFileSystem&) = delete;

private:
    FileSystem* m_previous;
};

// Replaces the file at path with bytes, or leaves it exactly as it was and says why not.
// A new file gets the usual permissions; a replaced one keeps its own.
Result write(const QString& path, const QByteArray& bytes);

// The temporary files of this writer are named ".luckwell-XXXXXX.tmp": short, so that a
// target whose name is as long as the folder allows still has room for its temporary, and
// hidden, so that no list shows one while it exists.
bool isOwnTemporary(const QString& fileName);

// When this run of the program started, as the file system counts time.
std::time_t runStart();

// Removes what a killed run left behind in folder: temporaries of this writer, and those of
// QSaveFile and QSettings from earlier versions of the game ("Name.rlk.XXXXXX",
// "Orvanta.ini.XXXXXX") and QSettings' stale "Orvanta.ini.lock". Only regular files whose name
// has one of those shapes and that were last changed before this run started; a lock that a
// live program holds stays. Returns how many files went.
int removeLeftovers(const QString& folder);

// The longest file name, in bytes, that folder takes (255 where the system cannot tell).
long nameLimit(const QString& folder);

} // namespace filewrite
