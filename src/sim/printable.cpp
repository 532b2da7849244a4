#include "sim/printable.h"

#include <cstdint>
#include <cstdio>

namespace sim {

namespace {

bool IsLayoutMark(char32_t c)
{
    // Directional marks, embeddings and overrides, isolates, and the line and paragraph
    // separators.
    return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
           c == 0x2028 || c == 0x2029;
}

void AppendHex(std::string& out, const char* format, unsigned value)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

// The length of the well-formed UTF-8 sequence at text[at] and its code
// point; 0 when the bytes there are not one.
std::size_t Decode(std::string_view text, std::size_t at, char32_t& code)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    std::size_t length = 0;
    char32_t smallest = 0;
    // 0xC0, 0xC1 and 0xF5 upward never start a well-formed sequence.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(at + i) & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 gives 0 < 0x800), surrogates, and values past U+10FFFF.
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string PrintableArgument(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<std::uint8_t>(text[at]);
        if (byte < 0x80) {
            if (byte < 0x20 || byte == 0x7F) {
                AppendHex(shown, "\\x%02x", byte);
            } else {
                shown += static_cast<char>(byte);
            }
            ++at;
            continue;
        }
        char32_t code = 0;
        const std::size_t length = Decode(text, at, code);
        if (length == 0) {
            AppendHex(shown, "\\x%02x", byte);  // not UTF-8: a lone 0x9B is a control to some terminals
            ++at;
        } else if (code <= 0x9F) {
            AppendHex(shown, "\\x%02x", static_cast<unsigned>(code));
            at += length;
        } else if (IsLayoutMark(code)) {
            AppendHex(shown, "\\u%04x", static_cast<unsigned>(code));
            at += length;
        } else {
            shown.append(text.substr(at, length));
            at += length;
        }
    }
    return shown;
}

}  // namespace sim
