/*
 * Gives a benchmark its own display and home folder, starts and kills programs, and turns their
 * /proc files into figures. startXvfb() comes first: it registers the exit cleanup and changes
 * this process's environment, which the programs that launch() forks later inherit. The pid from
 * launch() goes to procStat() or a WakeupCounter and to stop() last, since /proc has nothing on a
 * reaped process. The two file-level variables hold what cleanup() must end and delete.
 */
#include "harness.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace bench {

namespace {
pid_t g_xvfb = 0;
std::vector<std::string> g_temps;

void cleanup()
{
    // Still 0 when no server was forked; kill() with pid 0 would signal this whole process group.
    if (g_xvfb > 0) {
        kill(g_xvfb, SIGTERM);
        waitpid(g_xvfb, nullptr, 0);
    }
    for (const std::string& d : g_temps)
        std::filesystem::remove_all(d);
}
} // namespace

std::string tempDir()
{
    char name[] = "/tmp/luckwell-bench-XXXXXX";
    if (!mkdtemp(name)) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    g_temps.emplace_back(name);
    return name;
}

void startXvfb()
{
    std::atexit(cleanup);
    const std::string home = tempDir();
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    std::filesystem::create_directories(home + "/config");
    // With these two gone, a Qt program started later picks its platform by DISPLAY and not by the
    // caller's session.
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("WAYLAND_DISPLAY");

    int fds[2];
    if (pipe(fds) != 0)
        std::exit(1);
    g_xvfb = fork();
    if (g_xvfb == 0) {
        close(fds[0]);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        // Xvfb inherits the pipe's write end across exec and writes the number of the display it
        // chose there, ending with a newline.
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // _exit skips the atexit handlers; the inherited cleanup() would delete the parent's
        // folders.
        _exit(127);
    }
    // Without this the parent would hold a write end itself, and read() would never see end of
    // file if Xvfb died early.
    close(fds[1]);
    char buf[32] = {};
    ssize_t n = 0, got = 0;
    // The number may arrive in pieces, so reading goes on to the newline. The last byte of buf
    // stays zero, which ends the string for atoi: "99\n" becomes ":99".
    while (got < ssize_t(sizeof buf) - 1 && (n = read(fds[0], buf + got, sizeof buf - 1 - size_t(got))) > 0) {
        got += n;
        if (std::memchr(buf, '\n', size_t(got)))
            break;
    }
    close(fds[0]);
    if (got <= 0) {
        std::fprintf(stderr, "could not start Xvfb\n");
        std::exit(1);
    }
    const std::string display = ":" + std::to_string(std::atoi(buf));
    setenv("DISPLAY", display.c_str(), 1);
}

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream(path) << text;
}

pid_t launch(const std::string& programPath, const std::string& dir)
{
    // Made absolute before the fork, because the child changes folder and a relative path would
    // then point elsewhere.
    const std::string program = std::filesystem::absolute(programPath).string();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0)
            _exit(126);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid)
{
    kill(pid, SIGKILL);
    // Reaps the killed child, so no zombie stays and the pid is free for reuse; it must not be
    // used afterwards.
    waitpid(pid, nullptr, 0);
}

// A file that can't be opened leaves its fields at zero, so a process that is gone gives an empty
// result, not an error.
ProcStat procStat(pid_t pid)
{
    ProcStat s;
    const std::string base = "/proc/" + std::to_string(pid);
    const long tick = sysconf(_SC_CLK_TCK);
    std::string line;
    {
        std::ifstream stat(base + "/stat");
        std::getline(stat, line);
        // The fields after the command name, which is in parentheses and may hold blanks.
        const size_t close = line.rfind(')');
        if (close != std::string::npos) {
            std::istringstream rest(line.substr(close + 2));
            std::string field;
            unsigned long utime = 0, stime = 0;
            // The text after the parenthesis starts at field 3, the state; fields 14 and 15 are
            // user and system time in clock ticks. At 100 ticks a second, 30 + 20 ticks give 500
            // ms.
            for (int i = 3; i <= 15 && rest >> field; ++i) {
                if (i == 14)
                    utime = std::stoul(field);
                if (i == 15)
                    stime = std::stoul(field);
            }
            s.cpuMs = double(utime + stime) * 1000.0 / double(tick);
        }
    }
    if (DIR* tasks = opendir((base + "/task").c_str())) {
        while (dirent* e = readdir(tasks)) {
            if (e->d_name[0] == '.')
                continue;
            std::ifstream status(base + "/task/" + e->d_name + "/status");
            long n = 0;
            while (std::getline(status, line)) {
                long v = 0;
                if (std::sscanf(line.c_str(), "voluntary_ctxt_switches: %ld", &v) == 1 ||
                    std::sscanf(line.c_str(), "nonvoluntary_ctxt_switches: %ld", &v) == 1)
                    n += v;
            }
            s.perThread[std::atoi(e->d_name)] = n;
            s.wakeups += n;
        }
        closedir(tasks);
    }
    std::ifstream status(base + "/status");
    while (std::getline(status, line)) {
        long v = 0;
        if (std::sscanf(line.c_str(), "VmHWM: %ld", &v) == 1)
            s.peakKb = v;
        if (std::sscanf(line.c_str(), "VmRSS: %ld", &v) == 1)
            s.residentKb = v;
    }
    return s;
}

WakeupCounter::WakeupCounter(pid_t pid) : m_pid(pid)
{
    // Both counts start equal, so what a thread did before this moment adds nothing to total().
    for (const auto& [tid, n] : procStat(pid).perThread)
        m_threads[tid] = {n, n};
}

void WakeupCounter::sample()
{
    // A thread first seen now was born since the start, with every switch in the stretch.
    for (const auto& [tid, n] : procStat(m_pid).perThread)
        m_threads.try_emplace(tid, 0, n).first->second.second = n;
}

// Sums last minus first from the stored pairs without reading /proc, so call sample() just before
// it. A thread at 100 first and 130 last, plus a new one at 7, gives 30 + 7 = 37.
long WakeupCounter::total() const
{
    long t = 0;
    for (const auto& [tid, counts] : m_threads)
        t += counts.second - counts.first;
    return t;
}

double nowMs()
{
    // The monotonic clock doesn't jump when the system time is set; only differences between two
    // calls mean anything.
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Takes a copy, so sorting leaves the caller's order alone. An even count averages the middle two:
// 4, 1, 3, 2 gives 2.5.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace bench
