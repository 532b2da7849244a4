// The catalogue on Windows: the system's own numbers, \\.\COM1 to
// \\.\COM255, each probed; there is no port folder.
#include "ports/port_catalogue.h"

#include <utility>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "ports/com_names.h"

namespace fs = std::filesystem;
using ports_internal::ComName;
using ports_internal::IsComNumber;

// A failed open still means the port exists when the error says it is denied, shared, failing or
// timing out; any other error code, such as file-not-found, counts as absent.
bool ProbeFindsPort(unsigned long openError)
{
    switch (openError) {
    case ERROR_SUCCESS:
    case ERROR_ACCESS_DENIED:       // 5
    case ERROR_GEN_FAILURE:         // 31
    case ERROR_SHARING_VIOLATION:   // 32
    case ERROR_SEM_TIMEOUT:         // 121
        return true;
    default:
        return false;
    }
}

// The system numbers its own ports; probing is the only way to learn which
// exist, and a port held by another program still counts.
bool IsDevicePresent(const std::string& devicePath)
{
    // Share mode 0 asks for sole access, so a port open in another program fails with a sharing or
    // access error, which ProbeFindsPort still counts as present.
    HANDLE handle = CreateFileA(devicePath.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        // The handle is closed at once so the probe never keeps the port from its real user.
        CloseHandle(handle);
        return true;
    }
    return ProbeFindsPort(GetLastError());
}

// Windows has no port folder, so these folder and registration calls report nothing: empty paths,
// false, no problem and no registered numbers.
fs::path ToolRuntimeFolder()
{
    return {};
}

fs::path DefaultPortFolder()
{
    return {};
}

bool MakePrivateFolder(const fs::path&)
{
    return false;
}

std::optional<std::string> PortFolderProblem(const fs::path&)
{
    return std::nullopt;
}

bool RegisterPort(const fs::path&, int, const std::string&, int)
{
    return false;
}

void UnregisterPort(const fs::path&, int) {}

std::vector<int> RegisteredPortNumbers(const fs::path&)
{
    return {};
}

SystemPortCatalogue::SystemPortCatalogue() : SystemPortCatalogue(Options{}) {}

SystemPortCatalogue::SystemPortCatalogue(Options options) : options_(std::move(options)) {}

std::optional<std::string> SystemPortCatalogue::DevicePath(int number) const
{
    // Numbers outside the COM range, and numbers NetworkPort claims, have no device path.
    if (!IsComNumber(number) || NetworkPort(number)) return std::nullopt;
    return "\\\\.\\" + ComName(number);
}

std::vector<PortEntry> SystemPortCatalogue::Scan() const
{
    std::vector<PortEntry> ports;
    // Each number in the range costs one CreateFileA probe; network-claimed numbers are skipped
    // here and added by AddNetworkPorts afterwards.
    for (int number = kFirstComNumber; number <= kLastComNumber; ++number) {
        std::string path = "\\\\.\\" + ComName(number);
        if (!NetworkPort(number) && IsDevicePresent(path)) ports.push_back({number, std::move(path)});
    }
    AddNetworkPorts(ports);
    return ports;
}
