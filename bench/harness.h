#pragma once
// What the benchmarks that run real programs share: a private Xvfb display, a private home
// and config folder, launching a program in a folder, and reading a process from /proc.

#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace bench {

// Starts Xvfb on a display it picks itself and sets DISPLAY; ends it at exit. Sets HOME and
// XDG_CONFIG_HOME to a fresh temporary folder, so no user setting is read or written.
void startXvfb();
// A fresh temporary folder (removed at exit).
std::string tempDir();
void writeFile(const std::string& path, const std::string& text);
// Starts program with dir as its current folder, its output thrown away; returns its pid.
pid_t launch(const std::string& program, const std::string& dir);
void stop(pid_t pid);

struct ProcStat {
    double cpuMs = 0;              // user and system time of the whole process, ended threads too
    long wakeups = 0;              // voluntary and involuntary context switches of the live threads
    std::map<int, long> perThread; // the same by thread id
    long peakKb = 0;               // VmHWM
    long residentKb = 0;           // VmRSS
};
ProcStat procStat(pid_t pid);

// The context switches of a process over a stretch of time, sampled as often as sample() is
// called, so that a thread that ends on the way (Qt's pool threads end after 30 s idle) keeps
// what it had counted.
class WakeupCounter {
public:
    explicit WakeupCounter(pid_t pid);
    void sample();
    long total() const;

private:
    pid_t m_pid;
    std::map<int, std::pair<long, long>> m_threads; // by thread: the count first and last seen
};

double nowMs();
double median(std::vector<double> v);

} // namespace bench
