// What the catalogue does alike on every system: pins held in memory and
// the numbering rule. The system's own parts are port_catalogue_posix.cpp
// and port_catalogue_windows.cpp.
#include "ports/port_catalogue.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "text/core_text.h"
#include "ports/com_names.h"

using ports_internal::ComName;
using ports_internal::IsComNumber;

// Numbers outside 1..255 and empty paths are ignored. A new pin replaces an earlier one of the
// same number, and DevicePath and Scan both take the pin ahead of the port folder.
void SystemPortCatalogue::PinInMemory(int number, std::string devicePath)
{
    if (IsComNumber(number) && !devicePath.empty()) memoryPins_[number] = std::move(devicePath);
}

// Unpinning a number that has no pin does nothing.
void SystemPortCatalogue::Unpin(int number) { memoryPins_.erase(number); }

void SystemPortCatalogue::SetNetworkPorts(std::map<int, NetworkAddress> ports)
{
    // Out-of-range numbers are dropped first, then the whole map replaces the previous one.
    std::erase_if(ports, [](const auto& entry) { return !IsComNumber(entry.first); });
    networkPorts_ = std::move(ports);
}

std::optional<NetworkAddress> SystemPortCatalogue::NetworkPort(int number) const
{
    // A pin in memory is this process's own choice for the number.
    if (memoryPins_.count(number)) return std::nullopt;
    const auto found = networkPorts_.find(number);
    if (found == networkPorts_.end()) return std::nullopt;
    return found->second;
}

// Drops the device entries of numbers whose network port is in effect, then appends one entry per
// such port, with its address text and the network flag. Finally it sorts everything by number. A
// memory pin keeps its number's device entry.
void SystemPortCatalogue::AddNetworkPorts(std::vector<PortEntry>& ports) const
{
    if (networkPorts_.empty()) return;
    std::erase_if(ports, [this](const PortEntry& entry) { return NetworkPort(entry.number).has_value(); });
    for (const auto& [number, address] : networkPorts_) {
        if (NetworkPort(number)) ports.push_back({number, address.Text(), true});
    }
    std::sort(ports.begin(), ports.end(), [](const PortEntry& a, const PortEntry& b) { return a.number < b.number; });
}

int LowestFreeComNumber(const std::vector<int>& taken)
{
    for (int number = kFirstComNumber; number <= kLastComNumber; ++number) {
        // A linear search for each number: with taken {1, 2, 4} the result is 3.
        if (std::find(taken.begin(), taken.end(), number) == taken.end()) return number;
    }
    return 0;
}

void SystemPortCatalogue::ReportIgnoredEntry(int number, const std::string& problem) const
{
    std::string reason = TextArgs(CoreText("PortFolder", "Entrada %1 da pasta de portas ignorada: %2."), {ComName(number), problem});
    // The last reason is kept per number. The same reason again is not said again; a changed
    // reason is said and replaces the old one.
    auto& known = ignoredEntries_[number];
    if (known == reason) return;
    Say(reason);
    known = std::move(reason);
}

void SystemPortCatalogue::Say(const std::string& reason) const
{
    if (sink_) {
        sink_(reason);
    } else {
        std::fprintf(stderr, "quorvel: %s\n", reason.c_str());
    }
}

void SystemPortCatalogue::SetReasonSink(ReasonSink sink)
{
    sink_ = std::move(sink);
    // Clearing both records makes the next scan or look-up say every reason again to the new sink.
    ignoredReason_.clear();
    ignoredEntries_.clear();
}

std::optional<std::string> SystemPortCatalogue::IgnoredEntryReason(int number) const
{
    const auto found = ignoredEntries_.find(number);
    if (found == ignoredEntries_.end()) return std::nullopt;
    return found->second;
}

std::string SystemPortCatalogue::IgnoredFolderReason() const
{
    // The folder's own reason comes first, then each entry's reason in increasing COM number, one
    // per line.
    std::string reason = ignoredReason_;
    for (const auto& [number, entry] : ignoredEntries_) {
        if (!reason.empty()) reason += "\n";
        reason += entry;
    }
    return reason;
}
