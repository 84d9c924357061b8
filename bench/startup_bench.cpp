// Start-up side by side with its floor. Starts the program and the bare
// window alternately in one private Xvfb and times each from exec to the
// first map of its top-level window: the root window's substructure events
// report every map, and the window's _NET_WM_PID names the process that made
// it. Two seconds after the map it reads the process's resident memory, then
// ends it. Prints the medians with their spread and the two ratios.
//   startup_bench --program PATH --bare PATH --pictures DIR [--runs N] [--verbose]

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Thrown to end the run; unwinding stops the X server and removes the folder.
struct Failure {
    std::string what;
};

[[noreturn]] void die(const std::string& what) { throw Failure{what}; }


struct Options {
    std::string program, bare, pictures;
    int runs = 15;
    bool verbose = false;
};

Options parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                die("missing value after " + a);
            return argv[++i];
        };
        if (a == "--program") o.program = value();
        else if (a == "--bare") o.bare = value();
        else if (a == "--pictures") o.pictures = value();
        else if (a == "--runs") o.runs = std::atoi(value().c_str());
        else if (a == "--verbose") o.verbose = true;
        else die("unknown argument " + a);
    }
    if (o.program.empty() || o.bare.empty() || o.pictures.empty())
        die("usage: startup_bench --program PATH --bare PATH --pictures DIR [--runs N] [--verbose]");
    if (o.runs < 1)
        die("--runs must be at least 1");
    return o;
}

// A private X server on a display number of its own choosing.
class Xvfb {
public:
    Xvfb()
    {
        int fds[2];
        if (pipe(fds) != 0)
            die("pipe failed");
        pid_ = fork();
        if (pid_ < 0)
            die("fork failed");
        if (pid_ == 0) {
            close(fds[0]);
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (number.find('\n') == std::string::npos && Clock::now() < deadline) {
            if (poll(&p, 1, 100) <= 0)
                continue;
            char buf[32];
            const ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0)
                break;
            number.append(buf, size_t(n));
        }
        close(fds[0]);
        if (number.find('\n') == std::string::npos)
            die("Xvfb did not announce a display within 10 s");
        display_ = ":" + number.substr(0, number.find('\n'));
    }
    ~Xvfb()
    {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// The folder the program starts in, holding its ten picture files.
class PictureFolder {
public:
    explicit PictureFolder(const std::string& source)
    {
        char name[] = "/tmp/verlanor-startup-XXXXXX";
        if (!mkdtemp(name))
            die("cannot make a temporary folder");
        path_ = name;
        // The picture files the program reads, as the list beside them names them.
        std::ifstream list(fs::path(source) / "picture-files.txt");
        if (!list)
            die("cannot read " + (fs::path(source) / "picture-files.txt").string());
        std::error_code error;
        for (std::string file; std::getline(list, file);)
            if (!fs::copy_file(fs::path(source) / file, path_ / file, error)) {
                fs::remove_all(path_);
                die("cannot copy " + (fs::path(source) / file).string() + ": " + error.message());
            }
    }
    ~PictureFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

struct Sample {
    double ms;    // exec to first map
    long rssKiB;  // VmRSS two seconds after the map
};

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

class Watcher {
public:
    explicit Watcher(const std::string& display)
    {
        conn_ = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(conn_))
            die("cannot connect to " + display);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        auto* reply = xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, sizeof name - 1, name), nullptr);
        if (!reply)
            die("cannot intern _NET_WM_PID");
        pidAtom_ = reply->atom;
        free(reply);
        xcb_flush(conn_);
    }
    ~Watcher() { xcb_disconnect(conn_); }

    // Starts `exe` in `dir` and returns exec-to-map and the resident memory.
    Sample run(const std::string& exe, const fs::path& dir, const std::string& display)
    {
        drain();
        const auto start = Clock::now();
        const pid_t pid = fork();
        if (pid < 0)
            die("fork failed");
        if (pid == 0) {
            if (chdir(dir.c_str()) != 0)
                _exit(126);
            setenv("DISPLAY", display.c_str(), 1);
            unsetenv("QT_QPA_PLATFORM");
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            close_range(3, ~0u, 0); // neither the X connection nor the folder's descriptors
            execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        const std::optional<Clock::time_point> mapped = waitForMap(pid, start + std::chrono::seconds(30), status);
        if (!mapped) {
            if (status == -1) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                die(exe + " showed no window within 30 s");
            }
            die(exe + " ended before showing a window (wait status " + std::to_string(status) + ")");
        }
        // Settle: two seconds after the map, whatever the start left behind
        // (caches, freed memory) has been taken or given back.
        const auto settle = *mapped + std::chrono::seconds(2);
        while (Clock::now() < settle) {
            drain();
            usleep(20000);
        }
        const long rss = residentKiB(pid);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return {std::chrono::duration<double, std::milli>(*mapped - start).count(), rss};
    }

private:
    void drain()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(conn_))
            free(e);
    }

    std::optional<uint32_t> windowPid(xcb_window_t window)
    {
        auto* reply = xcb_get_property_reply(
            conn_, xcb_get_property(conn_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        std::optional<uint32_t> pid;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = *static_cast<uint32_t*>(xcb_get_property_value(reply));
        free(reply);
        return pid;
    }

    // The time the window of `pid` was first mapped; none if the process
    // ended first (its wait status in `status`) or the deadline passed
    // (`status` -1, the process still running).
    std::optional<Clock::time_point> waitForMap(pid_t pid, Clock::time_point deadline, int& status)
    {
        status = -1;
        pollfd p{xcb_get_file_descriptor(conn_), POLLIN, 0};
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) {
                const auto seen = Clock::now();
                const bool map = (e->response_type & 0x7F) == XCB_MAP_NOTIFY;
                const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
                free(e);
                if (map && windowPid(window) == uint32_t(pid))
                    return seen;
            }
            if (xcb_connection_has_error(conn_))
                die("lost the X server");
            if (waitpid(pid, &status, WNOHANG) == pid)
                return std::nullopt;
            poll(&p, 1, 100);
        }
        return std::nullopt;
    }

    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = 0;
};

// The value at fraction q of the sorted values, interpolated.
double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double at = q * double(v.size() - 1);
    const std::size_t lo = std::size_t(at);
    const std::size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - double(lo));
}

struct Summary {
    double min, q1, median, q3, max;
};

Summary summarise(const std::vector<double>& v)
{
    return {quantile(v, 0), quantile(v, 0.25), quantile(v, 0.5), quantile(v, 0.75), quantile(v, 1)};
}

void printRow(const char* name, const char* unit, const Summary& s, int decimals)
{
    std::printf("  %-12s %-4s median %9.*f   min %9.*f  q1 %9.*f  q3 %9.*f  max %9.*f\n", name, unit, decimals,
                s.median, decimals, s.min, decimals, s.q1, decimals, s.q3, decimals, s.max);
}

} // namespace

int run(int argc, char** argv)
{
    const Options o = parse(argc, argv);
    const PictureFolder folder(o.pictures);
    const Xvfb xvfb;
    Watcher watcher(xvfb.display());

    struct Program {
        const char* name;
        std::string exe;
        std::vector<double> ms, rss;
    };
    Program programs[] = {{"verlanor", fs::absolute(o.program).string(), {}, {}},
                          {"bare_window", fs::absolute(o.bare).string(), {}, {}}};

    // One start of each first, uncounted, so that neither pays alone for
    // filling the page cache and fontconfig's caches.
    for (Program& p : programs)
        watcher.run(p.exe, folder.path(), xvfb.display());
    for (int round = 0; round < o.runs; ++round) {
        // Alternate which goes first, so that neither always follows the other.
        for (int k = 0; k < 2; ++k) {
            Program& p = programs[(round + k) % 2];
            const Sample s = watcher.run(p.exe, folder.path(), xvfb.display());
            p.ms.push_back(s.ms);
            p.rss.push_back(double(s.rssKiB));
            if (o.verbose)
                std::printf("  run %2d %-12s %8.2f ms %8ld KiB\n", round + 1, p.name, s.ms, s.rssKiB);
        }
    }

    std::printf("Start-up, exec to the first map of the top-level window, %d starts each, alternating, "
                "in one Xvfb:\n", o.runs);
    for (Program& p : programs)
        printRow(p.name, "ms", summarise(p.ms), 2);
    std::printf("Resident memory (VmRSS) two seconds after the map:\n");
    for (Program& p : programs)
        printRow(p.name, "KiB", summarise(p.rss), 0);
    const double timeRatio = summarise(programs[0].ms).median / summarise(programs[1].ms).median;
    const double rssRatio = summarise(programs[0].rss).median / summarise(programs[1].rss).median;
    std::printf("Ratios of the medians, verlanor / bare_window: start-up %.3f (target <= 1.20), "
                "resident memory %.3f (target <= 1.15)\n", timeRatio, rssRatio);
    return 0;
}

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "startup_bench: %s\n", failure.what.c_str());
        return 1;
    }
}
