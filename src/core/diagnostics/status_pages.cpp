/*
 * Decodes status-frame payloads into named label updates through a table keyed by page code.
 * DecodeStatusFrame first reads the common 11-byte header. It then looks the page code up in
 * kPages and calls that page's decoder only when the payload length equals the listed length,
 * which lets each decoder index fixed offsets without checks. Some updates carry a separate shown
 * text in the spoken language, while their plain text stays in the tool's own words. The file also
 * holds the date, version and temperature formatters these pages use, and the resets applied when
 * the window is shown.
 */
#include "core/diagnostics/status_pages.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "core/bytes/big_endian.h"
#include "core/bytes/hex_text.h"
#include "core/diagnostics/modem_pages.h"
#include "core/diagnostics/status_fields.h"
#include "core/panel/date_text.h"
#include "core/panel/device_identity.h"
#include "text/core_text.h"

namespace {

using Payload = const std::uint8_t*;

std::string Decimal(std::uint32_t value)
{
    return std::to_string(value);
}

// Builds label names such as "LabelStatusAba7_3" from a prefix and an index.
std::string Numbered(const char* prefix, int n)
{
    return prefix + std::to_string(n);
}

// The armed marker is compared against bytes 11..12 of page 1, and any other value reads as
// disarmed. The tampered marker is compared against byte 13 alone, and any other value reads as
// not tampered.
constexpr std::uint16_t kArmedCode = 0x257D;
constexpr std::uint8_t kTamperedCode = 0x7D;

// A value whose words or number format differ by language: scripts read
// text, a person the spoken form.
LabelUpdate SpokenUpdate(std::string name, std::string text, std::string spoken)
{
    // The text field keeps the tool's own words. ShownLabelText returns shown ahead of it whenever
    // shown is set.
    LabelUpdate update = TextUpdate(std::move(name), std::move(text));
    update.shown = std::move(spoken);
    return update;
}

// Page 1 also shows the model, version, serial and timestamp from header bytes 1..10. The
// timestamp bytes 7..10 appear twice, as raw hex and as a UTC date. A non-zero p[14] shows bytes
// 15..16 divided by 100 with truncation (12345 shows "123"); a zero p[14] shows "Não".
LabelUpdates CentralPage(Payload p)
{
    return {
        TextUpdate("LabelStatusAba1_1", ModelDisplayName(p[1])),
        SpokenUpdate("LabelStatusAba1_2", StatusVersionText(p[2]), StatusVersionText(p[2], true)),
        TextUpdate("LabelStatusAba1_3", Decimal(GetBigEndian32(p + 3))),
        TextUpdate("LabelStatusAba1_11", "0x" + HexBytes(p + 7, 4, "")),
        UtcDateUpdate("LabelStatusAba1_12", GetBigEndian32(p + 7)),
        TextUpdate("LabelStatusAba1_5", GetBigEndian16(p + 11) == kArmedCode
                                            ? CORE_TEXT_NOOP("DebugValues", "Armada")
                                            : CORE_TEXT_NOOP("DebugValues", "Desarmada")),
        p[13] == kTamperedCode
            ? TextUpdate("LabelStatusAba1_6", CORE_TEXT_NOOP("DebugValues", "Violada"), TextColour::Red)
            : TextUpdate("LabelStatusAba1_6", CORE_TEXT_NOOP("DebugValues", "Não violada"), TextColour::Green),
        TextUpdate("LabelStatusAba1_7",
                   p[14] != 0 ? Decimal(GetBigEndian16(p + 15) / 100u) : CORE_TEXT_NOOP("DebugValues", "Não")),
        TextUpdate("LabelStatusAba1_8", Decimal(p[19])),
        TextUpdate("LabelStatusAba1_9", Decimal(GetBigEndian16(p + 20))),
        TextUpdate("LabelStatusAba1_10", Decimal(GetBigEndian16(p + 22))),
    };
}

// This page is 45 bytes long, but only the 16-bit count at bytes 11..12 is shown.
LabelUpdates LogCountPage(Payload p)
{
    return {TextUpdate("LabelStatusAba1_4", Decimal(GetBigEndian16(p + 11)))};
}

const char* WifiStateText(std::uint8_t state)
{
    switch (state) {
    case 0: case 1: case 2: return CORE_TEXT_NOOP("DebugValues", "Reset");
    case 3: return CORE_TEXT_NOOP("DebugValues", "Power On");
    case 4: return CORE_TEXT_NOOP("DebugValues", "Ready");
    case 5: case 6: return CORE_TEXT_NOOP("DebugValues", "Configuração");
    case 7: case 8: return CORE_TEXT_NOOP("DebugValues", "Configuração Rede");
    case 9: return CORE_TEXT_NOOP("DebugValues", "Conexão Ativa");
    case 10: case 11: return CORE_TEXT_NOOP("DebugValues", "Teste Ping");
    case 12: case 13: return CORE_TEXT_NOOP("DebugValues", "Enviar Mensagem");
    case 14: case 15: return CORE_TEXT_NOOP("DebugValues", "Desconectar");
    case 254: return CORE_TEXT_NOOP("DebugValues", "Upgrade");
    case 255: return CORE_TEXT_NOOP("DebugValues", "Erro Geral");
    default: return "????";
    }
}

// Byte 13 is not read. Both timers are divided by 100 with integer truncation, so a raw value of
// 250 shows "2".
LabelUpdates WifiPage(Payload p)
{
    return {
        TextUpdate("LabelStatusAba3_1", WifiStateText(p[11])),
        GoodBadUpdate("LabelStatusAba3_2", p[12], CORE_TEXT_NOOP("DebugValues", "Conectado"),
                      CORE_TEXT_NOOP("DebugValues", "Não conectado")),
        GoodBadUpdate("LabelStatusAba3_3", p[14], CORE_TEXT_NOOP("DebugValues", "Ok"),
                      CORE_TEXT_NOOP("DebugValues", "Erro")),
        TextUpdate("LabelStatusAba3_4", DottedQuadText(p + 15)),
        TextUpdate("LabelStatusAba3_5",
                   YesNoText(p[19], CORE_TEXT_NOOP("DebugValues", "Sim"), CORE_TEXT_NOOP("DebugValues", "Não"))),
        TextUpdate("LabelStatusAba3_6", Decimal(GetBigEndian16(p + 20) / 100u)),
        TextUpdate("LabelStatusAba3_7", Decimal(GetBigEndian16(p + 22) / 100u)),
    };
}

// Label numbers do not follow byte order. The three 16-bit counters at bytes 11..16 feed labels
// 8..10, single bytes 17..23 feed labels 1..7, and the 16-bit values at 24..27 feed labels 11 and
// 12.
LabelUpdates QueuePage(Payload p)
{
    return {
        TextUpdate("LabelStatusAba4_8", Decimal(GetBigEndian16(p + 11))),
        TextUpdate("LabelStatusAba4_9", Decimal(GetBigEndian16(p + 13))),
        TextUpdate("LabelStatusAba4_10", Decimal(GetBigEndian16(p + 15))),
        TextUpdate("LabelStatusAba4_1", Decimal(p[17])),
        TextUpdate("LabelStatusAba4_2", Decimal(p[18])),
        TextUpdate("LabelStatusAba4_3", Decimal(p[19])),
        TextUpdate("LabelStatusAba4_4", Decimal(p[20])),
        TextUpdate("LabelStatusAba4_5", Decimal(p[21])),
        TextUpdate("LabelStatusAba4_6", Decimal(p[22])),
        TextUpdate("LabelStatusAba4_7", Decimal(p[23])),
        TextUpdate("LabelStatusAba4_11", Decimal(GetBigEndian16(p + 24))),
        TextUpdate("LabelStatusAba4_12", Decimal(GetBigEndian16(p + 26))),
    };
}

// Only bytes 27, 28 and 32..39 are read; the version is the single byte at 28, shown in hex.
LabelUpdates RfPage(Payload p)
{
    return {
        GoodBadUpdate("LabelStatusAba11_1", p[27], CORE_TEXT_NOOP("DebugValues", "Sim"),
                      CORE_TEXT_NOOP("DebugValues", "Não")),
        TextUpdate("LabelStatusAba11_2", "0x" + HexBytes(p + 28, 1)),
        TextUpdate("LabelStatusAba11_3", Decimal(GetBigEndian32(p + 32))),
        TextUpdate("LabelStatusAba11_4", Decimal(GetBigEndian32(p + 36))),
    };
}

// Codes 0..2 have fixed wording. Code 3 returns the caller's own wording for the partial state,
// and any other code returns the caller's fallback, so each page picks both.
const char* PartitionStateText(std::uint8_t state, const char* partial, const char* other)
{
    switch (state) {
    case 0: return CORE_TEXT_NOOP("DebugValues", "Inválido");
    case 1: return CORE_TEXT_NOOP("DebugValues", "Desarmada");
    case 2: return CORE_TEXT_NOOP("DebugValues", "Armada");
    case 3: return partial;
    default: return other;
    }
}

// The two display lines are 16 fixed-width bytes each, at offsets 13 and 29, ending at byte 44,
// the last byte of the 45-byte page.
LabelUpdates AdemcoPage(Payload p)
{
    return {
        GoodBadUpdate("LabelStatusAba12_1", p[11], CORE_TEXT_NOOP("DebugValues", "Conectada"),
                      CORE_TEXT_NOOP("DebugValues", "Desconectada")),
        TextUpdate("LabelStatusAba12_2", PartitionStateText(p[12], CORE_TEXT_NOOP("DebugValues", "Armada parcial"),
                                                            CORE_TEXT_NOOP("DebugValues", "Desconhecido"))),
        PanelTextUpdate("LabelStatusAba12_3", FixedText(p + 13, 16)),
        PanelTextUpdate("LabelStatusAba12_4", FixedText(p + 29, 16)),
    };
}

// Because of the guard, only codes 0..3 reach PartitionStateText, so its "" fallback is never
// returned here.
LabelUpdates DscPage(Payload p)
{
    LabelUpdates updates{GoodBadUpdate("LabelStatusAba12_5", p[11], CORE_TEXT_NOOP("DebugValues", "Conectada"),
                                       CORE_TEXT_NOOP("DebugValues", "Desconectada"))};
    // A state the panel does not define leaves the last known one shown.
    if (p[12] <= 3)
        updates.push_back(
            TextUpdate("LabelStatusAba12_6", PartitionStateText(p[12], CORE_TEXT_NOOP("DebugValues", "Armando"), "")));
    return updates;
}

// Three fixed-width texts of 4, 20 and 20 bytes, at offsets 11, 15 and 35, end at byte 54, the
// last of the page's 55.
LabelUpdates CellularBackupPage(Payload p)
{
    return {
        PanelTextUpdate("LabelStatusAba12_7", FixedText(p + 11, 4)),
        PanelTextUpdate("LabelStatusAba12_8", FixedText(p + 15, 20)),
        PanelTextUpdate("LabelStatusAba12_9", FixedText(p + 35, 20)),
    };
}

const char* KeypadConfigText(std::uint8_t config)
{
    switch (config) {
    case 0: return CORE_TEXT_NOOP("DebugValues", "Não instalado");
    case 1: return CORE_TEXT_NOOP("DebugValues", "Partição 1");
    case 2: return CORE_TEXT_NOOP("DebugValues", "Partição 2");
    case 3: return CORE_TEXT_NOOP("DebugValues", "Partição 3");
    default: return CORE_TEXT_NOOP("DebugValues", "Inválido");
    }
}

// Keypad k has its state at byte 10+k (11..18) and its configuration at byte 18+k (19..26, the
// last byte of the 27-byte page). States fill labels 1..8 and configurations fill labels 9..16.
LabelUpdates KeypadPage(Payload p)
{
    LabelUpdates updates;
    for (int k = 1; k <= 8; ++k) {
        updates.push_back(
            TextUpdate(Numbered("LabelStatusAba13_", k),
                       PartitionStateText(p[10 + k], CORE_TEXT_NOOP("DebugValues", "Armada parc."), kNoInformation)));
    }
    for (int k = 1; k <= 8; ++k) {
        updates.push_back(TextUpdate(Numbered("LabelStatusAba13_", 8 + k), KeypadConfigText(p[18 + k])));
    }
    return updates;
}

// Raw values checked before any conversion, so neither one is ever printed as a temperature.
constexpr std::uint16_t kSensorFault = 0xFFFE;
constexpr std::uint16_t kSensorDisabled = 0xFFFF;

// Ten 10-byte records start at byte 11 and end at byte 110, the page's last byte. Each record
// holds a 2-byte temperature followed by an 8-byte identifier. Record n (0..9) fills label 2n+1
// with the temperature and label 2n+2 with the identifier.
LabelUpdates TemperaturePage(Payload p)
{
    LabelUpdates updates;
    for (int n = 0; n < 10; ++n) {
        const Payload record = p + 11 + 10 * n;
        const std::uint16_t raw = GetBigEndian16(record);
        const std::string temperatureLabel = Numbered("LabelStatusAba7_", 2 * n + 1);
        if (raw == kSensorFault) {
            updates.push_back(
                TextUpdate(temperatureLabel, CORE_TEXT_NOOP("DebugValues", "Defeito no sensor"), TextColour::Red));
        } else if (raw == kSensorDisabled) {
            updates.push_back(
                TextUpdate(temperatureLabel, CORE_TEXT_NOOP("DebugValues", "Não habilitado"), TextColour::Blue));
        } else {
            // The plain text keeps the point and the shown text takes the language's separator.
            // Either way the label is blue.
            const std::string degrees = TemperatureText(raw, false);
            LabelUpdate update = SpokenUpdate(temperatureLabel, degrees, TemperatureText(raw, true));
            update.colour = TextColour::Blue;
            updates.push_back(std::move(update));
        }
        // The identifier's first and last bytes (family and check) are not shown.
        const Payload id = record + 2;
        // Identifier bytes 1..6 are printed in reverse order, so id[6] comes first, joined by
        // dots.
        const std::uint8_t shown[] = {id[6], id[5], id[4], id[3], id[2], id[1]};
        updates.push_back(TextUpdate(Numbered("LabelStatusAba7_", 2 * n + 2), HexBytes(shown, sizeof shown, ".")));
    }
    return updates;
}

// One row per decodable page: its code, its exact payload length with the 11-byte header included,
// and its decoder.
struct PageEntry {
    std::uint8_t code;
    std::size_t length;
    LabelUpdates (*decode)(Payload);
};

// Codes must stay unique, because FindPage returns the first match and a later duplicate row would
// never be used.
constexpr std::array<PageEntry, 12> kPages{{
    {1, 29, CentralPage},
    {16, 45, LogCountPage},
    {kModemIdentityPage, kModemIdentityPageLength, DecodeModemIdentityPage},
    {kModemStatusPage, kModemStatusPageLength, DecodeModemStatusPage},
    {10, 24, WifiPage},
    {6, 28, QueuePage},
    {21, 44, RfPage},
    {22, 45, AdemcoPage},
    {23, 13, DscPage},
    {24, 55, CellularBackupPage},
    {25, 27, KeypadPage},
    {27, 111, TemperaturePage},
}};

// Linear search over the rows; returns null for a code not listed.
const PageEntry* FindPage(std::uint8_t code)
{
    for (const PageEntry& entry : kPages) {
        if (entry.code == code) return &entry;
    }
    return nullptr;
}

}  // namespace

// A null payload, or one shorter than 11 bytes, gives nothing. Otherwise bytes 0..2 are single
// bytes, and bytes 3..6 and 7..10 are big-endian 32-bit values.
std::optional<StatusHeader> DecodeStatusHeader(const std::uint8_t* payload, std::size_t length)
{
    if (payload == nullptr || length < kStatusHeaderLength) return std::nullopt;
    return StatusHeader{payload[0], payload[1], payload[2], GetBigEndian32(payload + 3), GetBigEndian32(payload + 7)};
}

// The header is returned even when the page is refused. For example, page 23 arriving with 14
// bytes instead of 13 gives a header and an empty update list.
StatusFrameResult DecodeStatusFrame(const std::uint8_t* payload, std::size_t length)
{
    StatusFrameResult result;
    result.header = DecodeStatusHeader(payload, length);
    if (!result.header) return result;
    const PageEntry* page = FindPage(payload[0]);
    if (page != nullptr && page->length == length) result.updates = page->decode(payload);
    return result;
}

std::optional<std::size_t> StatusPageLength(std::uint8_t pageCode)
{
    const PageEntry* page = FindPage(pageCode);
    if (page == nullptr) return std::nullopt;
    return page->length;
}

// Appends two spaces, "GMT" and a newline to the formatted calendar time.
std::string UtcDateText(std::uint32_t timestamp, bool spoken)
{
    return DateTimeText(UtcCalendarTime(timestamp), spoken) + "  GMT\n";
}

LabelUpdate UtcDateUpdate(std::string name, std::uint32_t timestamp)
{
    LabelUpdate update = TextUpdate(std::move(name), UtcDateText(timestamp, false));
    update.shown = UtcDateText(timestamp, true);
    return update;
}

// A set shown text wins. Otherwise the text is translated in the status-values context, and an
// update with no text gives an empty string.
std::string ShownLabelText(const LabelUpdate& update)
{
    if (update.shown) return *update.shown;
    return update.text ? CoreText(kStatusValuesContext, update.text->c_str()) : std::string();
}

// Clears bit 15 and divides the rest by 100. Raw 0x0A28 (2600) gives 26.0 and 0x8A28 gives -26.0;
// 0x8000 gives 0.0, because the sign is applied only to a non-zero magnitude.
float TemperatureFromRaw(std::uint16_t raw)
{
    const float magnitude = static_cast<float>(raw & 0x7FFF) / 100.0f;
    // A signed zero would print as "-0.00".
    return (raw & 0x8000) != 0 && magnitude != 0.0f ? -magnitude : magnitude;
}

std::string StatusVersionText(std::uint8_t version, bool spoken)
{
    // The status bar reads 0xFF as "no valid firmware"; a status page comes
    // from running firmware, so the byte is taken as it is.
    if (version == 0xFF) {
        // Only 0xFF skips the version formatters; the word in brackets is translated only in the
        // spoken form.
        return "V15.15 - (" + (spoken ? CoreText("PanelIdentity", "teste") : std::string("teste")) + ")";
    }
    return spoken ? SpokenVersionText(version) : VersionText(version);
}

std::string TemperatureText(std::uint16_t raw, bool spoken)
{
    // Not printf: a program's C locale may put its own separator there, and
    // scripts read the point whatever the language.
    char number[32];
    // The magnitude is at most 32767/100, i.e. 327.67, so two fixed decimals and a sign fit easily
    // in 32 bytes.
    const auto written =
        std::to_chars(number, number + sizeof number, static_cast<double>(TemperatureFromRaw(raw)),
                      std::chars_format::fixed, 2);
    const std::string text(number, written.ptr);
    // Fixed format with precision 2 always writes a point, so it is always found. For example,
    // -26.5 splits into "-26" and "50".
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point), fraction = text.substr(point + 1);
    // The pattern carries the language's decimal separator.
    const char* pattern = CORE_TEXT_NOOP("DebugValues", "%1.%2 ºC");
    // Whole and fraction fill %1 and %2; only the spoken form translates the pattern.
    return TextArgs(spoken ? CoreText(kStatusValuesContext, pattern) : std::string(pattern), {whole, fraction});
}

LabelUpdates ShowResetUpdates()
{
    LabelUpdates updates;
    // Appends kNoInformation to each label from first to last, both ends included.
    const auto reset = [&updates](const char* prefix, int first, int last) {
        for (int n = first; n <= last; ++n) updates.push_back(TextUpdate(Numbered(prefix, n), kNoInformation));
    };
    // The timestamp labels, the modem's slower values and the queue keep
    // what they last showed.
    reset("LabelStatusAba1_", 1, 10);
    // Tab 1 resets labels 1..10 only, leaving 11 and 12. Tab 2 stops at 8, and tab 4 is not listed
    // at all.
    reset("LabelStatusAba2_", 1, 8);
    reset("LabelStatusAba3_", 1, 7);
    reset("LabelStatusAba7_", 1, 20);
    reset("LabelStatusAba11_", 1, 4);
    reset("LabelStatusAba12_", 1, 9);
    reset("LabelStatusAba13_", 1, 16);
    // Matched by name after the list is built; only the tamper label turns blue, and the rest keep
    // no colour override.
    for (LabelUpdate& update : updates) {
        if (update.name == "LabelStatusAba1_6") update.colour = TextColour::Blue;
    }
    // Hides pictures 1..5 only; the no-signal picture (0) keeps whatever visibility it had.
    for (int bars = 1; bars <= 5; ++bars)
        updates.push_back({SignalPictureName(bars), std::nullopt, std::nullopt, false, std::nullopt});
    return updates;
}
