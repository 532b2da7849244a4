/*
 * Drives an Rfc2217Client with scripted server bytes and checks what it emits. Start returns the
 * client's opening negotiation. Each Receive call takes one piece of the server's stream and adds
 * line data and bytes to send. The client moves from awaiting the option to awaiting the settings,
 * and then to Ready or Refused. Feed cuts each stream into fixed-size pieces, so the same
 * expectations must hold however the stream is split. Notes are read with TakeNotes, and several
 * tests call it once with no check so that later checks see only new notes.
 */
#include "core/telnet/rfc2217_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/byte_concat.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Setting = Rfc2217Client::Setting;
using State = Rfc2217Client::State;

// IAC DO 44: the server agrees to the COM-PORT option that the client offered with WILL 44.
const Bytes kDoComPort{0xFF, 0xFD, 44};
// Server replies use the client's command code plus 100. Here 101 answers the baud request, and
// the four value bytes 00 00 25 80 read big-endian as 9600.
const Bytes kBaud9600Answer{0xFF, 0xFA, 44, 101, 0x00, 0x00, 0x25, 0x80, 0xFF, 0xF0};
const Bytes kDataSizeAnswer{0xFF, 0xFA, 44, 102, 8, 0xFF, 0xF0};
// Parity 1 and stop size 1 match what the client asks, described in the next test as no parity and
// 1 stop bit.
const Bytes kParityAnswer{0xFF, 0xFA, 44, 103, 1, 0xFF, 0xF0};
const Bytes kStopSizeAnswer{0xFF, 0xFA, 44, 104, 1, 0xFF, 0xF0};
// Everything a server sends to bring a 9600 client to Ready. There is no flow-control answer,
// because Ready does not wait for one.
const Bytes kAllAnswers = Concat({kDoComPort, kBaud9600Answer, kDataSizeAnswer, kParityAnswer, kStopSizeAnswer});

// Collects across all pieces: every Receive call in Feed gets these same two vectors.
struct Fed {
    Bytes data;
    Bytes toSend;
};

// The server's bytes fed in pieces of at most piece bytes.
Fed Feed(Rfc2217Client& client, const Bytes& bytes, std::size_t piece = SIZE_MAX)
{
    Fed fed;
    // The last piece may be shorter. For example, the 34 bytes of kAllAnswers in pieces of 7
    // arrive as 7, 7, 7, 7 and 6. With the default SIZE_MAX, the first step moves at to SIZE_MAX,
    // which ends the loop after one call.
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const std::size_t size = std::min(piece, bytes.size() - at);
        client.Receive(bytes.data() + at, size, fed.data, fed.toSend);
    }
    return fed;
}

TEST(Rfc2217Client, OpensWithTheOptionAndBinaryModeThenAsksTheFourSettingsAndFlowControl)
{
    Rfc2217Client client(9600);
    // The opening is WILL COM-PORT, WILL BINARY and DO BINARY, and no settings are asked until the
    // server replies.
    EXPECT_EQ(client.Start(), (Bytes{0xFF, 0xFB, 44, 0xFF, 0xFB, 0, 0xFF, 0xFD, 0}));
    EXPECT_EQ(client.Awaited(), Setting::ComPortOption);

    const Fed fed = Feed(client, kDoComPort);
    // All five requests go out together as soon as the option is accepted. Only the first four are
    // then awaited one at a time, starting with the baud rate.
    EXPECT_EQ(fed.toSend, (Bytes{0xFF, 0xFA, 44, 1, 0x00, 0x00, 0x25, 0x80, 0xFF, 0xF0,  // baud rate 9600
                                 0xFF, 0xFA, 44, 2, 8, 0xFF, 0xF0,                        // 8 data bits
                                 0xFF, 0xFA, 44, 3, 1, 0xFF, 0xF0,                        // no parity
                                 0xFF, 0xFA, 44, 4, 1, 0xFF, 0xF0,                        // 1 stop bit
                                 0xFF, 0xFA, 44, 5, 1, 0xFF, 0xF0}));                     // no flow control
    EXPECT_EQ(client.GetState(), State::AwaitingSettings);
    EXPECT_EQ(client.Awaited(), Setting::BaudRate);
}

TEST(Rfc2217Client, IsReadyOnceTheFourAreAnsweredAsAskedWhateverTheServersPieces)
{
    // One byte at a time splits every IAC from what follows it.
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, SIZE_MAX}) {
        SCOPED_TRACE(piece);
        Rfc2217Client client(9600);
        client.Start();
        // Piece sizes 1 and 2 split IAC pairs and subnegotiations across calls. Reaching Ready in
        // every case shows the parser keeps its position between Receive calls.
        const Fed fed = Feed(client, kAllAnswers, piece);
        EXPECT_EQ(client.GetState(), State::Ready);
        EXPECT_FALSE(client.Awaited());
        EXPECT_TRUE(fed.data.empty());
        // A single note sums up the four confirmed settings.
        EXPECT_EQ(client.TakeNotes(),
                  std::vector<std::string>{"o servidor configurou 9600 bit/s, 8 bits de dados, sem paridade, 1 bit de parada"});
    }
}

TEST(Rfc2217Client, TheFlowControlsAnswerIsNotedOnlyAsItCame)
{
    // The answer may come in the stream's next piece, after the line is
    // ready: "not answered" is said only once line data came before it.
    const Bytes controlAnswer{0xFF, 0xFA, 44, 105, 1, 0xFF, 0xF0};
    const std::string answered = "o servidor respondeu à configuração de controle de fluxo com 1";
    const std::string unanswered = "o servidor não respondeu à configuração de controle de fluxo; seguindo sem ela";
    struct Case {
        const char* name;
        std::vector<Bytes> pieces;  // after the four answers, each fed apart
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {"answered in the next piece", {controlAnswer, {0x10}}, {answered}},
        {"never answered", {{0x10}, {0x11}}, {unanswered}},
        {"answered after line data",
         {{0x10}, controlAnswer},
         {unanswered, "o servidor respondeu à configuração de controle de fluxo com 1, depois dos dados da linha"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rfc2217Client client(9600);
        client.Start();
        // Reach Ready first and discard its settings note, so that only the flow-control notes are
        // compared.
        Feed(client, kAllAnswers);
        client.TakeNotes();
        // Each piece is a separate Receive call. In the third case, line byte 0x10 comes before
        // the answer, which produces the unanswered note and then a second note when the late
        // answer arrives.
        for (const Bytes& piece : c.pieces) Feed(client, piece);
        EXPECT_EQ(client.TakeNotes(), c.notes);
    }
}

TEST(Rfc2217Client, ASettingTheServerChangesLaterIsNotedInTheTracesLanguageAndWhatWasAskedIsKnown)
{
    Rfc2217Client client(19200);
    client.Start();
    // The server confirms 19200 (00 00 4B 00) as asked, so the client becomes Ready.
    Feed(client, Concat({kDoComPort, {0xFF, 0xFA, 44, 101, 0x00, 0x00, 0x4B, 0x00, 0xFF, 0xF0}, kDataSizeAnswer,
                       kParityAnswer, kStopSizeAnswer}));
    ASSERT_EQ(client.GetState(), State::Ready);
    client.TakeNotes();
    // Answers that come after Ready and differ from the request are noted as changes, one note per
    // setting.
    Feed(client, Concat({kBaud9600Answer, {0xFF, 0xFA, 44, 102, 7, 0xFF, 0xF0}}));
    EXPECT_EQ(client.TakeNotes(), (std::vector<std::string>{"o servidor agora informa a velocidade de 9600 bit/s",
                                                            "o servidor agora informa o tamanho de dados 7"}));
    // Asked keeps the requested values and does not take the server's later ones.
    EXPECT_EQ(client.Asked(Setting::BaudRate), 19200u);
    EXPECT_EQ(client.Asked(Setting::DataSize), 8u);
    EXPECT_EQ(client.Asked(Setting::StopSize), 1u);
}

TEST(Rfc2217Client, ARefusedOptionOrSettingNamesWhatWasRefusedAndWhatTheServerSet)
{
    struct Case {
        const char* name;
        Bytes server;
        Setting setting;
        // This is empty when the option itself is refused, because no setting value was answered.
        std::optional<std::uint32_t> answered;
    };
    const Case cases[] = {
        {"option refused", {0xFF, 0xFE, 44}, Setting::ComPortOption, std::nullopt},
        {"other baud rate", Concat({kDoComPort, {0xFF, 0xFA, 44, 101, 0x00, 0x01, 0xC2, 0x00, 0xFF, 0xF0}}),
         Setting::BaudRate, 115200},
        {"seven data bits", Concat({kDoComPort, kBaud9600Answer, {0xFF, 0xFA, 44, 102, 7, 0xFF, 0xF0}}),
         Setting::DataSize, 7},
        {"even parity", Concat({kDoComPort, kBaud9600Answer, kDataSizeAnswer, {0xFF, 0xFA, 44, 103, 3, 0xFF, 0xF0}}),
         Setting::Parity, 3},
        {"two stop bits",
         Concat({kDoComPort, kBaud9600Answer, kDataSizeAnswer, kParityAnswer, {0xFF, 0xFA, 44, 104, 2, 0xFF, 0xF0}}),
         Setting::StopSize, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rfc2217Client client(9600);
        client.Start();
        // Fed one byte at a time. Each case differs from the good stream only in its final answer,
        // which names the setting that was refused.
        Feed(client, c.server, 1);
        EXPECT_EQ(client.GetState(), State::Refused);
        ASSERT_TRUE(client.GetRefusal());
        EXPECT_EQ(client.GetRefusal()->setting, c.setting);
        EXPECT_EQ(client.GetRefusal()->answered, c.answered);
    }
}

TEST(Rfc2217Client, LineDataLosesTheEscapesAndTheCommandsBetweenItsBytesInEveryPiecing)
{
    // 0xFF doubled, a NOP, a modem state notification and another option's
    // subnegotiation between the bytes of a frame: the line carried 01 FF 02 03 04 FF.
    const Bytes server = Concat({kAllAnswers,
                               {0x01, 0xFF, 0xFF, 0x02, 0xFF, 0xF1, 0x03},
                               {0xFF, 0xFA, 44, 107, 0x30, 0xFF, 0xF0},
                               {0xFF, 0xFA, 24, 0, 'x', 't', 'e', 'r', 'm', 0xFF, 0xF0},
                               {0x04, 0xFF, 0xFF}});
    // In every split, the doubled 0xFF, the NOP, the COM-PORT notification and the TERMINAL-TYPE
    // subnegotiation are all removed from the line data.
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{5}, SIZE_MAX}) {
        SCOPED_TRACE(piece);
        Rfc2217Client client(9600);
        client.Start();
        const Fed fed = Feed(client, server, piece);
        EXPECT_EQ(fed.data, (Bytes{0x01, 0xFF, 0x02, 0x03, 0x04, 0xFF}));
        EXPECT_EQ(client.GetState(), State::Ready);
    }
}

TEST(Rfc2217Client, EscapesEveryFFOfLineDataAndOfASettingsValue)
{
    Bytes out;
    const Bytes line{0x00, 0xFF, 0x01, 0xFF, 0xFF};
    // Escape is static and doubles each 0xFF: 5 bytes with three 0xFF become 8.
    Rfc2217Client::Escape(line.data(), line.size(), out);
    EXPECT_EQ(out, (Bytes{0x00, 0xFF, 0xFF, 0x01, 0xFF, 0xFF, 0xFF, 0xFF}));

    // A rate whose bytes hold 0xFF both ways: asked escaped, answer read unescaped.
    Rfc2217Client client(0x00FF01FF);
    client.Start();
    const Fed fed = Feed(client, kDoComPort);
    const Bytes baudAsked{0xFF, 0xFA, 44, 1, 0x00, 0xFF, 0xFF, 0x01, 0xFF, 0xFF, 0xFF, 0xF0};
    // Only the prefix is compared, because the other four requests follow in the same output.
    EXPECT_TRUE(std::equal(baudAsked.begin(), baudAsked.end(), fed.toSend.begin()));
    // The answer is escaped the same way. It must be unescaped back to the asked rate for the
    // client to become Ready.
    Feed(client, Concat({{0xFF, 0xFA, 44, 101, 0x00, 0xFF, 0xFF, 0x01, 0xFF, 0xFF, 0xFF, 0xF0},
                       kDataSizeAnswer, kParityAnswer, kStopSizeAnswer}), 1);
    EXPECT_EQ(client.GetState(), State::Ready);
}

TEST(Rfc2217Client, RefusesOptionsItDoesNotKnowAgreesToBinaryAndGoAheadOnceAndNeverLoops)
{
    Rfc2217Client client(115200);
    client.Start();
    const Fed fed = Feed(client, {0xFF, 0xFD, 24,    // DO TERMINAL-TYPE
                                  0xFF, 0xFB, 1,     // WILL ECHO: an echo would send the tool's frames back
                                  0xFF, 0xFD, 3,     // DO SUPPRESS-GO-AHEAD
                                  0xFF, 0xFB, 3,     // WILL SUPPRESS-GO-AHEAD
                                  0xFF, 0xFD, 3,     // again: already on, no answer
                                  0xFF, 0xFD, 0,     // DO BINARY: the answer to the client's WILL
                                  0xFF, 0xFB, 0,     // WILL BINARY: the answer to its DO
                                  0xFF, 0xFC, 24});  // WONT of an option never on: no answer
    // Only four replies are expected: WONT 24, DONT 1, WILL 3 and DO 3. The repeated DO 3, both
    // BINARY answers and the WONT 24 produce nothing.
    EXPECT_EQ(fed.toSend, (Bytes{0xFF, 0xFC, 24, 0xFF, 0xFE, 1, 0xFF, 0xFB, 3, 0xFF, 0xFD, 3}));
    // No DO 44 arrived, so the client still waits for the option.
    EXPECT_EQ(client.GetState(), State::AwaitingOption);
}

TEST(Rfc2217Client, SkipsAnOverlongSubnegotiationAndAnUnendedOneEndsAtTheNextCommand)
{
    Rfc2217Client client(9600);
    client.Start();
    Bytes server{0xFF, 0xFA, 44, 107};
    // Longer than any answer the client parses, so the whole subnegotiation is skipped up to IAC
    // SE.
    server.insert(server.end(), 300, 0x55);  // longer than any answer: skipped whole
    server.insert(server.end(), {0xFF, 0xF0, 0x10});
    server.insert(server.end(), {0xFF, 0xFA, 24, 0, 0xFF, 0xFD, 44});  // SE forgotten before DO COM-PORT-OPTION
    const Fed fed = Feed(client, server, 3);
    // The 0x10 between the two subnegotiations is line data. The IAC DO 44 ends the unended
    // TERMINAL-TYPE subnegotiation and is then handled as the option's acceptance.
    EXPECT_EQ(fed.data, Bytes{0x10});
    EXPECT_EQ(client.GetState(), State::AwaitingSettings);
}

}  // namespace
