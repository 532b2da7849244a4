#pragma once
// What a configuration block holds, field by field, named by the captions of
// the window that edits it: the backup file shows a block's fields and a
// comparison names the fields that differ. One table, one entry per block,
// built on the block codecs; a block without an entry is shown as bytes.
//
// Texts for a person, marked for translation by context (translate with the
// same context where shown; the fields keep the Portuguese source, which the
// backup file stores):
//   "BlockFields"   field captions (numbered ones as "Numero IP %1"; use
//                   ShownCaption) and the words of values: Sim, TERRA, ...
//   "ConfigChoices" the items of the type and partition lists (core/config)
//   "ConfigTabs"    tab and sub-page captions (ConfigurationTabs)
//   "BlockTitles"   block titles (block_table)
//   "RfSensors"     RF sensor kinds and key-fob button functions (core/rf)

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "text/core_text.h"

struct BlockField {
    std::string caption;  // as labelled in the window, without its colon
    std::string value;    // as the window shows it
    bool secret = false;  // the Wi-Fi password, or the bytes of a block that holds it
    // The context whose catalogue holds the value when it is one of the
    // tool's own words (Sim, TERRA, a list's item); null for a number or the
    // panel's own text, which is shown as it is whatever it says.
    const char* words = nullptr;
    bool operator==(const BlockField& other) const
    {
        return caption == other.caption && value == other.value && secret == other.secret;
    }
};

// The caption of a block shown as its bytes, where no field is known.
inline constexpr const char* kBytesCaption = CORE_TEXT_NOOP("BlockFields", "Bytes");

// The fields of a block (payload with its block id first), or nothing when
// no field is known for the block or the payload does not decode.
std::optional<std::vector<BlockField>> DecodeBlockFields(const std::uint8_t* payload, std::size_t length);
inline std::optional<std::vector<BlockField>> DecodeBlockFields(const std::vector<std::uint8_t>& block)
{
    return DecodeBlockFields(block.data(), block.size());
}

// The rows a display shows for a block: its fields, or where they are not
// known (or do not decode) one "Bytes" row in hexadecimal, secret when the
// block holds a secret.
std::vector<BlockField> BlockRows(const std::vector<std::uint8_t>& block);

// One difference between two forms of a block: a field by caption, or, where
// no field is known, the bytes ("Bytes") as hexadecimal.
struct FieldChange {
    std::string caption;
    std::string before;
    std::string after;
    bool secret = false;          // as BlockField::secret, for both sides
    const char* words = nullptr;  // as BlockField::words, for both sides
    bool operator==(const FieldChange& other) const
    {
        return caption == other.caption && before == other.before && after == other.after && secret == other.secret;
    }
};
std::vector<FieldChange> CompareBlock(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after);

// A value as a display shows it: a secret one, unless the user asked for
// secrets, as "••••••••" for a field and "(oculto)" for bytes, so that
// neither its text nor its length shows; an empty value stays empty.
std::string ShownValue(const std::string& caption, const std::string& value, bool secret, bool showSecrets);

// A field's caption in the language the program speaks; a numbered caption
// ("Tipo sensor 3") through its pattern, so the number keeps its place.
std::string ShownCaption(const std::string& caption);

// A field's value in the language the program speaks when it is one of the
// tool's words ("Teclado 2" through its pattern), else as it is; then masked
// as ShownValue does.
std::string ShownValue(const BlockField& field, bool showSecrets);
std::string ShownValue(const FieldChange& change, const std::string& value, bool showSecrets);
