/*
 * Renders an optional RF sensor record as seven caption and value rows, and compares two records
 * row by row. Values that are catalogue texts carry the "RfSensors" context in words. Numbers and
 * the "-" placeholder carry none. CompareRfSensors works on these rendered strings rather than on
 * the raw record.
 */
#include "core/rf/rf_sensor_fields.h"

#include <string>

#include "text/core_text.h"

// A kind byte k shows item k-1, so only kinds 1 to 3 have a name.
const std::array<const char*, 3> kSensorKindItems = {
    CORE_TEXT_NOOP("RfSensors", "Sensor PIR (presença)"),
    CORE_TEXT_NOOP("RfSensors", "Sensor de porta"),
    CORE_TEXT_NOOP("RfSensors", "Chaveiro 3 botões"),
};

namespace {

constexpr const char* kNone = "-";

std::string KindText(std::uint8_t kind)
{
    // Kind 0 or any kind above 3 shows "-".
    return kind >= 1 && kind <= kSensorKindItems.size() ? kSensorKindItems[kind - 1u] : kNone;
}

}  // namespace

std::vector<BlockField> RfSensorFields(const std::optional<RfSensorRecord>& record)
{
    // Seven rows in a fixed order, all "-". With no record they are returned as they are, and
    // CompareRfSensors relies on that for a missing side.
    std::vector<BlockField> fields{{CORE_TEXT_NOOP("BlockFields", "Serial do sensor"), kNone},
                                   {CORE_TEXT_NOOP("BlockFields", "Tipo"), kNone},
                                   {CORE_TEXT_NOOP("BlockFields", "Função botão 1"), kNone},
                                   {CORE_TEXT_NOOP("BlockFields", "Função botão 2"), kNone},
                                   {CORE_TEXT_NOOP("BlockFields", "Função botão 3"), kNone},
                                   {CORE_TEXT_NOOP("BlockFields", "Zona"), kNone},
                                   {CORE_TEXT_NOOP("BlockFields", "Usuário"), kNone}};
    if (!record) return fields;
    fields[0].value = std::to_string(record->serial);
    fields[1].value = KindText(record->kind);
    fields[1].words = "RfSensors";
    // As the tab: only a key fob shows its buttons.
    if (record->kind == static_cast<std::uint8_t>(SensorKind::KeyFob)) {
        for (std::size_t i = 0; i < record->buttons.size(); ++i) {
            // DecodeButtonFunction caps the byte at kButtonDisabledItem, and that index picks the
            // text.
            fields[2 + i].value = kButtonFunctionItems[static_cast<std::size_t>(DecodeButtonFunction(record->buttons[i]))];
            fields[2 + i].words = "RfSensors";
        }
    }
    fields[5].value = std::to_string(record->zone);
    fields[6].value = std::to_string(record->user);
    return fields;
}

std::vector<FieldChange> CompareRfSensors(const std::optional<RfSensorRecord>& before,
                                          const std::optional<RfSensorRecord>& after)
{
    const std::vector<BlockField> a = RfSensorFields(before);
    const std::vector<BlockField> b = RfSensorFields(after);
    std::vector<FieldChange> changes;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Compares displayed text, so two different button bytes that both decode to the disabled
        // item show no change. words is taken from before, or from after when before has none (a
        // sensor that is newly present).
        if (a[i].value != b[i].value) changes.push_back({a[i].caption, a[i].value, b[i].value, false, a[i].words ? a[i].words : b[i].words});
    }
    return changes;
}
