/*
 * Lays out an RF sensor record as bytes and builds the payloads for writing one record, reading
 * one by number, and deleting all. Button functions travel as combo indexes, with one byte for
 * "disabled". Packing and unpacking swap buttons 1 and 2 the same way, so a record survives a
 * round trip. RfReportSerial takes the sensor's serial from a three-byte code report.
 */
#include "core/rf/rf_sensor_record.h"

#include "core/bytes/big_endian.h"
#include "text/core_text.h"

const std::array<const char*, kButtonFunctionCount> kButtonFunctionItems = {
    CORE_TEXT_NOOP("RfSensors", "ARMAR"),
    CORE_TEXT_NOOP("RfSensors", "DESARMAR"),
    CORE_TEXT_NOOP("RfSensors", "ARMAR/DESARMAR"),
    CORE_TEXT_NOOP("RfSensors", "ATIVAR SIRENE"),
    CORE_TEXT_NOOP("RfSensors", "DESATIVAR SIRENE"),
    CORE_TEXT_NOOP("RfSensors", "BIP SIRENE"),
    CORE_TEXT_NOOP("RfSensors", "ATIVAR ATUADOR COMUM 1"),
    CORE_TEXT_NOOP("RfSensors", "DESATIVAR ATUADOR COMUM 1"),
    CORE_TEXT_NOOP("RfSensors", "ATIVAR ATUADOR COMUM 2"),
    CORE_TEXT_NOOP("RfSensors", "DESATIVAR ATUADOR COMUM 2"),
    CORE_TEXT_NOOP("RfSensors", "ENVIAR MSG PANICO"),
    CORE_TEXT_NOOP("RfSensors", "ENVIAR MSG EMER. MEDICA"),
    CORE_TEXT_NOOP("RfSensors", "PANICO COFRE"),
    CORE_TEXT_NOOP("RfSensors", "DESABILITADO"),
};

std::uint8_t EncodeButtonFunction(int itemIndex)
{
    // Covers -1 (nothing selected) and any index at or past the disabled item. Both become
    // kButtonDisabled.
    if (itemIndex < 0 || itemIndex >= kButtonDisabledItem) return kButtonDisabled;
    return static_cast<std::uint8_t>(itemIndex);
}

int DecodeButtonFunction(std::uint8_t byte)
{
    // Any byte at or above kButtonDisabledItem reads back as the disabled item.
    return byte < kButtonDisabledItem ? int{byte} : kButtonDisabledItem;
}

std::array<std::uint8_t, kRfRecordLength> PackRfSensorRecord(const RfSensorRecord& record)
{
    std::array<std::uint8_t, kRfRecordLength> bytes;
    // Byte 4, and the button bytes of a kind that is not a key fob, stay 0xFF.
    bytes.fill(0xFF);
    // Only the low 24 bits are kept. Example: serial 0x12345678 is packed as 0x34 0x56 0x78.
    bytes[0] = static_cast<std::uint8_t>(record.serial >> 16);
    bytes[1] = static_cast<std::uint8_t>(record.serial >> 8);
    bytes[2] = static_cast<std::uint8_t>(record.serial);
    bytes[3] = record.kind;
    if (record.kind == static_cast<std::uint8_t>(SensorKind::KeyFob)) {
        // Bytes 5, 6 and 7 hold buttons 2, 1 and 3. UnpackRfSensorRecord reverses this order.
        bytes[5] = record.buttons[1];
        bytes[6] = record.buttons[0];
        bytes[7] = record.buttons[2];
    }
    PutBigEndian16(&bytes[8], record.zone);
    PutBigEndian16(&bytes[10], record.user);
    return bytes;
}

std::optional<RfSensorRecord> UnpackRfSensorRecord(const std::uint8_t* bytes, std::size_t length)
{
    if (bytes == nullptr || length != kRfRecordLength) return std::nullopt;
    RfSensorRecord record;
    record.serial = std::uint32_t{bytes[0]} << 16 | std::uint32_t{bytes[1]} << 8 | bytes[2];
    record.kind = bytes[3];
    // The button bytes are read whatever the kind, so a record that is not a key fob holds the
    // stored filler here.
    record.buttons = {bytes[6], bytes[5], bytes[7]};
    record.zone = GetBigEndian16(&bytes[8]);
    record.user = GetBigEndian16(&bytes[10]);
    return record;
}

namespace {

RfSensorPayload EmptyPayload(RfSensorSubcommand subcommand)
{
    // The payload is zero-filled, and the subcommand goes in byte 0.
    RfSensorPayload payload{};
    payload[0] = static_cast<std::uint8_t>(subcommand);
    return payload;
}

}  // namespace

RfSensorPayload RfWritePayload(const RfSensorRecord& record)
{
    RfSensorPayload payload = EmptyPayload(RfSensorSubcommand::Write);
    const auto bytes = PackRfSensorRecord(record);
    // The packed record follows the subcommand, starting at byte 1.
    for (std::size_t i = 0; i < bytes.size(); ++i) payload[i + 1] = bytes[i];
    return payload;
}

RfSensorPayload RfReadPayload(std::int32_t sensorNumber)
{
    RfSensorPayload payload = EmptyPayload(RfSensorSubcommand::Read);
    // Unsigned arithmetic: a negative number keeps its low 16 bits.
    PutBigEndian16(&payload[1], static_cast<std::uint16_t>(static_cast<std::uint32_t>(sensorNumber) - 1u));
    return payload;
}

RfSensorPayload RfDeleteAllPayload()
{
    return EmptyPayload(RfSensorSubcommand::DeleteAll);
}

std::optional<std::uint32_t> RfReportSerial(const std::uint8_t* payload, std::size_t length)
{
    // Example: the bytes 0x12 0x34 0x56 form 0x123456. Dropping the low four bits gives the serial
    // 0x12345.
    if (payload == nullptr || length != 3) return std::nullopt;
    const std::uint32_t code = std::uint32_t{payload[0]} << 16 | std::uint32_t{payload[1]} << 8 | payload[2];
    return (code >> 4) & 0xFFFFF;
}
