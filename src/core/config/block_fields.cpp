/*
 * Turns a configuration block's bytes into caption and value rows as the window shows them, and
 * compares two forms of a block field by field. DecodeBlockFields matches the block's first byte
 * against kFieldTable and hands the whole payload, id byte included, to that block's decoder. Each
 * decoder unpacks with the block's codec and writes every value as text. Values that are words
 * keep the context they were marked in, so ShownValue can translate them later and mask secrets.
 * BlockRows and CompareBlock fall back to a single hex row when no decoder takes the bytes.
 */
#include "core/config/block_fields.h"

#include <array>
#include <span>

#include "core/bytes/hex_text.h"
#include "core/config/actuator_blocks.h"
#include "core/config/alarm_blocks.h"
#include "core/config/cp1252.h"
#include "core/config/keypad_blocks.h"
#include "core/config/modem_blocks.h"
#include "core/config/network_blocks.h"
#include "core/config/panel_backup.h"
#include "core/config/panel_rules_blocks.h"
#include "core/config/rf_config_block.h"
#include "core/config/safe_blocks.h"
#include "core/config/sensor_blocks.h"
#include "core/panel/block_table.h"
#include "text/core_text.h"

namespace {

using Fields = std::vector<BlockField>;
using Decoder = std::optional<Fields> (*)(const std::uint8_t* payload, std::size_t length);

// A caption with its number in place of "%1": the window's words, in a
// pattern a translation can move the number in.
std::string Numbered(const char* pattern, std::size_t number) { return TextArgs(pattern, {std::to_string(number)}); }

// A combo box's item as the window shows it; "-" for none (the codecs give
// -1 for a byte past the list).
std::string ItemText(std::span<const char* const> items, int index)
{
    // The sign test comes first, so -1 never reaches the unsigned cast; with six items, both -1
    // and 6 give "-".
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return "-";
    return items[static_cast<std::size_t>(index)];
}

// The contexts of the words a value may be (see BlockField::words).
constexpr const char* kFieldWords = "BlockFields";
// The same context the item lists are marked in (kActuatorTypeItems uses "ConfigChoices"), so a
// choice is translated where it was registered.
constexpr const char* kChoiceWords = "ConfigChoices";

// Returns the untranslated words; each caller passes kFieldWords so ShownWords translates them at
// display time.
std::string GroundText(bool ground)
{
    return ground ? CORE_TEXT_NOOP("BlockFields", "TERRA") : CORE_TEXT_NOOP("BlockFields", "FLUTUANTE");
}

std::string OnOff(bool on) { return on ? CORE_TEXT_NOOP("BlockFields", "Sim") : CORE_TEXT_NOOP("BlockFields", "Não"); }

// Panel text travels as CP1252 bytes; it is converted so the field holds UTF-8 like every other
// value.
std::string Utf8Text(const std::vector<std::uint8_t>& bytes) { return Cp1252ToUtf8(bytes.data(), bytes.size()); }

// A failed unpack gives no fields, which sends the block to the hex fallback.
std::optional<Fields> ServerFields(const std::uint8_t* payload, std::size_t length)
{
    const auto servers = UnpackServerAddresses(payload, length);
    if (!servers) return std::nullopt;
    Fields fields;
    for (std::size_t row = 0; row < servers->size(); ++row) {
        const ServerAddress& server = (*servers)[row];
        fields.push_back({Numbered(CORE_TEXT_NOOP("BlockFields", "Numero IP %1"), row + 1),
                          std::to_string(server.octets[0]) + "." + std::to_string(server.octets[1]) + "." +
                              std::to_string(server.octets[2]) + "." + std::to_string(server.octets[3])});
        fields.push_back(
            {Numbered(CORE_TEXT_NOOP("BlockFields", "Numero Porta %1"), row + 1), std::to_string(server.port)});
    }
    return fields;
}

std::optional<Fields> PollingFields(const std::uint8_t* payload, std::size_t length)
{
    const auto intervals = UnpackPollingIntervals(payload, length);
    if (!intervals) return std::nullopt;
    return Fields{
        {CORE_TEXT_NOOP("BlockFields", "Intervalo de envio msg polling"), std::to_string(intervals->interval)},
        {CORE_TEXT_NOOP("BlockFields", "Intervalo de envio msg polling reduzido"), std::to_string(intervals->reduced)}};
}

// A long answer gives two fields and a short one gives one, so CompareBlock shows bytes when a
// block changes form.
std::optional<Fields> RfRadioFields(const std::uint8_t* payload, std::size_t length)
{
    const auto answer = UnpackRfConfig(payload, length);
    if (!answer) return std::nullopt;
    Fields fields{
        {CORE_TEXT_NOOP("BlockFields", "Configuração da comunicação RF"), answer->config.fsk ? "FSK" : "OOK"}};
    // Only the long form has a crystal; the window hides it for the short one.
    if (answer->form == RfBlockForm::Long) {
        fields.push_back({CORE_TEXT_NOOP("BlockFields", "Configuração do cristal"),
                          answer->config.crystal30MHz ? "30 MHz" : "32 MHz"});
    }
    return fields;
}

std::optional<Fields> WifiFields(const std::uint8_t* payload, std::size_t length)
{
    const WifiAnswer answer = UnpackWifiNetwork(payload, length);
    // Both texts must unpack, or the block is shown as hex.
    if (!answer.name || !answer.password) return std::nullopt;
    // The trailing true marks the password secret, so ShownValue masks it unless secrets are asked
    // for.
    return Fields{{CORE_TEXT_NOOP("BlockFields", "Nome da rede (SSID)"), Utf8Text(*answer.name)},
                  {CORE_TEXT_NOOP("BlockFields", "Senha da rede"), Utf8Text(*answer.password), true}};
}

std::optional<Fields> SimcardFields(const std::uint8_t* payload, std::size_t length)
{
    const auto interval = UnpackSimcardDataInterval(payload, length);
    if (!interval) return std::nullopt;
    return Fields{{CORE_TEXT_NOOP("BlockFields", "Tempo envio dados simcard"), std::to_string(*interval)}};
}

std::optional<Fields> ActuatorFields(const std::uint8_t* payload, std::size_t length)
{
    // Two or four types, depending on whether the answer has 3 or 5 bytes.
    const auto types = UnpackActuatorTypes(payload, length);
    if (!types) return std::nullopt;
    Fields fields;
    for (std::size_t output = 0; output < types->size(); ++output) {
        // An index past the list arrives as -1 and shows "-".
        fields.push_back({Numbered(CORE_TEXT_NOOP("BlockFields", "Tipo atuador %1"), output + 1),
                          ItemText(kActuatorTypeItems, (*types)[output]), false, kChoiceWords});
    }
    return fields;
}

std::optional<Fields> SensorFields(const std::uint8_t* payload, std::size_t length)
{
    const auto sensors = UnpackWiredSensors(payload, length);
    if (!sensors) return std::nullopt;
    static constexpr std::array<const char*, 3> kPolarities{CORE_TEXT_NOOP("BlockFields", "Nível baixo"),
                                                            CORE_TEXT_NOOP("BlockFields", "Flutuante"),
                                                            CORE_TEXT_NOOP("BlockFields", "Nível alto")};
    Fields fields;
    // Each sensor yields five rows in a fixed order (type, polarity, two rules, debounce),
    // numbered from 1; CompareBlock pairs these rows by position.
    for (std::size_t i = 0; i < sensors->size(); ++i) {
        const WiredSensor& sensor = (*sensors)[i];
        const std::size_t n = i + 1;
        fields.push_back({Numbered(CORE_TEXT_NOOP("BlockFields", "Tipo sensor %1"), n),
                          ItemText(kSensorTypeItems, sensor.typeIndex), false, kChoiceWords});
        fields.push_back({Numbered(CORE_TEXT_NOOP("BlockFields", "Polaridade sensor %1"), n),
                          kPolarities[static_cast<std::size_t>(sensor.polarity)], false, kFieldWords});
        fields.push_back({Numbered(CORE_TEXT_NOOP("BlockFields", "Regra sensor %1 (violação e restaure)"), n),
                          OnOff(sensor.firstRule), false, kFieldWords});
        fields.push_back(
            {Numbered(CORE_TEXT_NOOP("BlockFields", "Regra sensor %1 (central armada)"), n), OnOff(sensor.secondRule),
             false, kFieldWords});
        fields.push_back(
            {Numbered(CORE_TEXT_NOOP("BlockFields", "Debounce sensor %1"), n), std::to_string(sensor.debounceMs)});
    }
    return fields;
}

std::optional<Fields> SirenFields(const std::uint8_t* payload, std::size_t length)
{
    const auto siren = UnpackSiren(payload, length);
    if (!siren) return std::nullopt;
    return Fields{{CORE_TEXT_NOOP("BlockFields", "Polaridade da sirene"), GroundText(siren->ground), false, kFieldWords},
                  {CORE_TEXT_NOOP("BlockFields", "Tempo de retardo para ligar"), std::to_string(siren->delay)},
                  {CORE_TEXT_NOOP("BlockFields", "Tempo de ativação"), std::to_string(siren->timeOn)},
                  {CORE_TEXT_NOOP("BlockFields", "Tempo de repouso"), std::to_string(siren->timeAtRest)},
                  {CORE_TEXT_NOOP("BlockFields", "Numero de repetições"), std::to_string(siren->repetitions)}};
}

std::optional<Fields> CommonFields(const std::uint8_t* payload, std::size_t length)
{
    const auto outputs = UnpackCommonOutputs(payload, length);
    if (!outputs) return std::nullopt;
    // Both rows share one pattern, told apart by the number 1 or 2 put in its place.
    return Fields{
        {Numbered(CORE_TEXT_NOOP("BlockFields", "Polaridade atuador %1"), 1), GroundText(outputs->output1Ground), false, kFieldWords},
        {Numbered(CORE_TEXT_NOOP("BlockFields", "Polaridade atuador %1"), 2), GroundText(outputs->output2Ground), false, kFieldWords}};
}

std::optional<Fields> BuzzerFields(const std::uint8_t* payload, std::size_t length)
{
    const auto ground = UnpackBuzzer(payload, length);
    if (!ground) return std::nullopt;
    return Fields{{CORE_TEXT_NOOP("BlockFields", "Polaridade buzzer"), GroundText(*ground), false, kFieldWords}};
}

std::optional<Fields> RulesFields(const std::uint8_t* payload, std::size_t length)
{
    const auto rules = UnpackPanelRules(payload, length);
    if (!rules) return std::nullopt;
    static constexpr std::array<const char*, kPanelRuleCount> kCaptions{
        CORE_TEXT_NOOP("BlockFields", "Contar tempo inicial para armar a central"),
        CORE_TEXT_NOOP("BlockFields", "Executar dois bips na sirene ao armar"),
        CORE_TEXT_NOOP("BlockFields", "Executar dois bips no buzzer ao armar"),
        CORE_TEXT_NOOP("BlockFields", "Executar um bip na sirene ao desarmar"),
        CORE_TEXT_NOOP("BlockFields", "Executar um bip no buzzer ao desarmar"),
    };
    // The arming delay comes first, then one Sim/Não row for each rule in kCaptions order.
    Fields fields{{CORE_TEXT_NOOP("BlockFields", "Tempo inicial armar"), std::to_string(rules->armingDelay)}};
    for (std::size_t i = 0; i < kPanelRuleCount; ++i) fields.push_back({kCaptions[i], OnOff(rules->rules[i]), false, kFieldWords});
    return fields;
}

std::optional<Fields> KeypadAddressFields(const std::uint8_t* payload, std::size_t length)
{
    const auto index = UnpackKeypadAddress(payload, length);
    if (!index) return std::nullopt;
    // An index of -1 shows "-"; index 0 shows "Teclado 1".
    return Fields{{CORE_TEXT_NOOP("BlockFields", "Endereço teclado"),
                   *index < 0
                       ? std::string("-")
                       : Numbered(CORE_TEXT_NOOP("BlockFields", "Teclado %1"), static_cast<std::size_t>(*index + 1)),
                   false, kFieldWords}};
}

std::optional<Fields> KeypadPartitionFields(const std::uint8_t* payload, std::size_t length)
{
    const auto partitions = UnpackKeypadPartitions(payload, length);
    if (!partitions) return std::nullopt;
    Fields fields;
    for (std::size_t i = 0; i < partitions->size(); ++i) {
        // Numbering starts at 2, so the block's first entry is captioned "Partição teclado 2".
        fields.push_back({Numbered(CORE_TEXT_NOOP("BlockFields", "Partição teclado %1"), i + 2),
                          ItemText(kPartitionItems, (*partitions)[i]), false, kChoiceWords});
    }
    return fields;
}

std::optional<Fields> SafeFields(const std::uint8_t* payload, std::size_t length)
{
    const auto safe = UnpackSafeFunction(payload, length);
    if (!safe) return std::nullopt;
    return Fields{
        {CORE_TEXT_NOOP("BlockFields", "Função cofre"),
         safe->enabled ? CORE_TEXT_NOOP("BlockFields", "Habilitada") : CORE_TEXT_NOOP("BlockFields", "Desabilitada"), false,
         kFieldWords},
        {CORE_TEXT_NOOP("BlockFields", "Polaridade atuador"), safe->floatingActuator
                                                                  ? CORE_TEXT_NOOP("BlockFields", "Ligado em FLUTUANTE")
                                                                  : CORE_TEXT_NOOP("BlockFields", "Ligado em TERRA"),
         false, kFieldWords},
        {CORE_TEXT_NOOP("BlockFields", "Temperatura máxima"), DecodeTemperature(safe->maxTemperature)},
        {CORE_TEXT_NOOP("BlockFields", "Temperatura mínima"), DecodeTemperature(safe->minTemperature)},
        {CORE_TEXT_NOOP("BlockFields", "Tempo de debounce temp. max."), std::to_string(safe->maxDebounce)},
        {CORE_TEXT_NOOP("BlockFields", "Tempo de debounce temp. min."), std::to_string(safe->minDebounce)},
        {CORE_TEXT_NOOP("BlockFields", "Tempo máximo cofre aberto"), std::to_string(safe->longestOpen)}};
}

std::optional<Fields> AlarmFields(const std::uint8_t* payload, std::size_t length)
{
    const auto enabled = UnpackAlarmFunction(payload, length);
    if (!enabled) return std::nullopt;
    return Fields{
        {CORE_TEXT_NOOP("BlockFields", "Função alarme"),
         *enabled ? CORE_TEXT_NOOP("BlockFields", "Habilitada") : CORE_TEXT_NOOP("BlockFields", "Desabilitada"), false,
         kFieldWords}};
}

struct FieldTableEntry {
    BlockId id;
    Decoder decode;
};

// Searched in order for the first entry whose block byte equals the payload's first byte; a block
// missing from here has no fields.
constexpr std::array<FieldTableEntry, 15> kFieldTable{{
    {BlockId::IpAddressesAndPorts, ServerFields},
    {BlockId::PollingInterval, PollingFields},
    {BlockId::RfCommunication, RfRadioFields},
    {BlockId::WifiNetwork, WifiFields},
    {BlockId::SimcardData, SimcardFields},
    {BlockId::Actuators, ActuatorFields},
    {BlockId::WiredSensors, SensorFields},
    {BlockId::Siren, SirenFields},
    {BlockId::CommonActuator, CommonFields},
    {BlockId::Buzzer, BuzzerFields},
    {BlockId::PanelRules, RulesFields},
    {BlockId::KeypadAddress, KeypadAddressFields},
    {BlockId::KeypadPartition, KeypadPartitionFields},
    {BlockId::SafeFunction, SafeFields},
    {BlockId::AlarmFunction, AlarmFields},
}};

}  // namespace

std::optional<std::vector<BlockField>> DecodeBlockFields(const std::uint8_t* payload, std::size_t length)
{
    // Null or empty input has no id byte to look up.
    if (payload == nullptr || length == 0) return std::nullopt;
    for (const FieldTableEntry& entry : kFieldTable) {
        // The decoder receives the payload from its id byte on, not just the bytes after it.
        if (BlockByte(entry.id) == payload[0]) return entry.decode(payload, length);
    }
    return std::nullopt;
}

namespace {

// The first byte is the block id; an empty block holds no secret.
bool HoldsSecret(const std::vector<std::uint8_t>& block) { return !block.empty() && BlockHoldsSecret(block[0]); }

}  // namespace

std::vector<BlockField> BlockRows(const std::vector<std::uint8_t>& block)
{
    if (auto fields = DecodeBlockFields(block)) return std::move(*fields);
    // The one fallback row: the whole block in hex, secret if its id says so.
    return {{kBytesCaption, HexBytes(block), HoldsSecret(block)}};
}

std::vector<FieldChange> CompareBlock(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after)
{
    // Identical bytes give no changes, even for a block with no decoder.
    if (before == after) return {};
    const auto fieldsBefore = DecodeBlockFields(before);
    const auto fieldsAfter = DecodeBlockFields(after);
    // Fields are compared only when both forms decode to the same fields;
    // otherwise (no decoder, another form of the block) the bytes say it.
    if (fieldsBefore && fieldsAfter && fieldsBefore->size() == fieldsAfter->size()) {
        std::vector<FieldChange> changes;
        for (std::size_t i = 0; i < fieldsBefore->size(); ++i) {
            const BlockField& a = (*fieldsBefore)[i];
            const BlockField& b = (*fieldsAfter)[i];
            // Rows are paired by position and count only where the captions agree; the words'
            // context is taken from whichever side has one.
            if (a.caption == b.caption && a.value != b.value) {
                changes.push_back({a.caption, a.value, b.value, a.secret || b.secret, a.words ? a.words : b.words});
            }
        }
        // Bytes a decoder ignores (keypad 1's byte, spare flag bits) can differ alone.
        if (!changes.empty()) return changes;
    }
    // Either side may be missing (nothing against a block, or the reverse).
    return {{kBytesCaption, HexBytes(before), HexBytes(after), HoldsSecret(before) || HoldsSecret(after)}};
}

std::string ShownValue(const std::string& caption, const std::string& value, bool secret, bool showSecrets)
{
    // An empty value (one side missing) stays empty rather than masked.
    if (!secret || showSecrets || value.empty()) return value;
    // The hex row reads "(oculto)"; any other secret becomes a row of dots.
    return caption == kBytesCaption ? "(oculto)" : "••••••••";
}

namespace {

// text in the language spoken: whole, else a numbered one through its pattern.
std::string ShownText(const char* context, const std::string& caption)
{
    // A result equal to the caption counts as untranslated, which leads to the numbered try.
    const std::string whole = CoreText(context, caption.c_str());
    if (whole != caption) return whole;
    // The first number after a blank is the one a pattern holds as %1.
    const std::size_t start = caption.find_first_of("0123456789");
    // A caption whose first digit is at its start or follows no blank, such as "30 MHz", is
    // returned as is.
    if (start == std::string::npos || start == 0 || caption[start - 1] != ' ') return caption;
    std::size_t end = caption.find_first_not_of("0123456789", start);
    if (end == std::string::npos) end = caption.size();
    // "Regra sensor 2 (central armada)" gives start 13 and end 14, so the pattern is "Regra sensor
    // %1 (central armada)".
    const std::string pattern = caption.substr(0, start) + "%1" + caption.substr(end);
    const std::string translated = CoreText(context, pattern.c_str());
    if (translated == pattern) return caption;
    // The translated pattern gets the caption's own digits back, e.g. "2".
    return TextArgs(translated, {std::string_view(caption).substr(start, end - start)});
}

std::string ShownWords(const std::string& value, const char* words)
{
    // Numbers, addresses and other values without a context are shown as given.
    return words == nullptr || value.empty() ? value : ShownText(words, value);
}

}  // namespace

std::string ShownCaption(const std::string& caption) { return ShownText("BlockFields", caption); }

std::string ShownValue(const BlockField& field, bool showSecrets)
{
    // Words are translated before masking, so a masked value shows no text at all.
    return ShownValue(field.caption, ShownWords(field.value, field.words), field.secret, showSecrets);
}

std::string ShownValue(const FieldChange& change, const std::string& value, bool showSecrets)
{
    return ShownValue(change.caption, ShownWords(value, change.words), change.secret, showSecrets);
}
