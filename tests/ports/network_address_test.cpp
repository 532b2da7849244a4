#include "ports/network_address.h"
#include "ports/printable_argument.h"

#include <gtest/gtest.h>

namespace {

using Scheme = NetworkAddress::Scheme;

TEST(NetworkAddress, ReadsBothSchemesWithEveryKindOfHostAndWritesThemBack)
{
    struct Case {
        const char* text;
        Scheme scheme;
        const char* host;
        std::uint16_t port;
        const char* written;
    };
    const Case cases[] = {
        {"rfc2217://192.0.2.7:2217", Scheme::Rfc2217, "192.0.2.7", 2217, "rfc2217://192.0.2.7:2217"},
        {"socket://127.0.0.1:1", Scheme::Socket, "127.0.0.1", 1, "socket://127.0.0.1:1"},
        {"RFC2217://Serial-Server.Example.COM:65535", Scheme::Rfc2217, "serial-server.example.com", 65535,
         "rfc2217://serial-server.example.com:65535"},
        {"rfc2217://[::1]:4001", Scheme::Rfc2217, "::1", 4001, "rfc2217://[::1]:4001"},
        {"socket://[2001:db8::17]:10001/", Scheme::Socket, "2001:db8::17", 10001, "socket://[2001:db8::17]:10001"},
        {"socket://[::ffff:192.0.2.1]:23", Scheme::Socket, "::ffff:192.0.2.1", 23, "socket://[::ffff:192.0.2.1]:23"},
        {"rfc2217://localhost:02217", Scheme::Rfc2217, "localhost", 2217, "rfc2217://localhost:2217"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const AddressParse parse = ParseNetworkAddress(c.text);
        ASSERT_TRUE(parse.address);
        EXPECT_EQ(parse.address->scheme, c.scheme);
        EXPECT_EQ(parse.address->host, c.host);
        EXPECT_EQ(parse.address->port, c.port);
        EXPECT_EQ(parse.address->Text(), c.written);
        EXPECT_EQ(ParseNetworkAddress(parse.address->Text()).address, parse.address);
        EXPECT_TRUE(LooksLikeNetworkAddress(c.text));
    }
}

TEST(NetworkAddress, RefusesEachMalformedAddressWithItsReason)
{
    struct Case {
        const char* text;
        AddressProblem problem;
    };
    const Case cases[] = {
        {"telnet://host:23", AddressProblem::UnknownScheme},
        {"host:23", AddressProblem::UnknownScheme},
        {"rfc2217://host :23", AddressProblem::Blank},
        {" rfc2217://host:23", AddressProblem::Blank},
        {"rfc2217://host:23\t", AddressProblem::Blank},
        {"rfc2217://ho\x1b[2Jst:23", AddressProblem::ControlCharacter},
        {"rfc2217://ana@host:23", AddressProblem::UserInfo},
        {"socket://ana:secret@host:23", AddressProblem::UserInfo},
        // A user part is named before any other fault, wherever the '@' stands.
        {"rfc2217://admin:pa/ss@host:23", AddressProblem::UserInfo},
        {"rfc2217://admin:pa ss@host:23", AddressProblem::UserInfo},
        {"socket://host:23/x@y", AddressProblem::UserInfo},
        {"rfc2217://:23", AddressProblem::MissingHost},
        {"rfc2217://[]:23", AddressProblem::MissingHost},
        {"rfc2217://", AddressProblem::MissingHost},
        {"rfc2217://ho_st:23", AddressProblem::BadHost},
        {"rfc2217://-host:23", AddressProblem::BadHost},
        {"rfc2217://host..lan:23", AddressProblem::BadHost},
        {"rfc2217://256.1.1.1:23", AddressProblem::BadHost},
        {"rfc2217://1.2.3:23", AddressProblem::BadHost},
        {"rfc2217://::1:23", AddressProblem::BadHost},
        {"rfc2217://[::1:23", AddressProblem::BadHost},
        {"rfc2217://[1:2:3]:23", AddressProblem::BadHost},
        {"rfc2217://[fe80::1%eth0]:23", AddressProblem::BadHost},
        {"rfc2217://[::1]x:23", AddressProblem::BadHost},
        {"rfc2217://host", AddressProblem::MissingPort},
        {"rfc2217://host:", AddressProblem::MissingPort},
        {"rfc2217://[::1]", AddressProblem::MissingPort},
        {"rfc2217://host:0", AddressProblem::BadPort},
        {"rfc2217://host:65536", AddressProblem::BadPort},
        {"rfc2217://host:123456", AddressProblem::BadPort},
        {"rfc2217://host:-1", AddressProblem::BadPort},
        {"rfc2217://host:2x", AddressProblem::BadPort},
        {"rfc2217://host:23/ttyS0", AddressProblem::TrailingText},
        {"rfc2217://host:23?ign_set_control", AddressProblem::TrailingText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const AddressParse parse = ParseNetworkAddress(c.text);
        EXPECT_FALSE(parse.address);
        EXPECT_EQ(parse.problem, c.problem);
    }
}

TEST(NetworkAddress, OnlyASchemeBeforeTheSeparatorMakesATextAnAddress)
{
    for (const char* text : {"telnet://x", "rfc2217://", "x+y.z-1://"}) EXPECT_TRUE(LooksLikeNetworkAddress(text)) << text;
    for (const char* text : {"COM3", "/dev/ttyUSB0", "://host:1", "1abc://x", "./rfc2217://x", ""}) {
        EXPECT_FALSE(LooksLikeNetworkAddress(text)) << text;
    }
}

TEST(NetworkAddress, AMistypedSeparatorStillMarksAnAddress)
{
    for (const char* text : {"rfc2217:/127.0.0.1:2217", "rfc2217//127.0.0.1:2217", "RFC2217:127.0.0.1:2217",
                             "socket:host:4001", "socket/host:4001"}) {
        EXPECT_TRUE(LooksLikeMistypedAddress(text)) << text;
    }
    for (const char* text : {"rfc2217://host:1", "socket://host:1", "/dev/ttyUSB0", "rfc2217", "sockets:/x", "COM3"}) {
        EXPECT_FALSE(LooksLikeMistypedAddress(text)) << text;
    }
}

TEST(NetworkAddress, AnAddressIsRepeatedOnlyAsFarAsItHoldsNoCredential)
{
    struct Case {
        const char* text;
        const char* shown;  // nullptr: not repeated at all
    };
    const Case cases[] = {
        {"rfc2217://host:0", "rfc2217://host:0"},
        {"rfc2217:/host:2217", "rfc2217:/host:2217"},
        {"rfc2217://host:23/ttyS0", "rfc2217://host:23\xE2\x80\xA6"},
        {"rfc2217://host:23?token=abc", "rfc2217://host:23\xE2\x80\xA6"},
        {"rfc2217://admin:S3cr3tPw@127.0.0.1:2217", nullptr},
        {"socket://:pw@127.0.0.1:2217", nullptr},
        {"rfc2217://admin%3AS3cr3tPw%40127.0.0.1:2217", nullptr},  // %40 is '@'
        {"rfc2217://127.0.0.1:2217?password=S3cr3tPw", nullptr},
        {"rfc2217://127.0.0.1:2217?%2570assword=x", nullptr},
        {"rfc2217://127.0.0.1:2217/PWD=x", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<std::string> shown = AddressTextToShow(c.text);
        if (c.shown == nullptr) {
            EXPECT_FALSE(shown);
        } else {
            EXPECT_EQ(shown, std::optional<std::string>(c.shown));
        }
    }
}

TEST(PrintableArgument, EscapesWhatActsOnTheTerminalAndKeepsEveryOtherCharacter)
{
    struct Case {
        std::string text;
        const char* shown;
    };
    const Case cases[] = {
        {"127.0.0.1\x1b[31m:0", "127.0.0.1\\x1b[31m:0"},
        {"a\nquorvel-panel: forged", "a\\x0aquorvel-panel: forged"},
        {"tab\tdel\x7f", "tab\\x09del\\x7f"},
        {"c1 \xC2\x9B", "c1 \\x9b"},                       // U+009B, the 8-bit CSI
        {"exe.\xE2\x80\xAEpdf", "exe.\\u202epdf"},        // right-to-left override
        {"porta\xC3\xA3o \xF0\x9F\x98\x80", "porta\xC3\xA3o \xF0\x9F\x98\x80"},
        {"bad \xFF\xC3", "bad \\xff\\xc3"},                // no character starts there
        {std::string("nul\0x", 5), "nul\\x00x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(PrintableArgument(c.text), c.shown);
    }
}

}  // namespace
