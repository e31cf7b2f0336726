#pragma once
// What the benchmarks that run real programs share: a private Xvfb display, a private home
// and config folder, launching a program in a folder, and reading a process from /proc.

#include <string>
#include <sys/types.h>
#include <vector>

namespace bench {

// Starts Xvfb on a display it picks itself and sets DISPLAY; ends it at exit. Sets HOME and
// XDG_CONFIG_HOME to a fresh temporary folder, so no user setting is read or written.
void startXvfb();
// A fresh temporary folder (removed at exit).
std::string tempDir();
// Writes a reel file into dir.
void writeFile(const std::string& path, const std::string& text);
// Starts program with dir as its current folder; returns its pid.
pid_t launch(const std::string& program, const std::string& dir);
void stop(pid_t pid);

struct ProcStat {
    double cpuMs = 0;    // user + system time of all threads
    long wakeups = 0;    // voluntary + involuntary context switches of all threads
    long peakKb = 0;     // VmHWM
    long residentKb = 0; // VmRSS
};
ProcStat procStat(pid_t pid);

double nowMs();
double median(std::vector<double> v);

} // namespace bench
