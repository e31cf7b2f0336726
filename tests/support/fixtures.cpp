/*
 * Sets up a whole machine on fakes and gives tests ways to drive it. The fixture prepares folders,
 * settings store and platform first; create() then builds the window on them, and load() also runs
 * its Form_Load. The current folder and AppSettings belong to the whole process, so two fixtures
 * should not be alive at once. The other helpers run a spin without the clock, answer modal
 * windows from inside their event loop, and provide a disk small enough to fill.
 */
#include "support/fixtures.h"

#include "controls/main_window_parts.h"
#include "core/app_settings.h"
#include "platform/file_lists.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

QString sampleStripText()
{
    return QStringLiteral("0,1,2,3,4,5,6,7,7,6,5,4,3,2,1\n"
                          "7,7,6,6,5,5,4,4,3,2,1,0\n"
                          "3,1,4,1,5,2,6,5,3,5\n");
}

MachineFixture::MachineFixture(const QString& stripText) : m_previousDir(QDir::currentPath())
{
    resetAppSettings();
    DriveList::forgetCurrentFolders();
    store = std::make_unique<IniSettingsStore>(m_config.path());
    m_platform = std::make_unique<Platform>(
        Platform{sound, joystick, *store, messages, random, screen, pickers, volumes, &clock});
    m_platform->popups = &popups;
    // A null text leaves the file out, while an empty one that is not null creates an empty file.
    if (!stripText.isNull())
        writeStripFile(stripText);
    QDir::setCurrent(m_data.path());
}

MachineFixture::~MachineFixture()
{
    // The window goes first, while the store, platform and fakes it was built on still exist.
    window.reset();
    // The store writes what is pending when it goes, so it must go while its folder is there.
    store.reset();
    QDir::setCurrent(m_previousDir);
}

void MachineFixture::writeStripFile(const QString& text)
{
    QFile f(QDir(m_data.path()).filePath(QStringLiteral("Rullat.txt")));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text.toUtf8());
}

Hedelma& MachineFixture::create()
{
    // The new window is built before the old one is destroyed, and references to the old one then
    // dangle. `programEnds` keeps counting across windows.
    window = std::make_unique<Hedelma>(*m_platform, &mainWindowParts());
    window->setEndProgram([this] { ++programEnds; });
    return *window;
}

bool MachineFixture::load()
{
    // The result is just passed back, so the caller has to check it.
    return create().Form_Load();
}

void resetAppSettings()
{
    AppSettings = AppSettingsRecord{};
}

int finishSpin(Hedelma& w)
{
    int steps = 0;
    // Handlers are called directly, so the manual clock stands still. The cap makes a spin that
    // never ends return 10000 instead of hanging the test.
    while (w.spinning() && steps < 10000) {
        if (w.Vaihe1->enabled())
            w.Vaihe1_Timer();
        else if (w.Vaihe2->enabled())
            w.Vaihe2_Timer();
        else
            w.Vaihe3_Timer();
        ++steps;
    }
    return steps;
}

ModalAnswer::ModalAnswer(std::function<void(QWidget*)> answer) : m_answer(std::move(answer))
{
    // A zero interval fires on each pass of the event loop, including the nested loop a modal
    // window runs while its caller is blocked.
    m_poll.setInterval(0);
    QObject::connect(&m_poll, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || m_answered)
            return;
        // Marked and stopped before the handler runs, since the handler may spin an event loop
        // itself and would otherwise be called again.
        m_answered = true;
        m_poll.stop();
        m_answer(modal);
    });
    m_poll.start();
}

SmallDisk::SmallDisk(int kilobytes)
{
    if (::geteuid() != 0) {
        m_whyNot = QStringLiteral("a small tmpfs can only be mounted by root; run the tests as root (as CI "
                                  "does) for the full-disk test");
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
    if (::mount("luckwell-small-disk", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        m_whyNot =
            QStringLiteral("mounting a tmpfs failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    // Detaching works even while files on the mount are open. It happens before `m_dir` is
    // destroyed, so the folder is no longer a mount point when it is removed.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

bool SmallDisk::fill()
{
    const QByteArray filler = QFile::encodeName(QDir(m_dir.path()).filePath(QStringLiteral("filler")));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'f');
    int error = 0;
    for (;;) {
        if (::write(fd, block.constData(), size_t(block.size())) < 0) {
            // Saved at once, because the writes and the close that follow can overwrite errno. A
            // short write is no error and the loop goes on, so it takes a failed write to end it.
            error = errno;
            break;
        }
    }
    // The last partial block too, a byte at a time.
    while (::write(fd, "f", 1) == 1) {
    }
    ::close(fd);
    return error == ENOSPC;
}
