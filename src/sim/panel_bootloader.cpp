/*
 * Plays the panel's side of a firmware transfer. ReadExpectedImage turns an image file into the
 * packets the panel should receive, for checking. OnBootloaderCommand must come before
 * OnStartUpdate, which sizes the slots and confirms. The following Tick asks for the first packet,
 * numbering upward or, when descending_, downward. Each good packet asks for the next, and a
 * request left unanswered is repeated every kAskAgainTicks ticks. A bad packet aborts the transfer
 * with result 2, and the last packet ends it through Finish.
 */
#include "sim/panel_bootloader.h"

#include <algorithm>

#include "text/core_text.h"
#include "sim/panel_frame.h"

namespace sim {

namespace {

constexpr size_t kHeaderSize = 28;
// A record is 16 bytes of fields followed by kDataArea data bytes at offset 16 (16 + 192 = 208).
constexpr size_t kRecordSize = 208;
constexpr size_t kDataArea = 192;
constexpr uint8_t kKey[8] = {0x5C, 0xE1, 0x07, 0xA4, 0x39, 0xD2, 0x6B, 0x10};
constexpr uint8_t kOffset = 0x3D;
// Fixed bytes of packet 145 before its data.
constexpr size_t kPacketPrefix = 8;
// A request nobody answered is repeated after this many ticks.
constexpr int kAskAgainTicks = 2;

// Little-endian: bytes 01 02 at width 2 give 0x0201.
uint32_t Little(const uint8_t* at, int width)
{
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | at[i];
    return value;
}

PanelReply Result(uint8_t code)
{
    return {kUpdateResultFrame, {code}};
}

}  // namespace

std::optional<std::vector<ExpectedPacket>> ReadExpectedImage(const std::vector<uint8_t>& file, std::string* error)
{
    auto fail = [error](std::string reason) -> std::optional<std::vector<ExpectedPacket>> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    if (file.size() < kHeaderSize) return fail(CoreText("SoftwarePanel", "menor que o cabeçalho de uma imagem"));
    if (Little(file.data(), 4) != 0x12A58A45 || Little(file.data() + 24, 4) != 0x7A95AC1F) {
        return fail(CoreText("SoftwarePanel", "não é uma imagem: assinatura do cabeçalho errada"));
    }
    // The count is the 16-bit field at offset 14; for example, a count of 3 needs at least 28 + 3
    // × 208 = 652 bytes.
    const size_t count = Little(file.data() + 14, 2);
    if (file.size() < kHeaderSize + count * kRecordSize) return fail(CoreText("SoftwarePanel", "menos pacotes do que o cabeçalho anuncia"));
    std::vector<ExpectedPacket> packets(count);
    for (size_t n = 0; n < count; ++n) {
        const uint8_t* record = file.data() + kHeaderSize + n * kRecordSize;
        const size_t length = Little(record + 6, 2);
        // The length sits at offset 6. One damaged record fails the whole image.
        if (Little(record, 4) != 0x567B35A0 || length > kDataArea) return fail(CoreText("SoftwarePanel", "um registro de pacote está danificado"));
        packets[n].tag = Little(record + 12, 4);
        for (size_t i = 0; i < length; ++i) {
            // Adds kOffset, truncated to eight bits by the inner cast, then XORs with the key byte
            // for i % 8.
            packets[n].data.push_back(static_cast<uint8_t>(static_cast<uint8_t>(record[16 + i] + kOffset) ^ kKey[i % 8]));
        }
    }
    return packets;
}

std::vector<PanelReply> PanelBootloader::OnBootloaderCommand()
{
    // Always acknowledged; this sets the state that OnStartUpdate requires.
    inBootloader_ = true;
    transferring_ = false;  // a cancel, when a transfer was running
    asked_ = 0;
    return {{kAckFrame, {}}};
}

std::vector<PanelReply> PanelBootloader::OnStartUpdate(const std::vector<uint8_t>& payload)
{
    // The payload is: firmware id, packet count big-endian, then a 16-bit word big-endian. For
    // example, 07 00 03 .. .. gives id 7 and count 3.
    if (!inBootloader_ || payload.size() != 5) return {{kNackFrame, {}}};
    firmwareId_ = payload[0];
    count_ = static_cast<uint16_t>(payload[1] << 8 | payload[2]);
    imageWord_ = static_cast<uint16_t>(payload[3] << 8 | payload[4]);
    // Slot n − 1 holds packet n. have_ marks arrivals for IsRepeat.
    received_.assign(count_, {});
    have_.assign(count_, false);
    packetsReceived_ = 0;
    transferring_ = true;
    // asked_ stays 0 while confirming, so OnPacket ignores everything until the next Tick sends
    // the first real request.
    confirming_ = true;
    asked_ = 0;
    // Confirms the start only: the tool does not answer it.
    return {Request(descending_ && count_ > 0 ? count_ : 1)};
}

std::vector<PanelReply> PanelBootloader::Tick()
{
    if (!transferring_) return {};
    if (confirming_) {
        confirming_ = false;
        // An empty transfer finishes on the first tick.
        if (count_ == 0) return Finish();
        asked_ = descending_ ? count_ : 1;
        waitTicks_ = 0;
        return {Request(asked_)};
    }
    // waitTicks_ resets after every request and every good packet. With asked_ at 0 (after
    // stopAfter_), nothing is asked again.
    if (asked_ == 0 || ++waitTicks_ < kAskAgainTicks) return {};
    waitTicks_ = 0;
    return {Request(asked_)};
}

std::vector<PanelReply> PanelBootloader::OnPacket(const std::vector<uint8_t>& payload)
{
    if (!transferring_ || asked_ == 0) return {};
    if (IsRepeat(payload)) return {};  // the answer to a request asked twice
    // Any other mismatch ends the transfer.
    if (!PacketIsGood(payload)) {
        transferring_ = false;
        asked_ = 0;
        lastResult_ = 2;
        return {Result(2)};
    }
    // asked_ is 1-based; OnPacket has already checked that it is nonzero.
    ExpectedPacket& packet = received_[asked_ - 1];
    packet.tag = static_cast<uint32_t>(payload[3]) << 24 | static_cast<uint32_t>(payload[4]) << 16 |
                 static_cast<uint32_t>(payload[5]) << 8 | payload[6];
    packet.data.assign(payload.begin() + kPacketPrefix, payload.end());
    have_[asked_ - 1] = true;
    ++packetsReceived_;
    if (packetsReceived_ == count_) return Finish();
    // A nonzero stopAfter_ leaves the transfer open but silent: no more requests, no result.
    if (stopAfter_ != 0 && packetsReceived_ >= stopAfter_) {
        asked_ = 0;
        return {};
    }
    asked_ = descending_ ? asked_ - 1 : asked_ + 1;
    waitTicks_ = 0;
    return {Request(asked_)};
}

PanelReply PanelBootloader::Request(uint16_t number) const
{
    // A nonzero forcedNumber_ replaces every number, and wrongFirmwareId_ alters the id, while
    // PacketIsGood still checks against asked_ and firmwareId_.
    const uint16_t asked = forcedNumber_ != 0 ? forcedNumber_ : number;
    const uint8_t id = wrongFirmwareId_ ? static_cast<uint8_t>(firmwareId_ ^ 0x5A) : firmwareId_;
    // The number goes out big-endian: 258 becomes 01 02.
    return {kPacketRequestFrame, {id, static_cast<uint8_t>(asked >> 8), static_cast<uint8_t>(asked)}};
}

std::vector<PanelReply> PanelBootloader::Finish()
{
    transferring_ = false;
    asked_ = 0;
    // A nonzero finalResult_ replaces the success pair and leaves version_ unchanged.
    if (finalResult_ != 0) {
        lastResult_ = finalResult_;
        return {Result(finalResult_)};
    }
    version_ = firmwareId_;
    lastResult_ = 5;
    return {Result(1), Result(5)};
}

bool PanelBootloader::PacketIsGood(const std::vector<uint8_t>& payload) const
{
    // Layout: id, number (bytes 1–2), tag (bytes 3–6), length (byte 7), then data. The length must
    // equal the bytes that follow.
    if (payload.size() < kPacketPrefix || payload[0] != firmwareId_) return false;
    const uint16_t number = static_cast<uint16_t>(payload[1] << 8 | payload[2]);
    const size_t length = payload[7];
    if (number != asked_ || length > kDataArea || length != payload.size() - kPacketPrefix) return false;
    // With no expected image, any well-formed packet for the asked number passes.
    if (expected_.empty()) return true;
    if (number > expected_.size()) return false;
    const ExpectedPacket& want = expected_[number - 1];
    const uint32_t tag = static_cast<uint32_t>(payload[3]) << 24 | static_cast<uint32_t>(payload[4]) << 16 |
                         static_cast<uint32_t>(payload[5]) << 8 | payload[6];
    return tag == want.tag && std::equal(payload.begin() + kPacketPrefix, payload.end(), want.data.begin(), want.data.end());
}

bool PanelBootloader::IsRepeat(const std::vector<uint8_t>& payload) const
{
    if (payload.size() < kPacketPrefix) return false;
    const size_t number = static_cast<size_t>(payload[1] << 8 | payload[2]);
    // Only an earlier number, already received with the same data, counts as a repeat; the current
    // number goes on to PacketIsGood.
    if (number == asked_ || number == 0 || number > received_.size()) return false;
    const ExpectedPacket& earlier = received_[number - 1];
    return have_[number - 1] && std::equal(payload.begin() + kPacketPrefix, payload.end(), earlier.data.begin(),
                                               earlier.data.end());
}

}  // namespace sim
