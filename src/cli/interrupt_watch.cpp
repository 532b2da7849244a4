/*
 * On POSIX, the constructor makes a non-blocking pipe, installs OnSigint for SIGINT and gives the
 * read end to a QSocketNotifier whose activation runs Drain. The handler only writes a byte; Drain
 * empties the pipe and calls the callback. The pipe, the saved previous action and both flags live
 * at file level and are shared by all instances, so a constructor that finds the pipe already open
 * leaves its own watch inactive. On Windows every member does nothing.
 */
#include "cli/interrupt_watch.h"

#include <QSocketNotifier>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int pipeEnds[2] = {-1, -1};
struct sigaction previous {};
volatile sig_atomic_t pressedOnce = 0;
volatile sig_atomic_t holding = 0;

void OnSigint(int)
{
    if (pressedOnce && !holding) {
        // The second press ends the program as Ctrl-C does: the default
        // action, raised again, arrives once this handler returns.
        ::signal(SIGINT, SIG_DFL);
        ::raise(SIGINT);
        return;
    }
    pressedOnce = 1;
    const char byte = 1;
    // Async-signal-safe; a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t ignored = ::write(pipeEnds[1], &byte, 1);
}

}  // namespace

InterruptWatch::InterruptWatch(std::function<void()> onInterrupt, QObject* parent)
    : QObject(parent), onInterrupt_(std::move(onInterrupt))
{
    // Only the watch that opened the pipe sets installed_, so only it restores the old action and
    // closes the pipe when destroyed.
    if (pipeEnds[0] >= 0 || ::pipe(pipeEnds) != 0) return;
    for (int end : pipeEnds) ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = OnSigint;
    sigemptyset(&action.sa_mask);
    pressedOnce = 0;
    holding = 0;
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGINT, &action, &previous) != 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    installed_ = true;
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &InterruptWatch::Drain);
}

InterruptWatch::~InterruptWatch()
{
    if (!installed_) return;
    ::sigaction(SIGINT, &previous, nullptr);
    delete notifier_;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void InterruptWatch::HoldFurtherPresses()
{
    if (installed_) holding = 1;
}

void InterruptWatch::Drain()
{
    if (!installed_) return;
    char bytes[16];
    bool pressed = false;
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) pressed = true;
    if (pressed && onInterrupt_) onInterrupt_();
}

#else

InterruptWatch::InterruptWatch(std::function<void()> onInterrupt, QObject* parent)
    : QObject(parent), onInterrupt_(std::move(onInterrupt))
{
}

InterruptWatch::~InterruptWatch() = default;

void InterruptWatch::HoldFurtherPresses() {}

void InterruptWatch::Drain() {}

#endif
