/*
 * Tells why a path cannot serve as a serial port, naming what it is instead, and turns that reason
 * into shown text. On POSIX it stats the path and sorts it by file type, and for a character
 * device may open it to ask whether it is a terminal; on Windows it never finds a reason. A
 * nullopt means either a usable port or that nothing could be learnt.
 */
#include "ports/port_path.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "text/core_text.h"

std::optional<NotAPort> WhyNotAPort(const std::string& path, bool askTerminal)
{
#ifdef _WIN32
    // The system's ports are listed by the probe; no path is looked at.
    (void)path;
    (void)askTerminal;
    return std::nullopt;
#else
    struct stat info {};
    // A path that cannot be stat'ed, including one that does not exist, gives no reason here.
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    if (S_ISREG(info.st_mode)) return NotAPort::RegularFile;
    if (S_ISDIR(info.st_mode)) return NotAPort::Folder;
    if (S_ISFIFO(info.st_mode)) return NotAPort::Fifo;
    if (S_ISSOCK(info.st_mode)) return NotAPort::Socket;
    if (S_ISBLK(info.st_mode)) return NotAPort::BlockDevice;
    if (!S_ISCHR(info.st_mode)) return NotAPort::NotADevice;
    if (!askTerminal) return std::nullopt;
    // O_NONBLOCK keeps the open from waiting on a serial line, and O_NOCTTY keeps the device from
    // becoming this process's controlling terminal.
    const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // A device that refuses to open gives no reason.
    if (fd < 0) return std::nullopt;
    const bool terminal = ::isatty(fd) == 1;
    ::close(fd);
    return terminal ? std::nullopt : std::optional<NotAPort>(NotAPort::NotATerminal);
#endif
}

std::string NotAPortText(NotAPort why)
{
    switch (why) {
    case NotAPort::RegularFile: return CoreText("PortFolder", "um arquivo comum");
    case NotAPort::Folder: return CoreText("PortFolder", "uma pasta");
    case NotAPort::Fifo: return CoreText("PortFolder", "um FIFO");
    case NotAPort::Socket: return CoreText("PortFolder", "um socket");
    case NotAPort::BlockDevice: return CoreText("PortFolder", "um dispositivo de bloco");
    case NotAPort::NotATerminal: return CoreText("PortFolder", "um dispositivo que não é um terminal");
    // NotADevice falls through to the closing return, which also covers any value outside the
    // listed cases.
    case NotAPort::NotADevice: break;
    }
    return CoreText("PortFolder", "algo que não é um dispositivo");
}
