/*
 * Works out which mounted volumes to offer and fills three linked lists from them: the drives, the
 * chain of folders down to the current one with its subfolders, and the files that match a
 * pattern. A choice in the drive or folder list comes back to FolderLists, which checks the target
 * and then moves all three lists to it in show(). Volumes have to be loaded before folders are
 * placed, since a folder's drive is looked up among them. The last folder of each volume sits in
 * one unlocked table that every window's lists share, so it belongs to the GUI thread.
 */
#include "platform/file_lists.h"

#include "platform/file_read.h"
#include "platform/widgets.h"
#include "presentation/folder_lists.h"
#include "rules/skin_paths.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <numeric>
#include <optional>
#include <sys/stat.h>
#include <vector>

// --- the volumes --------------------------------------------------------------------------

namespace {

// Mount folders are written with octal escapes for blanks, tabs, line ends and backslashes.
QString unescapeMount(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 3 < text.size()) {
            bool ok = false;
            // Three octal digits follow the backslash: in "a\040b" the text "040" gives 32, a
            // blank, and skipping 3 lands the loop on "b". Where they are not octal, the backslash
            // stays as it is.
            const int code = text.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += QChar(code);
                i += 3;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Compares the whole type name, so "fuse.portal" is left out while another "fuse." type passes.
bool isPseudoFileSystem(const QString& type)
{
    static const QStringList pseudo = {
        QStringLiteral("proc"),        QStringLiteral("sysfs"),          QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"),      QStringLiteral("tmpfs"),          QStringLiteral("cgroup"),
        QStringLiteral("cgroup2"),     QStringLiteral("securityfs"),     QStringLiteral("pstore"),
        QStringLiteral("bpf"),         QStringLiteral("debugfs"),        QStringLiteral("tracefs"),
        QStringLiteral("configfs"),    QStringLiteral("fusectl"),        QStringLiteral("mqueue"),
        QStringLiteral("hugetlbfs"),   QStringLiteral("binfmt_misc"),    QStringLiteral("autofs"),
        QStringLiteral("nsfs"),        QStringLiteral("ramfs"),          QStringLiteral("rpc_pipefs"),
        QStringLiteral("efivarfs"),    QStringLiteral("squashfs"),       QStringLiteral("overlay"),
        QStringLiteral("fuse.portal"), QStringLiteral("fuse.gvfsd-fuse")};
    return pseudo.contains(type);
}

// The added slash keeps "/mnt/a" from holding "/mnt/ab". For "/" it would look for "//", so
// callers treat the root separately.
bool holdsFolder(const QString& mountPoint, const QString& folder)
{
    return folder == mountPoint || folder.startsWith(mountPoint + QLatin1Char('/'));
}

} // namespace

// The root comes first even when the table is empty, then the home volume if it is a mount of its
// own, then the others by name.
QList<Volume> SystemVolumes::fromMountInfo(const QString& table, const QString& homeFolder)
{
    QList<Volume> root{{QStringLiteral("File System"), QStringLiteral("/"), false}};
    Volume home;
    QList<Volume> others;
    for (const QString& line : table.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The number of fields before the lone "-" varies, so the type is found from the dash: in
        // "36 35 8:1 / /mnt/usb rw shared:1 - ext4 /dev/sdb1 rw" it is field 7 and the type field
        // 8. A line with no dash gives -1 and is skipped.
        const int dash = int(fields.indexOf(QStringLiteral("-")));
        if (fields.size() < 5 || dash < 5 || dash + 1 >= fields.size())
            continue;
        // Unescaped only after the split, or a blank in the folder's name would break it into two
        // fields.
        const QString mountPoint = QDir::cleanPath(unescapeMount(fields[4]));
        const QString type = fields[dash + 1];
        if (mountPoint == QLatin1String("/") || isPseudoFileSystem(type))
            continue;
        if (holdsFolder(mountPoint, homeFolder)) {
            // The deepest mount that holds the home folder wins: for "/home/player", a mount there
            // (12 characters) replaces one on "/home" (5), in whichever order they are listed.
            if (mountPoint.size() > home.mountPoint.size())
                home = Volume{QStringLiteral("Home"), mountPoint, false};
            continue;
        }
        const bool removable = mountPoint.startsWith(QLatin1String("/media/")) ||
                               mountPoint.startsWith(QLatin1String("/run/media/"));
        // Fixed volumes count only below "/mnt/"; a mount such as "/boot" is dropped here.
        if (!removable && !mountPoint.startsWith(QLatin1String("/mnt/")))
            continue;
        // A volume mounted again on the same folder shows once.
        others.erase(std::remove_if(others.begin(), others.end(),
                                    [&](const Volume& v) { return v.mountPoint == mountPoint; }),
                     others.end());
        others.append(Volume{QFileInfo(mountPoint).fileName(), mountPoint, removable});
    }
    std::sort(others.begin(), others.end(), [](const Volume& a, const Volume& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    if (!home.mountPoint.isEmpty())
        root.append(home);
    return root + others;
}

QList<Volume> SystemVolumes::volumes()
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    QString text;
    // Reads at most 1 << 20 = 1,048,576 bytes. If the table cannot be opened the text stays empty
    // and only the root is offered.
    if (table.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(table.read(1 << 20));
    return fromMountInfo(text, QDir::cleanPath(QDir::homePath()));
}

// Listing a folder takes read permission and reaching what is in it takes execute permission, so
// both are asked for.
bool readableFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

// --- Dr -------------------------------------------------------------------------------------

namespace {

// The current folder of each volume, by mount point, for the length of the run: the folder
// lists of every window share them, as the drives of a desktop share theirs.
QHash<QString, QString>& currentFolders()
{
    static QHash<QString, QString> folders;
    return folders;
}

} // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    // Qt sends activated only for the player's own choice, even of the drive already shown, and
    // not for setCurrentIndex, so showDrive cannot start another change of drive.
    connect(this, &QComboBox::activated, this, [this](int drive) { Q_EMIT driveChosen(drive); });
}

void DriveList::setVolumes(const QList<Volume>& volumes)
{
    // The selection is carried over by mount point, not by row, since a new volume can shift the
    // rows. It must be read before m_volumes is replaced.
    const QString shown = currentIndex() >= 0 && currentIndex() < m_volumes.size()
                              ? m_volumes[currentIndex()].mountPoint
                              : QString();
    // Clearing and refilling moves the current index several times; listeners hear none of it.
    const QSignalBlocker quiet(this);
    m_volumes = volumes;
    clear();
    for (const Volume& v : m_volumes)
        addItem(style()->standardIcon(v.removable ? QStyle::SP_DriveFDIcon : QStyle::SP_DriveHDIcon), v.name);
    // Stays -1, with nothing selected, when the volume shown before is gone.
    int again = -1;
    for (int i = 0; i < m_volumes.size(); ++i)
        if (m_volumes[i].mountPoint == shown)
            again = i;
    setCurrentIndex(again);
}

// The volumes are read anew just before the list opens, so one mounted meanwhile is already in it.
// Without a source the old rows stay.
void DriveList::showPopup()
{
    if (m_source)
        setVolumes(m_source());
    QComboBox::showPopup();
}

int DriveList::driveOf(const QString& folder) const
{
    // Built in the order of m_volumes, so the index that comes back fits both. Callers take a
    // negative one as no volume.
    QStringList mounts;
    for (const Volume& v : m_volumes)
        mounts << v.mountPoint;
    const QString clean = QDir::cleanPath(folder);
    return folders::volumeHolding(mounts, clean, QFileInfo(clean).isDir());
}

// Tries the remembered folder first, then the working directory if it lies on this volume, then
// the volume's top. The remembered folder may have gone since; changeDrive tests it.
QString DriveList::currentFolderOf(int drive) const
{
    if (drive < 0 || drive >= m_volumes.size())
        return {};
    const QString mount = m_volumes[drive].mountPoint;
    const auto it = currentFolders().constFind(mount);
    if (it != currentFolders().constEnd())
        return *it;
    const QString here = QDir::cleanPath(QDir::currentPath());
    return driveOf(here) == drive ? here : mount;
}

// Keyed by mount point because a drive's index can change whenever the volumes are reloaded.
void DriveList::rememberFolder(const QString& folder)
{
    const int drive = driveOf(folder);
    if (drive >= 0)
        currentFolders()[m_volumes[drive].mountPoint] = folder;
}

void DriveList::showDrive(int drive)
{
    const QSignalBlocker quiet(this);
    setCurrentIndex(drive);
}

void DriveList::forgetCurrentFolders()
{
    currentFolders().clear();
}

// --- Di -------------------------------------------------------------------------------------

namespace {
// Rows show only the last part of a path, so the full path is kept in the item under this role.
constexpr int PathRole = Qt::UserRole;

bool isEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
} // namespace

// Keeps the selection on the current row, which FileList relies on: fileName() reads the
// selection, while selectFile() sets the current item. The view must already have its model, and a
// later setModel would bring a new selection model without this link. An invalid current row
// leaves the selection alone.
void selectCurrentRow(QAbstractItemView& view)
{
    QItemSelectionModel* selection = view.selectionModel();
    QObject::connect(
        selection, &QItemSelectionModel::currentChanged, &view, [selection](const QModelIndex& current) {
            if (current.isValid() && !selection->isSelected(current))
                selection->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        });
}

DirList::DirList(QWidget* parent) : QTreeWidget(parent)
{
    selectCurrentRow(*this);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    // The tree is always fully open and cannot be folded, which leaves the double click free to
    // choose a folder.
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setIndentation(10);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item)
            Q_EMIT folderChosen(item->data(0, PathRole).toString());
    });
}

// Returns false before touching anything, so an unreadable folder leaves the old rows and path in
// place.
bool DirList::setPath(const QString& folder, const QString& top)
{
    const QString clean = QDir::cleanPath(folder);
    if (!readableFolder(clean))
        return false;
    // When `top` does not hold the folder, the chain starts at the root instead.
    const QString from = holdsFolder(top, clean) || top == QLatin1String("/") ? top : QStringLiteral("/");
    QStringList chain{from};
    QString rest = clean.mid(from.size());
    QString at = from;
    // With top "/mnt/usb" and folder "/mnt/usb/skins/red" the chain becomes "/mnt/usb",
    // "/mnt/usb/skins", "/mnt/usb/skins/red". A top of "/" already ends in a slash, so none is
    // added.
    for (const QString& part : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        at = at.endsWith(QLatin1Char('/')) ? at + part : at + QLatin1Char('/') + part;
        chain << at;
    }
    const QFileInfoList subfolders = QDir(clean).entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);

    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
    QTreeWidgetItem* parent = nullptr;
    for (int i = 0; i < chain.size(); ++i) {
        // Each folder hangs below the one before it; after the loop `parent` is the folder itself,
        // under which its subfolders go.
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
        // The first row shows its whole path, as the file name of "/" is empty.
        item->setText(0, i == 0 ? chain[i] : QFileInfo(chain[i]).fileName());
        item->setIcon(0, open);
        item->setData(0, PathRole, chain[i]);
        item->setToolTip(0, plainToolTip(chain[i])); // a long name is cut short in the list
        parent = item;
    }
    for (const QFileInfo& sub : subfolders) {
        auto* item = new QTreeWidgetItem(parent);
        item->setText(0, sub.fileName());
        item->setIcon(0, closed);
        item->setData(0, PathRole, QDir::cleanPath(sub.absoluteFilePath()));
        item->setToolTip(0, plainToolTip(item->data(0, PathRole).toString()));
    }
    expandAll();
    setCurrentItem(parent);
    scrollToItem(parent);
    m_path = clean;
    return true;
}

void DirList::keyPressEvent(QKeyEvent* event)
{
    if (isEnter(event)) {
        // The path is copied out before the signal goes, because the receiver refills this list
        // and so deletes the item.
        if (QTreeWidgetItem* item = currentItem())
            Q_EMIT folderChosen(item->data(0, PathRole).toString());
        event->accept(); // Enter opens a folder here; it must not press the window's default button
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

// --- Fi -------------------------------------------------------------------------------------

namespace {

constexpr int NameRole = Qt::UserRole;

// The names of folder's files that the list shows: regular files and links to them, hidden
// ones left out, matching the globs; sorted by name, letters in either case, in the order of
// the player's language. Read with readdir rather than QDir, so that a name that is not
// UTF-8 keeps its bytes (see fileread::nameFromNative) instead of vanishing from the list.
std::optional<QStringList> filesOf(const QString& folder, const folders::GlobMatcher& matcher)
{
    // No value means the folder could not be opened, which setPath tells apart from a folder with
    // no matching files.
    DIR* dir = ::opendir(fileread::nativeName(folder).constData());
    if (!dir)
        return std::nullopt;
    // Belongs to `dir` and is closed with it by closedir, so it must not be closed on its own.
    const int fd = ::dirfd(dir);
    QStringList names;
    while (const dirent* entry = ::readdir(dir)) {
        // Drops "." and ".." along with the hidden files.
        if (entry->d_name[0] == '.')
            continue;
        const QString name = fileread::nameFromNative(QByteArray(entry->d_name));
        // The expression engine takes no lone surrogates: it sees the name as shown.
        if (!matcher.matches(fileread::shownName(name)))
            continue;
        // The entry's type usually spares a stat. Links, and file systems that report no type,
        // need one; it follows the link, so a link to a regular file counts and a broken one is
        // left out.
        bool file = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            file = ::fstatat(fd, entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (file)
            names << name;
    }
    ::closedir(dir);
    // One sort key a name, made once: comparing with the collator itself would redo its work
    // at every one of the million comparisons a large folder takes.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<size_t>(names.size()));
    for (const QString& name : std::as_const(names))
        keys.push_back(collator.sortKey(
            name.toLower())); // lower case first, as QDir does: the C locale's collator tells case apart
    std::vector<qsizetype> order(static_cast<size_t>(names.size()));
    // Row numbers are sorted rather than names, so each name stays matched to its key: for "b",
    // "A", "c" the order becomes 1, 0, 2.
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int c = keys[static_cast<size_t>(a)].compare(keys[static_cast<size_t>(b)]);
        // Equal keys, as for names that differ only in case, fall back to plain character order:
        // "Red" (R is 82) comes before "red" (r is 114).
        return c != 0 ? c < 0 : names[a] < names[b];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const qsizetype i : order)
        sorted << names[i];
    return sorted;
}

} // namespace

FileList::FileList(QWidget* parent, const QString& pattern)
    : QListWidget(parent), m_pattern(pattern), m_matcher(folders::globsOf(pattern))
{
    setUniformItemSizes(true);
    selectCurrentRow(*this);
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item)
            Q_EMIT fileChosen(item->data(NameRole).toString());
    });
}

bool FileList::setPath(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    if (!readableFolder(clean))
        return false;
    // Read before the rows are cleared, so a failure leaves the list as it was.
    const auto names = filesOf(clean, m_matcher);
    if (!names)
        return false;
    clear();
    for (const QString& name : *names) {
        // A name that is not UTF-8 shows its stray bytes as the replacement character; the
        // item keeps the name itself, which opens the file.
        auto* item = new QListWidgetItem(fileread::shownName(name));
        item->setData(NameRole, name);
        addItem(item);
    }
    // No file is chosen after a refill, so fileName() is empty until one is picked.
    setCurrentRow(-1);
    m_path = clean;
    return true;
}

// The chosen name is taken before setPath clears the rows. If that file has gone, nothing is
// selected and the result is still true.
bool FileList::refresh()
{
    const QString keep = fileName();
    if (!setPath(m_path))
        return false;
    selectFile(keep);
    return true;
}

QString FileList::fileName() const
{
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->data(NameRole).toString();
}

void FileList::selectFile(const QString& name)
{
    if (name.isEmpty())
        return;
    for (int i = 0; i < count(); ++i)
        if (item(i)->data(NameRole).toString() == name) {
            // Setting the current item also selects it, through selectCurrentRow.
            setCurrentItem(item(i));
            return;
        }
}

QStringList FileList::fileNames() const
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names << item(i)->data(NameRole).toString();
    return names;
}

void FileList::keyPressEvent(QKeyEvent* event)
{
    if (isEnter(event)) {
        const QString name = fileName();
        if (!name.isEmpty())
            Q_EMIT fileChosen(name);
        event->accept(); // Enter chooses the file here; it must not press the window's default button
        return;
    }
    QListWidget::keyPressEvent(event);
}

// --- the three together -----------------------------------------------------------------------

FolderLists::FolderLists(QWidget* parent, VolumeService& volumes, const QString& pattern)
    : QObject(parent), Dr(new DriveList(parent)), Di(new DirList(parent)), Fi(new FileList(parent, pattern))
{
    // The service is held by reference and asked at each opening of the list, so it must outlive
    // the drive list.
    Dr->setSource([&volumes] { return volumes.volumes(); });
    // Must come before topOf and driveOf, which search these volumes.
    Dr->setVolumes(volumes.volumes());
    const QString here = QDir::cleanPath(QDir::currentPath());
    // Filled directly rather than through show(), so the starting folder is not remembered and
    // folderChanged is not sent.
    Di->setPath(here, topOf(here));
    Fi->setPath(here);
    Dr->showDrive(Dr->driveOf(here));
    connect(Dr, &DriveList::driveChosen, this, &FolderLists::changeDrive);
    connect(Di, &DirList::folderChosen, this, &FolderLists::changeFolder);
    connect(Fi, &FileList::fileChosen, this,
            [this](const QString& name) { Q_EMIT fileChosen(skinBasePath(Fi->path(), name)); });
}

QString FolderLists::topOf(const QString& folder) const
{
    const int drive = Dr->driveOf(folder);
    return drive >= 0 ? Dr->volumes()[drive].mountPoint : QStringLiteral("/");
}

// Expects a clean path that the caller has found readable, since the results of setPath are not
// looked at here.
void FolderLists::show(const QString& folder)
{
    Di->setPath(folder, topOf(folder));
    Fi->setPath(folder);
    Dr->rememberFolder(folder);
    Dr->showDrive(Dr->driveOf(folder));
    // Sent last, so a listener finds all three lists already on the new folder.
    Q_EMIT folderChanged(folder);
}

void FolderLists::changeDrive(int drive)
{
    if (drive < 0 || drive >= Dr->volumes().size())
        return;
    // The folder last shown on that drive, or its top when that folder has gone since.
    for (const QString& target : {Dr->currentFolderOf(drive), Dr->volumes()[drive].mountPoint})
        if (readableFolder(target)) {
            show(QDir::cleanPath(target));
            return;
        }
    // The box already shows the drive the player picked; as neither folder can be read, it goes
    // back to the drive of the folder still shown.
    Dr->showDrive(Dr->driveOf(Di->path()));
}

// True only when the folder asked for is shown; falling back to another one gives false, though
// the lists have moved.
bool FolderLists::changeFolder(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    if (readableFolder(clean)) {
        show(clean);
        return true;
    }
    // Back to the file list's folder; should that have gone too, to the nearest folder above
    // it that is still there.
    QString back = Fi->path();
    // If "/mnt/usb/skins" has gone, "/mnt/usb/skins/red" climbs through it to "/mnt/usb". The root
    // is its own parent, which ends the climb with the lists unchanged.
    while (!readableFolder(back)) {
        const QString up = QFileInfo(back).path();
        if (up == back || back.isEmpty())
            return false;
        back = up;
    }
    show(back);
    return false;
}

// Sends folderChanged even when the folder is the same, and drops the chosen file, which
// FileList::refresh would keep.
void FolderLists::refresh()
{
    changeFolder(Di->path());
}

// Builds the path as the fileChosen signal does, so both give the same form; empty when no file is
// selected.
QString FolderLists::selectedPath() const
{
    const QString name = Fi->fileName();
    return name.isEmpty() ? QString() : skinBasePath(Fi->path(), name);
}
