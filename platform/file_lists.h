#pragma once
// The drive, folder and file lists the skin windows browse with, and the volumes of this
// computer that the drive list offers.
//
// The three lists work as one: choosing a drive moves the folder list to that drive's current
// folder, and moving the folder list shows that folder's files. A folder that cannot be read
// (gone, no permission, a volume taken away) is never shown: the lists go back where they
// were, silently. The program's own current folder is never changed.

#include "platform/services.h"
#include "presentation/folder_lists.h"

#include <QComboBox>
#include <QListWidget>
#include <QObject>
#include <QStringList>
#include <QTreeWidget>
#include <functional>

// Reads the mounts from the kernel's table without asking the volumes anything, so a dead
// network mount cannot hold anything up. Offers the root ("File System"), the volume of the
// home folder when it is one of its own ("Home"), and whatever is mounted under the places
// where removable media and extra disks go, named after their mount folder.
class SystemVolumes : public VolumeService {
public:
    QList<Volume> volumes() override;
    // The same, from the text of a mount table (/proc/self/mountinfo); for the tests.
    static QList<Volume> fromMountInfo(const QString& table, const QString& homeFolder);
};

// Whether a folder can be listed now.
bool readableFolder(const QString& path);

// Dr: one entry per volume. Each volume keeps its own current folder for as long as the
// program runs: the last folder shown on it, at first its mount point (or the program's
// current folder, on the volume that holds it).
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent);
    void setVolumes(const QList<Volume>& volumes);
    // Where the volumes come from: read again each time the list opens, so a stick plugged in
    // meanwhile is there.
    void setSource(std::function<QList<Volume>()> source) { m_source = std::move(source); }
    void showPopup() override;
    const QList<Volume>& volumes() const { return m_volumes; }
    // The volume that holds folder, or -1.
    int driveOf(const QString& folder) const;
    QString currentFolderOf(int drive) const;
    void rememberFolder(const QString& folder);
    // Shows a drive without running the change.
    void showDrive(int drive);
    // Forgets what every volume remembered, as a new run of the program starts.
    static void forgetCurrentFolders();

Q_SIGNALS:
    void driveChosen(int drive); // by the player

private:
    QList<Volume> m_volumes;
    std::function<QList<Volume>()> m_source;
};

// Keeps a single-choice list's current row selected. Qt makes the first row current, but not
// selected, when the keyboard first enters a list (and Ctrl+arrows move the current row alone):
// a button acting on the current row and Enter acting on the selection would then disagree
// with what the list shows.
void selectCurrentRow(QAbstractItemView& view);

// Di: the folders from the volume's top down to the current one, then the current one's own
// subfolders (hidden ones left out). A double-click or Enter opens the folder under it.
class DirList : public QTreeWidget {
    Q_OBJECT
public:
    explicit DirList(QWidget* parent);
    QString path() const { return m_path; }
    // Shows folder, listed from top (the volume's mount point, or "/"). False, and nothing
    // changed, when folder cannot be read.
    bool setPath(const QString& folder, const QString& top);

Q_SIGNALS:
    void folderChosen(const QString& folder); // by the player

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The path is always open down to the current folder: no expand arrows.
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

private:
    QString m_path;
};

// Fi: the files of a folder that match a pattern of globs joined by ";", sorted by name. A
// click selects; a double-click or Enter chooses.
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent, const QString& pattern);
    QString path() const { return m_path; }
    QString pattern() const { return m_pattern; }
    // Lists folder; false, and nothing changed, when it cannot be read.
    bool setPath(const QString& folder);
    // Lists the same folder again, keeping the selected file where it is still there.
    bool refresh();
    // The selected file's name, or an empty text.
    QString fileName() const;
    void selectFile(const QString& name);
    QStringList fileNames() const;

Q_SIGNALS:
    void fileChosen(const QString& name); // by the player

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_path;
    QString m_pattern;
    folders::GlobMatcher m_matcher;
};

// The three lists wired together. The windows place the lists themselves.
class FolderLists : public QObject {
    Q_OBJECT
public:
    // Makes the lists on parent, showing the program's current folder.
    FolderLists(QWidget* parent, VolumeService& volumes, const QString& pattern);

    DriveList* const Dr;
    DirList* const Di;
    FileList* const Fi;

    QString folder() const { return Di->path(); }
    // The drive list changed: the folder list goes to that drive's current folder, or, when
    // that cannot be read, the drive list goes back to the drive of the folder list.
    void changeDrive(int drive);
    // The folder list changed: the file list follows, or, when folder cannot be read, the
    // folder list goes back to the file list's folder (or the nearest folder above it that
    // can still be read). Returns whether folder itself is shown.
    bool changeFolder(const QString& folder);
    // Shows the folder again, as after a change of it; the lists go back as above when it
    // has gone meanwhile.
    void refresh();
    // The chosen file by the base-path rule, or an empty text with no file selected.
    QString selectedPath() const;

Q_SIGNALS:
    // Every move of the folder list, the ones that went back included.
    void folderChanged(const QString& folder);
    // A double-click or Enter on a file: its full path.
    void fileChosen(const QString& path);

private:
    void show(const QString& folder);
    QString topOf(const QString& folder) const;
};
