/*
 * Turns a device's identity into text: a model code becomes a name, a version byte becomes a
 * version with its build kind, and a six-byte payload becomes an Identification. NameOfModel and
 * VersionOf each take a Words function. AsWritten returns the kept source text, and Translated
 * looks it up in the "PanelIdentity" catalogue context, so every text comes in two forms from one
 * piece of logic. The public functions only choose which Words function to pass.
 */
#include "core/panel/device_identity.h"

#include <array>
#include <cstdio>

#include "core/bytes/big_endian.h"
#include "text/core_text.h"

namespace {

// One row of the lookup table. The code is the byte read from the device, and the name is shown as
// written in both forms.
struct ModelName {
    std::uint8_t code;
    const char* name;
};

// Codes 5 and 19 share one name; every other name is unique.
constexpr std::array<ModelName, 47> kModelNameTable{{
    {1, "QV-KEYPAD K10"},    {2, "QV-KEYPAD K20"},   {3, "QV-KEYPAD LCD"},  {4, "QV-RELAY R4"},
    {5, "QV-SIREN S1"},      {6, "QV-RELAY R8"},     {7, "QV-PIR P10"},     {8, "QV-PIR P20 PET"},
    {10, "QV-DOOR D10"},     {11, "QV-DOOR D20"},    {12, "QV-FOB F3"},     {13, "QV-FOB F4"},
    {14, "QV-RF RX8"},       {15, "QV-RF RX32"},     {16, "QV-GSM G2"},     {17, "QV-GSM G4"},
    {18, "QV-WIFI W1"},      {19, "QV-SIREN S1"},    {21, "QV-ETH E1"},     {22, "QV-EXP Z8"},
    {23, "QV-EXP Z16"},      {24, "QV-TEMP T1"},     {25, "QV-SMOKE F1"},   {26, "QV-GLASS B1"},
    {27, "QV-FLOOD H1"},     {28, "QV-BEAM IR2"},    {29, "QV-BEAM IR4"},   {30, "QV-PSU 2A"},
    {31, "QV-PSU 5A"},       {32, "QV-DIALER V1"},   {33, "QV-PANEL 8"},    {34, "QV-PANEL 16"},
    {35, "QV-PANEL 24"},     {36, "QV-PANEL 32"},    {37, "QV-CENTRAL 4"},  {38, "QV-REPEATER RP1"},
    {40, "QV-MODEM 3G"},     {41, "QV-MODEM 4G"},    {44, "QV-CAM C1"},     {45, "QV-CAM C2"},
    {46, "QV-IBUTTON IB1"},  {47, "QV-LOCK SL1"},    {48, "QV-BRIDGE RS485"}, {49, "QV-RF TX1"},
    {50, "QV-DISPLAY D7"},   {51, "QV-CENTRAL 6"},   {56, "QV-CENTRAL 6 RF"},
}};

// A version byte with this value stands for "no valid firmware" instead of being read as major 15,
// minor 15.
constexpr std::uint8_t kNoValidFirmware = 0xFF;

// The words of a model and a version; the backup file and the command-line
// tool's JSON keep them as written, the status bar shows them translated.
constexpr const char* kUnknownModel = CORE_TEXT_NOOP("PanelIdentity", "Erro Modelo");
// These constants hold the source text. Translation happens only when Translated passes one to
// CoreText.
constexpr const char* kNoFirmware = CORE_TEXT_NOOP("PanelIdentity", "Inválida");
constexpr const char* kTestBuild = CORE_TEXT_NOOP("PanelIdentity", "teste");
constexpr const char* kOfficialBuild = CORE_TEXT_NOOP("PanelIdentity", "oficial");

using Words = std::string (*)(const char* source);

// Hands back the source text unchanged, for files and scripts.
std::string AsWritten(const char* source) { return source; }
std::string Translated(const char* source) { return CoreText("PanelIdentity", source); }

// Searches the table in order and returns the first match. Model names are never passed through
// words, so both forms show them alike. Only the unknown-model text is translated.
std::string NameOfModel(std::uint8_t modelCode, Words words)
{
    for (const ModelName& entry : kModelNameTable) {
        if (entry.code == modelCode) return entry.name;
    }
    return words(kUnknownModel);
}

// Example: 0x13 gives major 1 and minor 3, so the result is "V1.03 - (teste)". 0x12 gives "V1.02 -
// (oficial)". 0xFF gives "Inválida" instead of "V15.15".
std::string VersionOf(std::uint8_t version, Words words)
{
    if (version == kNoValidFirmware) return words(kNoFirmware);
    const int major = version >> 4;
    const int minor = version & 0x0F;
    // The low bit of the minor version marks a test build.
    char number[24];
    // The longest possible result is "V15.15", so 24 bytes always fit.
    std::snprintf(number, sizeof number, "V%d.%02d", major, minor);
    return std::string(number) + " - (" + words((minor & 1) ? kTestBuild : kOfficialBuild) + ")";
}

}  // namespace

std::string ModelDisplayName(std::uint8_t modelCode) { return NameOfModel(modelCode, AsWritten); }

std::string SpokenModelName(std::uint8_t modelCode) { return NameOfModel(modelCode, Translated); }

std::string VersionText(std::uint8_t version) { return VersionOf(version, AsWritten); }

std::string SpokenVersionText(std::uint8_t version) { return VersionOf(version, Translated); }

// Byte 0 is the model, byte 1 is the version, and bytes 2 to 5 are the serial, big-endian. A null
// pointer or any length but six gives nullopt.
std::optional<Identification> ParseIdentification(const std::uint8_t* payload, std::size_t length)
{
    if (payload == nullptr || length != kIdentificationLength) return std::nullopt;
    return Identification{payload[0], payload[1], GetBigEndian32(payload + 2)};
}

// Always builds the spoken forms. TextArgs fills %1, %2 and %3 in order with the name, the version
// and the serial in decimal.
std::string IdentificationText(const Identification& identity)
{
    return TextArgs(CoreText("PanelIdentity", "Modelo: %1  -  Versão: %2  -  Serial: %3"),
                    {NameOfModel(identity.model, Translated), VersionOf(identity.version, Translated),
                     std::to_string(identity.serial)});
}
