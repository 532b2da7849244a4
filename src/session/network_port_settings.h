#pragma once
// The network ports the installer gave COM numbers, kept in the user's
// settings ("COM5" = "rfc2217://host:port" in the group networkPorts), so
// that the window and the command-line tool open the same thing for the
// same number. The catalogue takes what is read; this only reads and writes.

#include <QSettings>
#include <QString>
#include <QStringList>
#include <map>

#include "ports/network_address.h"

// The settings both programs share.
inline constexpr const char* kToolSettingsName = "quorvel";

struct NetworkPortSettings {
    std::map<int, NetworkAddress> ports;
    // Keys that do not read (an entry edited by hand): left out.
    QStringList ignored;
};

NetworkPortSettings LoadNetworkPorts(QSettings& settings);
// Replaces the whole list; false when the settings could not be written.
bool SaveNetworkPorts(QSettings& settings, const std::map<int, NetworkAddress>& ports);
// Why an entry was left out, in the user's language.
QString IgnoredNetworkPortText(const QString& key);
