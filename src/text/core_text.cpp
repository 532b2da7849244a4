/*
 * Keeps the program's one translator in an atomic, so CoreText can read it while another thread
 * installs a new one; TextArgs fills the numbered placeholders.
 */
#include "text/core_text.h"

#include <atomic>
#include <vector>

namespace {
std::atomic<TextTranslator> installedTranslator{nullptr};
}

void SetTextTranslator(TextTranslator translator) {
    installedTranslator.store(translator);
}

std::string CoreText(const char* context, const char* source) {
    const TextTranslator translator = installedTranslator.load();
    return translator ? translator(context, source) : std::string(source);
}

std::string TextArgs(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    std::string text;
    text.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Only one digit is read after %. With two arguments, "%1 de %3" keeps "%3" as written,
        // and "%10" becomes the first argument followed by "0".
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < values.size()) {
                text += values[index];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}
