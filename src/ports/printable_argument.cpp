/*
 * Walks UTF-8 text one decoded character at a time. Decode checks each sequence, and
 * PrintableArgument copies printable characters byte for byte. It replaces layout controls, other
 * control characters and bytes that start no character with escape text made by Escaped.
 */
#include "ports/printable_argument.h"

#include <cstdio>
#include <utility>

#include "core/bytes/text_controls.h"

namespace {

std::string Escaped(const char* format, unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The code point starting at text[at] and its length in bytes, or length 0
// when the bytes there are no well-formed character.
std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    // Length comes from the lead byte: F0–F4 gives 4, E0–EF gives 3, C2–DF gives 2. Continuation
    // bytes and C0/C1 give 0; F5–FF fall into the 3 branch and are rejected on the next line.
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    // A sequence cut short by the end of the text is also rejected.
    if (length == 0 || at + length > text.size() || lead > 0xF4) return {0, 0};
    // The mask keeps the lead's payload bits; for é, C3 A9: 0xC3 & 0x1F = 3, then (3 << 6) | 0x29
    // = 0xE9.
    char32_t code = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {0, 0};
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and beyond U+10FFFF start no character.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return {0, 0};
    return {code, length};
}

}  // namespace

std::string PrintableArgument(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto [code, length] = Decode(text, at);
        if (length == 0) {
            // Only the first bad byte is escaped; decoding restarts at the next byte, so FF 41
            // shows as \xff then A.
            shown += Escaped("\\x%02x", static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        if (IsLayoutControl(code)) {
            shown += Escaped("\\u%04x", static_cast<unsigned>(code));
        } else if (IsControlCharacter(code)) {
            shown += Escaped("\\x%02x", static_cast<unsigned>(code));
        } else {
            shown.append(text.substr(at, length));
        }
        at += length;
    }
    return shown;
}
