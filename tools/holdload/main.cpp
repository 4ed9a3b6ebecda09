// strova-holdload: many held polls at once against a Strova feed on this machine, and how
// long a publication takes to reach all of them.
//
//   strova-holdload --hold URL [--hold URL ...] --goal URL [--subscribers N]
//                   [--processes P] [--publications K] [--pause S] [--server-pid PID ...]
//
// --hold names the held poll: a long-poll subscriber location (nginx + Nchan), held with the
// message id of each reply, or strova-feed's own "js/newlive/mnb.js?after=N" (give the URL
// ending in "after="; the version of each reply is put after it). Subscribers are spread
// over P processes (each far below the 20,000 open files a process may have here). For each
// of K publications (a goal POSTed to --goal, strova-feed's /operator/goal) it reports the
// time from the POST until each subscriber had its reply: p50, p99, max, and how many never
// got it; connection failures; and the CPU time and peak memory of the server processes
// (each --server-pid with its children). With several --hold URLs (the nodes of a fleet)
// the subscribers are shared out among them, and each publication's figures are given per
// node too, with how far a subscriber's reply came after the median of the other nodes'
// (p99, max). Loopback addresses only; at most 50,000 subscribers, 8 nodes and 100
// publications. A reply that comes more than 60 s after its publication went out counts
// as missing.

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kMaxSubscribers = 50000;
constexpr int kMaxPublications = 100;
constexpr int kMaxNodes = 8;
constexpr int kPublicationTimeoutMs = 60000;

long long nowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Url
{
    std::string host;
    int port = 80;
    std::string path; // with its query
};

bool parseUrl(const std::string &text, Url *url)
{
    const std::string scheme = "http://";
    if (text.compare(0, scheme.size(), scheme) != 0)
        return false;
    const std::string rest = text.substr(scheme.size());
    const size_t slash = rest.find('/');
    const std::string hostPort = rest.substr(0, slash);
    url->path = slash == std::string::npos ? "/" : rest.substr(slash);
    const size_t colon = hostPort.rfind(':');
    url->host = hostPort.substr(0, colon);
    if (colon != std::string::npos)
        url->port = std::atoi(hostPort.c_str() + colon + 1);
    in_addr a {};
    // loopback only: this is a load on this machine's own services
    return inet_pton(AF_INET, url->host.c_str(), &a) == 1 && (ntohl(a.s_addr) >> 24) == 127 && url->port > 0 && url->port < 65536;
}

// source: a loopback address of its own (127.1.0.0/16 and up), so that each subscriber is a
// client address of its own for the server's per-client limits; 0: the kernel's choice
int connectTo(const Url &url, int source = 0)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (source > 0) {
        sockaddr_in from {};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = htonl((127u << 24) | (1u << 16) | uint32_t(source));
        if (::bind(fd, reinterpret_cast<sockaddr *>(&from), sizeof from) != 0) {
            ::close(fd);
            return -1;
        }
    }
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(url.port));
    inet_pton(AF_INET, url.host.c_str(), &addr.sin_addr);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

// A header's value in a response head (names in any case), empty when absent.
std::string header(const std::string &head, const std::string &name)
{
    size_t at = 0;
    while ((at = head.find("\r\n", at)) != std::string::npos) {
        at += 2;
        if (strncasecmp(head.c_str() + at, name.c_str(), name.size()) == 0 && head[at + name.size()] == ':') {
            const size_t start = head.find_first_not_of(' ', at + name.size() + 1);
            return head.substr(start, head.find("\r\n", start) - start);
        }
    }
    return {};
}

// One blocking HTTP request on a connection of its own; the status, and the body in body.
int request(const Url &url, const std::string &method, const std::string &form, std::string *body = nullptr)
{
    const int fd = connectTo(url);
    if (fd < 0)
        return 0;
    timeval tv { 10, 0 };
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string req = method + " " + url.path + " HTTP/1.1\r\nHost: " + url.host + "\r\nConnection: close\r\n";
    if (!form.empty())
        req += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(form.size()) + "\r\n";
    req += "\r\n" + form;
    if (::send(fd, req.data(), req.size(), MSG_NOSIGNAL) != ssize_t(req.size())) {
        ::close(fd);
        return 0;
    }
    std::string got;
    char buf[4096];
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;)
        got.append(buf, size_t(n));
    ::close(fd);
    if (got.compare(0, 5, "HTTP/") != 0)
        return 0;
    if (body) {
        const size_t end = got.find("\r\n\r\n");
        *body = end == std::string::npos ? std::string() : got.substr(end + 4);
    }
    return std::atoi(got.c_str() + got.find(' ') + 1);
}

int fileId(const std::string &body)
{
    const size_t at = body.find("\"fileid\":");
    return at == std::string::npos ? -1 : std::atoi(body.c_str() + at + 9);
}

struct Subscriber
{
    int fd = -1;
    std::string received;
    std::string lastModified, etag; // the message id of the last reply (long-poll location)
    int version = 0;                // the version of the last reply
    int source = 0;                 // its client address
    int reconnects = 0;
    int answered = -1;              // the publication its last reply belongs to
};

// A child process: its share of the subscribers. Commands come on `in` (one byte: 'p' the
// next publication is about to go out, 'q' to end); on `out` it writes "ready N F\n" once its
// subscribers wait, and after 'q' per publication "done K COUNT\n" followed by COUNT arrival
// times (microseconds, steady clock) in binary. (Not as it goes: the parent reads them at the
// end, and a full pipe would stop the child in the middle of a publication.)
int runChild(const Url &hold, bool afterForm, int first, int count, int startVersion, int in, int out)
{
    rlimit limit {};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
    const int ep = ::epoll_create1(EPOLL_CLOEXEC);
    std::vector<Subscriber> subs(static_cast<size_t>(count));
    int failures = 0;
    auto sendHold = [&](Subscriber &s) {
        std::string req = "GET " + hold.path + (afterForm ? std::to_string(s.version) : std::string()) + " HTTP/1.1\r\nHost: "
            + hold.host + "\r\n";
        if (!s.etag.empty())
            req += "If-Modified-Since: " + s.lastModified + "\r\nIf-None-Match: " + s.etag + "\r\n";
        req += "\r\n";
        s.received.clear();
        return ::send(s.fd, req.data(), req.size(), MSG_NOSIGNAL) == ssize_t(req.size());
    };
    auto open = [&](Subscriber &s) {
        s.fd = connectTo(hold, s.source);
        if (s.fd < 0)
            return false;
        ::fcntl(s.fd, F_SETFL, O_NONBLOCK);
        epoll_event ev {};
        ev.events = EPOLLIN | EPOLLRDHUP;
        ev.data.ptr = &s;
        ::epoll_ctl(ep, EPOLL_CTL_ADD, s.fd, &ev);
        return sendHold(s);
    };
    for (size_t i = 0; i < subs.size(); ++i) {
        Subscriber &s = subs[i];
        s.source = first + int(i) + 1;
        s.version = startVersion;
        if (!open(s))
            ++failures;
    }
    dprintf(out, "ready %d %d\n", count, failures);
    std::vector<epoll_event> events(1024);
    int publication = -1;
    std::vector<std::vector<long long>> arrivals; // per publication
    long long deadline = 0;
    auto report = [&] {
        for (size_t k = 0; k < arrivals.size(); ++k) {
            dprintf(out, "done %zu %zu\n", k, arrivals[k].size());
            const char *data = reinterpret_cast<const char *>(arrivals[k].data());
            size_t left = arrivals[k].size() * sizeof(long long);
            while (left > 0) {
                const ssize_t n = ::write(out, data, left);
                if (n <= 0)
                    break;
                data += n;
                left -= size_t(n);
            }
        }
    };
    for (;;) {
        // a command from the parent
        pollfd pf { in, POLLIN, 0 };
        if (::poll(&pf, 1, 0) > 0) {
            char c = 0;
            if (::read(in, &c, 1) != 1 || c == 'q')
                break;
            if (c == 'p') {
                ++publication;
                arrivals.emplace_back();
                deadline = nowUs() + kPublicationTimeoutMs * 1000LL;
            }
        }
        const int n = ::epoll_wait(ep, events.data(), int(events.size()), 5);
        // closed by the server: a few tries again, then it gives up
        auto drop = [&](Subscriber *s) {
            ::epoll_ctl(ep, EPOLL_CTL_DEL, s->fd, nullptr);
            ::close(s->fd);
            ++failures;
            s->fd = -1;
            if (++s->reconnects <= 3 && !open(*s))
                s->fd = -1;
        };
        // the replies of this turn first, each timed as it is read, then the holds again: a
        // reply is not timed late by the requests sent before it was read
        std::vector<Subscriber *> again;
        for (int i = 0; i < n; ++i) {
            auto *s = static_cast<Subscriber *>(events[size_t(i)].data.ptr);
            char buf[8192];
            ssize_t got;
            bool closed = false;
            while ((got = ::recv(s->fd, buf, sizeof buf, 0)) > 0)
                s->received.append(buf, size_t(got));
            const long long at = nowUs();
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
                closed = true;
            const size_t end = s->received.find("\r\n\r\n");
            if (end != std::string::npos) {
                const std::string head = s->received.substr(0, end + 2);
                const size_t length = size_t(std::atol(header(head, "Content-Length").c_str()));
                if (s->received.size() >= end + 4 + length) {
                    const int status = std::atoi(head.c_str() + head.find(' ') + 1);
                    const std::string body = s->received.substr(end + 4, length);
                    if (status == 200 && fileId(body) > s->version) {
                        s->version = fileId(body);
                        // seen within the time a publication has, or missed
                        if (publication >= 0 && deadline && at <= deadline && s->answered < publication) {
                            s->answered = publication;
                            arrivals.back().push_back(at);
                        }
                    }
                    if (!header(head, "Etag").empty()) {
                        s->etag = header(head, "Etag");
                        s->lastModified = header(head, "Last-Modified");
                    }
                    s->received.erase(0, end + 4 + length);
                    // 200, or 408 when a hold ran out: hold again; anything else (503 beyond a
                    // limit, say) is a failure and the subscriber gives up
                    if (status != 200 && status != 408) {
                        ++failures;
                        ::epoll_ctl(ep, EPOLL_CTL_DEL, s->fd, nullptr);
                        ::close(s->fd);
                        s->fd = -1;
                        continue;
                    }
                    if (!closed)
                        again.push_back(s);
                }
            }
            if (closed)
                drop(s);
        }
        for (Subscriber *s : again)
            if (s->fd >= 0 && !sendHold(*s))
                drop(s);
        if (publication >= 0 && deadline && nowUs() > deadline)
            deadline = 0;
    }
    report();
    dprintf(out, "failures %d\n", failures);
    for (Subscriber &s : subs)
        if (s.fd >= 0)
            ::close(s.fd);
    return 0;
}

// CPU time (clock ticks) and resident memory (kB) of pid and its children.
void usage(int pid, long long *ticks, long long *rssKb)
{
    std::vector<int> family { pid };
    if (DIR *proc = ::opendir("/proc")) {
        while (dirent *e = ::readdir(proc)) {
            const int p = std::atoi(e->d_name);
            if (p <= 0)
                continue;
            char path[64];
            std::snprintf(path, sizeof path, "/proc/%d/stat", p);
            if (FILE *f = std::fopen(path, "r")) {
                char line[1024] = {};
                if (std::fgets(line, sizeof line, f)) {
                    const char *close = std::strrchr(line, ')');
                    int ppid = 0;
                    if (close && std::sscanf(close + 2, "%*c %d", &ppid) == 1 && ppid == pid)
                        family.push_back(p);
                }
                std::fclose(f);
            }
        }
        ::closedir(proc);
    }
    for (int p : family) {
        char path[64];
        std::snprintf(path, sizeof path, "/proc/%d/stat", p);
        if (FILE *f = std::fopen(path, "r")) {
            char line[1024] = {};
            if (std::fgets(line, sizeof line, f)) {
                const char *close = std::strrchr(line, ')');
                unsigned long ut = 0, st = 0;
                if (close && std::sscanf(close + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &ut, &st) == 2)
                    *ticks += (long long)(ut + st);
            }
            std::fclose(f);
        }
        std::snprintf(path, sizeof path, "/proc/%d/status", p);
        if (FILE *f = std::fopen(path, "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, f))
                if (std::strncmp(line, "VmRSS:", 6) == 0)
                    *rssKb += std::atoll(line + 6);
            std::fclose(f);
        }
    }
}

double percentile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))];
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> holdTexts;
    std::string goalText;
    int subscribers = 1000, processes = 0, publications = 5;
    double pause = 2;
    std::vector<int> serverPids;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--hold")
            holdTexts.push_back(next());
        else if (a == "--goal")
            goalText = next();
        else if (a == "--subscribers")
            subscribers = std::atoi(next().c_str());
        else if (a == "--processes")
            processes = std::atoi(next().c_str());
        else if (a == "--publications")
            publications = std::atoi(next().c_str());
        else if (a == "--pause")
            pause = std::atof(next().c_str());
        else if (a == "--server-pid")
            serverPids.push_back(std::atoi(next().c_str()));
        else {
            std::fprintf(stderr, "strova-holdload: unknown argument %s (see the head of tools/holdload/main.cpp)\n", a.c_str());
            return 2;
        }
    }
    std::vector<Url> holds(holdTexts.size());
    Url goal;
    bool addressesFit = !holds.empty() && holds.size() <= size_t(kMaxNodes) && parseUrl(goalText, &goal);
    for (size_t i = 0; i < holds.size(); ++i)
        addressesFit = addressesFit && parseUrl(holdTexts[i], &holds[i]);
    if (!addressesFit) {
        std::fprintf(stderr, "strova-holdload: --hold (1..%d of them) and --goal need http://127.x.x.x:PORT/... addresses\n", kMaxNodes);
        return 2;
    }
    const Url &hold = holds.front();
    const int nodes = int(holds.size());
    if (subscribers < 1 || subscribers > kMaxSubscribers || publications < 1 || publications > kMaxPublications || pause < 0.1 || pause > 60) {
        std::fprintf(stderr, "strova-holdload: 1..%d subscribers, 1..%d publications, a pause of 0.1..60 s\n", kMaxSubscribers, kMaxPublications);
        return 2;
    }
    if (processes <= 0)
        processes = std::max(1, (subscribers + 4999) / 5000);
    // each process holds at one node
    processes = (processes + nodes - 1) / nodes * nodes;
    auto endsInAfter = [](const Url &u) { return u.path.size() >= 6 && u.path.compare(u.path.size() - 6, 6, "after=") == 0; };
    const bool afterForm = endsInAfter(hold);
    for (const Url &u : holds)
        if (endsInAfter(u) != afterForm) {
            std::fprintf(stderr, "strova-holdload: the --hold URLs are all of one form\n");
            return 2;
        }
    int startVersion = 0;
    if (afterForm) {
        Url version = hold;
        version.path = hold.path.substr(0, hold.path.find('?'));
        std::string body;
        request(version, "GET", "", &body);
        startVersion = fileId(body);
        if (startVersion < 0) {
            std::fprintf(stderr, "strova-holdload: no version at %s\n", version.path.c_str());
            return 1;
        }
    }
    std::signal(SIGPIPE, SIG_IGN);

    struct Child { pid_t pid; int in; int out; int subscribers; int node; };
    std::vector<Child> children;
    int first = 0;
    for (int p = 0; p < processes; ++p) {
        const int share = subscribers / processes + (p < subscribers % processes ? 1 : 0);
        int toChild[2], fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
            return 1;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            std::_Exit(runChild(holds[size_t(p % nodes)], afterForm, first, share, startVersion, toChild[0], fromChild[1]));
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        children.push_back({ pid, toChild[1], fromChild[0], share, p % nodes });
        first += share;
    }
    auto readLine = [](int fd) {
        std::string line;
        char c;
        while (::read(fd, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    };
    int connectFailures = 0;
    for (Child &c : children) {
        int n = 0, f = 0;
        std::sscanf(readLine(c.out).c_str(), "ready %d %d", &n, &f);
        connectFailures += f;
    }
    // the last requests reach the server
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));

    long long ticks0 = 0, rss0 = 0;
    for (int pid : serverPids)
        usage(pid, &ticks0, &rss0);
    long long peakRss = rss0;
    std::printf("strova-holdload: %d subscribers in %d processes at", subscribers, processes);
    for (const Url &u : holds)
        std::printf(" %s:%d%s", u.host.c_str(), u.port, u.path.c_str());
    std::printf(", %d publications\n", publications);
    std::printf("server memory before: %lld MB\n", rss0 / 1024);
    std::vector<long long> sent(static_cast<size_t>(publications));
    for (int k = 0; k < publications; ++k) {
        for (Child &c : children)
            (void)!::write(c.in, "p", 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sent[size_t(k)] = nowUs();
        if (request(goal, "POST", "side=home") != 200)
            std::fprintf(stderr, "strova-holdload: the goal of publication %d was not taken\n", k + 1);
        const long long until = nowUs() + (long long)(pause * 1e6);
        while (nowUs() < until) {
            long long ticks = 0, rss = 0;
            for (int pid : serverPids)
                usage(pid, &ticks, &rss);
            peakRss = std::max(peakRss, rss);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    for (Child &c : children)
        (void)!::write(c.in, "q", 1);
    std::map<int, std::vector<double>> latencies;
    std::map<int, std::vector<std::vector<double>>> byNode; // publication -> node -> latencies
    std::vector<int> nodeSubscribers(static_cast<size_t>(nodes), 0);
    for (const Child &c : children)
        nodeSubscribers[size_t(c.node)] += c.subscribers;
    for (Child &c : children) {
        for (;;) {
            const std::string line = readLine(c.out);
            int k = 0;
            size_t count = 0;
            if (std::sscanf(line.c_str(), "done %d %zu", &k, &count) == 2) {
                std::vector<long long> at(count, 0);
                size_t want = count * sizeof(long long), got = 0;
                while (got < want) {
                    const ssize_t n = ::read(c.out, reinterpret_cast<char *>(at.data()) + got, want - got);
                    if (n <= 0)
                        break;
                    got += size_t(n);
                }
                std::vector<std::vector<double>> &perNode = byNode[k];
                perNode.resize(size_t(nodes));
                for (long long t : at) {
                    latencies[k].push_back(double(t - sent[size_t(k)]) / 1000.0);
                    perNode[size_t(c.node)].push_back(double(t - sent[size_t(k)]) / 1000.0);
                }
                continue;
            }
            int f = 0;
            if (std::sscanf(line.c_str(), "failures %d", &f) == 1)
                connectFailures += f;
            break;
        }
        ::waitpid(c.pid, nullptr, 0);
    }
    long long ticks1 = 0, rss1 = 0;
    for (int pid : serverPids)
        usage(pid, &ticks1, &rss1);
    int lost = 0;
    std::vector<double> all, lags;
    for (int k = 0; k < publications; ++k) {
        const std::vector<double> &v = latencies[k];
        const int missing = subscribers - int(v.size());
        lost += missing;
        all.insert(all.end(), v.begin(), v.end());
        std::printf("publication %d: %zu of %d subscribers, p50 %.1f ms, p99 %.1f ms, max %.1f ms%s\n", k + 1, v.size(),
                    subscribers, percentile(v, 0.5), percentile(v, 0.99), v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()),
                    missing ? " (some never got it)" : "");
        if (nodes < 2)
            continue;
        std::vector<std::vector<double>> &perNode = byNode[k];
        perNode.resize(size_t(nodes));
        std::vector<double> medians(static_cast<size_t>(nodes));
        for (int n = 0; n < nodes; ++n) {
            const std::vector<double> &w = perNode[size_t(n)];
            medians[size_t(n)] = percentile(w, 0.5);
            std::printf("  node %d: %zu of %d, p50 %.1f ms, p99 %.1f ms, max %.1f ms\n", n + 1, w.size(), nodeSubscribers[size_t(n)],
                        percentile(w, 0.5), percentile(w, 0.99), w.empty() ? 0.0 : *std::max_element(w.begin(), w.end()));
        }
        // a subscriber's reply against the median of the other nodes' subscribers
        std::vector<double> lag;
        for (int n = 0; n < nodes; ++n) {
            std::vector<double> others;
            for (int o = 0; o < nodes; ++o)
                if (o != n)
                    others.push_back(medians[size_t(o)]);
            const double other = percentile(others, 0.5);
            for (double t : perNode[size_t(n)])
                lag.push_back(t - other);
        }
        lags.insert(lags.end(), lag.begin(), lag.end());
        std::printf("  after the other nodes' median: p50 %.1f ms, p99 %.1f ms, max %.1f ms\n", percentile(lag, 0.5),
                    percentile(lag, 0.99), lag.empty() ? 0.0 : *std::max_element(lag.begin(), lag.end()));
    }
    std::printf("all: p50 %.1f ms, p99 %.1f ms, max %.1f ms; replies missing %d; connection failures %d\n",
                percentile(all, 0.5), percentile(all, 0.99), all.empty() ? 0.0 : *std::max_element(all.begin(), all.end()), lost,
                connectFailures);
    if (nodes > 1)
        std::printf("between the nodes: a reply after the other nodes' median p50 %.1f ms, p99 %.1f ms, max %.1f ms\n",
                    percentile(lags, 0.5), percentile(lags, 0.99), lags.empty() ? 0.0 : *std::max_element(lags.begin(), lags.end()));
    if (!serverPids.empty())
        std::printf("server: CPU %.2f s over the publications, memory %lld MB before, %lld MB peak, %lld MB after\n",
                    double(ticks1 - ticks0) / double(sysconf(_SC_CLK_TCK)), rss0 / 1024, peakRss / 1024, rss1 / 1024);
    return lost == 0 && connectFailures == 0 ? 0 : 1;
}
