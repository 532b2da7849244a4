/*
 * Reads and writes the network ports as COMn keys holding address text in one settings group. Keys
 * that cannot be read back are collected by name in ignored.
 */
#include "session/network_port_settings.h"

#include <QCoreApplication>

#include "ports/port_catalogue.h"

namespace {

constexpr const char* kGroup = "networkPorts";

}  // namespace

NetworkPortSettings LoadNetworkPorts(QSettings& settings)
{
    NetworkPortSettings read;
    settings.beginGroup(QLatin1String(kGroup));
    for (const QString& key : settings.childKeys()) {
        bool ok = false;
        // "COM5" gives 5 with ok set, while "COMX" or a key without the COM prefix leaves ok
        // false, so the key lands in ignored.
        const int number = key.startsWith(QLatin1String("COM")) ? key.mid(3).toInt(&ok) : 0;
        const AddressParse parse = ParseNetworkAddress(settings.value(key).toString().toStdString());
        if (ok && number >= kFirstComNumber && number <= kLastComNumber && parse.address) {
            read.ports[number] = *parse.address;
        } else {
            read.ignored << key;
        }
    }
    settings.endGroup();
    return read;
}

bool SaveNetworkPorts(QSettings& settings, const std::map<int, NetworkAddress>& ports)
{
    // The group is emptied first, so a port missing from ports no longer appears in the settings.
    settings.remove(QLatin1String(kGroup));
    settings.beginGroup(QLatin1String(kGroup));
    for (const auto& [number, address] : ports) {
        settings.setValue(QStringLiteral("COM%1").arg(number), QString::fromStdString(address.Text()));
    }
    settings.endGroup();
    // Synced first so that status() reports a failed write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString IgnoredNetworkPortText(const QString& key)
{
    return QCoreApplication::translate("NetworkPortSettings", "a porta de rede %1 das configurações foi ignorada: não é "
                                                              "COMn = rfc2217:// ou socket://")
        .arg(key);
}
