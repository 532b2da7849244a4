// The network ports both programs read from the user's settings: what the
// window saved reads back, an entry edited out of shape is left out and
// named, and a save that could not be written says so.

#include "session/network_port_settings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

NetworkAddress Address(const char* text) { return *ParseNetworkAddress(text).address; }

TEST(NetworkPortSettings, WhatIsSavedReadsBackAndAnEntryOutOfShapeIsLeftOutByName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("quorvel.conf");
    const std::map<int, NetworkAddress> ports{{5, Address("rfc2217://10.0.0.5:4001")},
                                              {21, Address("socket://[::1]:2000")}};
    {
        QSettings settings(path, QSettings::IniFormat);
        ASSERT_TRUE(SaveNetworkPorts(settings, ports));
        // Edited by hand: a number out of range, no number, no address.
        settings.setValue("networkPorts/COM300", "socket://h:1");
        settings.setValue("networkPorts/porta", "socket://h:1");
        settings.setValue("networkPorts/COM7", "telnet://h:23");
    }
    QSettings settings(path, QSettings::IniFormat);
    const NetworkPortSettings read = LoadNetworkPorts(settings);
    ASSERT_EQ(read.ports.size(), 2u);
    EXPECT_EQ(read.ports.at(5).Text(), "rfc2217://10.0.0.5:4001");
    EXPECT_EQ(read.ports.at(21).Text(), "socket://[::1]:2000");
    QStringList ignored = read.ignored;
    ignored.sort();
    EXPECT_EQ(ignored, (QStringList{"COM300", "COM7", "porta"}));

    // A new list replaces the old one whole.
    ASSERT_TRUE(SaveNetworkPorts(settings, {{9, Address("socket://h:9")}}));
    const NetworkPortSettings again = LoadNetworkPorts(settings);
    ASSERT_EQ(again.ports.size(), 1u);
    EXPECT_TRUE(again.ignored.isEmpty());
}

TEST(NetworkPortSettings, ASaveThatCannotBeWrittenIsNoSuccess)
{
    QSettings settings(QStringLiteral("/dev/null/quorvel.conf"), QSettings::IniFormat);
    EXPECT_FALSE(SaveNetworkPorts(settings, {{5, Address("socket://h:5")}}));
}

}  // namespace
