/*
 * Reads and writes firmware image files: a fixed-size header, then packetCount fixed-size packet
 * records, each field little-endian at a fixed offset. FirmwareImage::Load pulls bytes from a
 * ByteSource (a memory buffer or a regular file opened through the checked opening), decodes and
 * checks the header, then decodes, checks and descrambles each packet into slots_. It answers with
 * an ImageLoadReport whose steps tell the window, in order, what to show, clear, enable or
 * disable. The encode functions go the other way and scramble packet data on the way out. Packet()
 * then serves the descrambled packets by number until the next load.
 */
#include "core/firmware/image_file.h"

#include <algorithm>
#include <ctime>

#include "core/files/safe_file.h"
#include "core/panel/date_text.h"
#include "core/panel/device_identity.h"
#include "core/panel/model_capabilities.h"
#include "text/core_text.h"

namespace {

// Low byte first: the bytes 0x34, 0x12 give 0x1234.
std::uint16_t GetLittle16(const std::uint8_t* in)
{
    return static_cast<std::uint16_t>(in[0] | in[1] << 8);
}

std::uint32_t GetLittle32(const std::uint8_t* in)
{
    // Each byte is widened to 32 bits before shifting, so the top byte shifted by 24 is never done
    // in a signed int.
    return std::uint32_t{in[0]} | std::uint32_t{in[1]} << 8 | std::uint32_t{in[2]} << 16 | std::uint32_t{in[3]} << 24;
}

void PutLittle16(std::uint8_t* out, std::uint16_t value)
{
    out[0] = static_cast<std::uint8_t>(value);
    out[1] = static_cast<std::uint8_t>(value >> 8);
}

void PutLittle32(std::uint8_t* out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Header field offsets.
constexpr std::size_t kHeaderMagicAt = 0;
// Header fields sit at bytes 0–3, 4–7, 8, 9, 12–13, 14–15 and 24–27; the bytes between them are
// not decoded.
constexpr std::size_t kBuildTimeAt = 4;
constexpr std::size_t kModelAt = 8;
constexpr std::size_t kFirmwareIdAt = 9;
constexpr std::size_t kImageWordAt = 12;
constexpr std::size_t kPacketCountAt = 14;
constexpr std::size_t kTrailerMagicAt = 24;
// Packet record field offsets.
constexpr std::size_t kPacketMagicAt = 0;
// Packet fields sit at bytes 0–3, 6–7, 12–15 and from 16 on; bytes 4–5 and 8–11 are skipped.
constexpr std::size_t kDataLengthAt = 6;
constexpr std::size_t kPacketTagAt = 12;
constexpr std::size_t kPacketDataAt = 16;

// The refusals stay as the catalogue's source words; report steps carry these pointers, not
// translated strings.
const char* const kOpenFailed = CORE_TEXT_NOOP("FirmwareImage", "Erro ao tentar abrir o arquivo.");
const char* const kShortHeader = CORE_TEXT_NOOP("FirmwareImage", "Erro ao ler os dados do arquivo.");
const char* const kUnsupportedModel = CORE_TEXT_NOOP("FirmwareImage", "Modelo de equipamento não suportado.");
const char* const kBadSignature = CORE_TEXT_NOOP("FirmwareImage", "Erro na assinatura do arquivo.");
const char* const kBadPackets = CORE_TEXT_NOOP("FirmwareImage", "Erro ao ler os pacotes de dados.");
const char* const kHardwareRefused = CORE_TEXT_NOOP("FirmwareImage", "Modelo de Hardware não suportado.");

std::size_t DataBytes(const ImagePacket& packet)
{
    // Clamps a declared length to the data area, so descrambling or scrambling a packet whose
    // dataLength is, say, 0xFFFF touches only kPacketDataSize bytes.
    return std::min<std::size_t>(packet.dataLength, kPacketDataSize);
}

using Step = ImageLoadStep::Kind;

ImageLoadReport Refused(const char* message)
{
    ImageLoadReport report;
    // Every early refusal has the same two steps: the info labels are cleared, then the message is
    // shown.
    report.steps = {{Step::ClearInfo, {}}, {Step::Error, message}};
    return report;
}

}  // namespace

ImageHeader DecodeImageHeader(const std::uint8_t (&bytes)[kImageHeaderSize])
{
    ImageHeader header;
    header.headerMagic = GetLittle32(bytes + kHeaderMagicAt);
    header.buildTime = GetLittle32(bytes + kBuildTimeAt);
    header.modelCode = bytes[kModelAt];
    header.firmwareId = bytes[kFirmwareIdAt];
    header.imageWord = GetLittle16(bytes + kImageWordAt);
    header.packetCount = GetLittle16(bytes + kPacketCountAt);
    header.trailerMagic = GetLittle32(bytes + kTrailerMagicAt);
    return header;
}

std::array<std::uint8_t, kImageHeaderSize> EncodeImageHeader(const ImageHeader& header)
{
    // Starts from all zeros, so the bytes between the fields are written as zero whatever the
    // decoded file held there.
    std::array<std::uint8_t, kImageHeaderSize> bytes{};
    PutLittle32(bytes.data() + kHeaderMagicAt, header.headerMagic);
    PutLittle32(bytes.data() + kBuildTimeAt, header.buildTime);
    bytes[kModelAt] = header.modelCode;
    bytes[kFirmwareIdAt] = header.firmwareId;
    PutLittle16(bytes.data() + kImageWordAt, header.imageWord);
    PutLittle16(bytes.data() + kPacketCountAt, header.packetCount);
    PutLittle32(bytes.data() + kTrailerMagicAt, header.trailerMagic);
    return bytes;
}

ImagePacket DecodeImagePacket(const std::uint8_t (&bytes)[kImagePacketSize])
{
    ImagePacket packet;
    packet.packetMagic = GetLittle32(bytes + kPacketMagicAt);
    packet.dataLength = GetLittle16(bytes + kDataLengthAt);
    packet.packetTag = GetLittle32(bytes + kPacketTagAt);
    // All data bytes are copied whatever dataLength says, still scrambled as stored; descrambling
    // is a separate step.
    std::copy_n(bytes + kPacketDataAt, kPacketDataSize, packet.packetData.begin());
    return packet;
}

std::array<std::uint8_t, kImagePacketSize> EncodeImagePacket(const ImagePacket& plain)
{
    // Scrambles a copy, so the caller's packet stays plain; only the data bytes change, not the
    // magic, length or tag.
    ImagePacket scrambled = plain;
    ScramblePacket(scrambled);
    std::array<std::uint8_t, kImagePacketSize> bytes{};
    PutLittle32(bytes.data() + kPacketMagicAt, scrambled.packetMagic);
    PutLittle16(bytes.data() + kDataLengthAt, scrambled.dataLength);
    PutLittle32(bytes.data() + kPacketTagAt, scrambled.packetTag);
    std::copy(scrambled.packetData.begin(), scrambled.packetData.end(), bytes.begin() + kPacketDataAt);
    return bytes;
}

void DescramblePacket(ImagePacket& packet)
{
    // Each of the first DataBytes bytes gets the offset added, then is XORed with the key byte at
    // its index modulo the key's length; bytes past the length stay as stored.
    for (std::size_t i = 0; i < DataBytes(packet); ++i) {
        const auto shifted = static_cast<std::uint8_t>(packet.packetData[i] + kPacketOffset);
        packet.packetData[i] = static_cast<std::uint8_t>(shifted ^ kPacketKey[i % kPacketKey.size()]);
    }
}

void ScramblePacket(ImagePacket& packet)
{
    for (std::size_t i = 0; i < DataBytes(packet); ++i) {
        // The inverse of DescramblePacket in reverse order: a byte b becomes (b ^ key) − offset,
        // and descrambling adds the offset back and XORs again, returning b, all modulo 256.
        const auto unkeyed = static_cast<std::uint8_t>(packet.packetData[i] ^ kPacketKey[i % kPacketKey.size()]);
        packet.packetData[i] = static_cast<std::uint8_t>(unkeyed - kPacketOffset);
    }
}

std::string BuildDateText(std::uint32_t buildTime)
{
    // The build time is a signed 32-bit count: the top bit set means a time
    // before 1970, which no image can carry.
    const auto seconds = static_cast<std::int32_t>(buildTime);
    const std::time_t when = seconds;
    // A negative count skips localtime entirely; a null result from localtime also ends up as the
    // invalid date.
    const std::tm* local = seconds < 0 ? nullptr : std::localtime(&when);
    // tm_year counts from 1900, so a value below 70 is a year before 1970.
    if (local == nullptr || local->tm_year < 70) return CoreText("FirmwareImage", "Data inválida");
    LocalDateTime date;
    date.year = local->tm_year + 1900;
    date.month = local->tm_mon + 1;
    date.day = local->tm_mday;
    date.weekday = local->tm_wday;
    date.hour = local->tm_hour;
    date.minute = local->tm_min;
    date.second = local->tm_sec;
    return FormatClockText(date);
}

std::size_t MemoryByteSource::Read(std::uint8_t* into, std::size_t count)
{
    // Gives back fewer than count bytes once the buffer runs out, and 0 once at_ reaches its end.
    const std::size_t take = std::min(count, bytes_.size() - at_);
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), take, into);
    at_ += take;
    return take;
}

std::unique_ptr<FileByteSource> FileByteSource::Open(const std::string& path)
{
    OpenedFile opened = OpenRegularFileForReading(path, kMaxImageFileSize);
    // The reason for a refusal is dropped here; Load reports a null source as kOpenFailed.
    if (!opened.file) return nullptr;
    return std::unique_ptr<FileByteSource>(new FileByteSource(std::move(opened.file)));
}

std::size_t FileByteSource::Read(std::uint8_t* into, std::size_t count)
{
    // A short count means the end of the file or a read error; Load treats either as a short
    // record.
    return std::fread(into, 1, count, file_.get());
}

FirmwareImage::FirmwareImage() = default;

ImageLoadReport FirmwareImage::Load(ByteSource* source, const std::string& fileName)
{
    // Cleared first, so every refusal below leaves the image invalid.
    valid_ = false;
    if (source == nullptr) return Refused(kOpenFailed);

    std::uint8_t headerBytes[kImageHeaderSize] = {};
    if (source->Read(headerBytes, kImageHeaderSize) != kImageHeaderSize) {
        // Only a short header resets header_; the other refusals keep the decoded values.
        header_ = {};
        return Refused(kShortHeader);
    }
    header_ = DecodeImageHeader(headerBytes);
    if (!IsSupportedPanelModel(header_.modelCode)) return Refused(kUnsupportedModel);

    // The labels are filled before the signature is looked at.
    ImageLoadReport report;
    // Filled before the signature check: a bad signature yields ShowInfo followed at once by
    // ClearInfo and the error.
    report.info = ImageInfoTexts{
        ModelDisplayName(header_.modelCode),
        SpokenVersionText(header_.firmwareId),
        BuildDateText(header_.buildTime),
        TextArgs(CoreText("FirmwareImage", "Pacotes: %1"), {std::to_string(header_.packetCount)}),
    };
    report.steps.push_back({Step::ShowInfo, {}});
    if (header_.headerMagic != kHeaderMagic || header_.trailerMagic != kTrailerMagic) {
        report.steps.push_back({Step::ClearInfo, {}});
        report.steps.push_back({Step::Error, kBadSignature});
        return report;
    }

    // A count above kMaxImagePackets skips the loop entirely: read stays 0, slots_ is emptied and
    // the load is reported as bad packets.
    bool packetsRead = header_.packetCount <= kMaxImagePackets;
    std::size_t read = 0;
    for (; packetsRead && read < header_.packetCount; ++read) {
        std::uint8_t record[kImagePacketSize];
        if (source->Read(record, kImagePacketSize) != kImagePacketSize) {
            packetsRead = false;
            break;
        }
        ImagePacket packet = DecodeImagePacket(record);
        // A wrong magic or a length beyond the data area ends the load; the packets read so far
        // stay in slots_ up to the resize below.
        if (packet.packetMagic != kPacketMagic || packet.dataLength > kPacketDataSize) {
            packetsRead = false;
            break;
        }
        DescramblePacket(packet);
        // Existing slots are overwritten in place and new ones appended, so storage from an
        // earlier image is reused.
        if (read < slots_.size()) {
            slots_[read] = packet;
        } else {
            slots_.push_back(packet);
        }
    }
    // Slots past the last packet read are dropped: a request beyond
    // packetCount finds no packet of an earlier image to serve. The storage
    // stays, so a reload costs only what it reads.
    slots_.resize(read);

    if (!packetsRead) {
        // A packet failure sends four steps in order: the packet error, start disabled, the
        // hardware error, then the info labels cleared.
        report.steps.push_back({Step::Error, kBadPackets});
        report.steps.push_back({Step::DisableStart, {}});
        report.steps.push_back({Step::Error, kHardwareRefused});
        report.steps.push_back({Step::ClearInfo, {}});
        return report;
    }
    valid_ = true;
    // The file name is recorded only for an accepted image.
    fileName_ = fileName;
    report.accepted = true;
    report.steps.push_back({Step::EnableStart, {}});
    return report;
}

void FirmwareImage::Close()
{
    // Only the validity flag and both magics are cleared; the header's other fields and slots_
    // stay as loaded.
    valid_ = false;
    header_.headerMagic = 0;
    header_.trailerMagic = 0;
}

const ImagePacket* FirmwareImage::Packet(std::uint32_t number) const
{
    // Numbers start at 1: with three packets read, 1 to 3 give slots_[0] to slots_[2], and 0 or 4
    // give null.
    if (number == 0 || number > slots_.size()) return nullptr;
    return &slots_[number - 1];
}
