// quorvel-image: writes a firmware image file that the tool accepts, for
// trying an update against the software panel. The packets carry a test
// pattern, not a firmware.
//
//   quorvel-image --model 37|51|56 --firmware-id V --packets N [--image-word W] [--lang pt_BR|es|en] FILE

#include <QCoreApplication>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string_view>

#include "app/language.h"
#include "app/tool_language.h"
#include "core/firmware/image_builder.h"
#include "core/files/safe_file.h"

namespace {

// Uses the same "QuorvelImage" context that QT_TRANSLATE_NOOP marks the problem strings with, so
// the literal collected for the catalogue is the one looked up here.
QString Tr(const char* source) { return QCoreApplication::translate("QuorvelImage", source); }

void Say(std::FILE* stream, const QString& text) { std::fprintf(stream, "%s\n", text.toLocal8Bit().constData()); }

// Prints the translated problem, if any, then the usage text, and returns 2 so callers can write
// return Usage(...); --help passes nullptr and returns 0 itself.
int Usage(const char* problem)
{
    if (problem != nullptr) Say(stderr, QStringLiteral("quorvel-image: %1").arg(Tr(problem)));
    Say(stderr, QCoreApplication::translate("QuorvelImage", "uso: quorvel-image --model 37|51|56 --firmware-id V --packets N [--image-word W] [--lang %1] ARQUIVO\n"
                   "  --model M        código do modelo da central a que a imagem se destina\n"
                   "  --firmware-id V  byte de versão da imagem, de 0 a 255 (0x22 é V2.02)\n"
                   "  --packets N      número de pacotes, de 1 a %2\n"
                   "  --image-word W   valor de 16 bits anunciado no início (padrão 256)\n"
                   "  --lang IDIOMA    o idioma das mensagens")
                    .arg(QLatin1String(kLanguageCodes))
                    .arg(kMaxImagePackets));
    return 2;
}

// Decimal, or hexadecimal after 0x.
std::optional<std::uint32_t> ParseNumber(std::string_view text)
{
    // Hexadecimal only when something follows the prefix: "0x22" gives 34, while "0x" alone stays
    // base 10 and fails at the 'x'.
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Refuses empty text, a sign, a value past 32 bits (out of range) and trailing characters:
    // "12a" stops at 'a', so end falls short of the text's end.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

int main(int argc, char** argv)
{
    ReportOversizedWritesAsErrors();
    // The catalogues are read through Qt; nothing else of it runs.
    QCoreApplication application(argc, argv);
    std::vector<std::string> arguments = ArgumentsOf(argc, argv);
    if (const auto refused = StartInChosenLanguage(application, "quorvel-image", arguments)) return *refused;
    ImagePlan plan;
    // The current time is truncated to 32 bits.
    plan.buildTime = static_cast<std::uint32_t>(std::time(nullptr));
    const char* path = nullptr;
    bool haveModel = false, haveId = false, haveCount = false;
    const std::size_t count = arguments.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view option = arguments[i];
        if (option == "--help" || option == "-h") {
            Usage(nullptr);
            return 0;
        }
        // Any argument not starting with two dashes is the output file, and a second one is
        // refused.
        if (option.substr(0, 2) != "--") {
            if (path != nullptr) return Usage(QT_TRANSLATE_NOOP("QuorvelImage", "só um arquivo de saída"));
            path = arguments[i].c_str();
            continue;
        }
        // Every option takes the next argument as its value, which is parsed before the option's
        // name is checked; each branch then refuses a value that did not parse.
        if (i + 1 >= count) return Usage(QT_TRANSLATE_NOOP("QuorvelImage", "uma opção precisa de um valor"));
        const auto value = ParseNumber(arguments[++i]);
        if (option == "--model") {
            // Only the three model codes are taken, so the narrowing cast keeps the value.
            if (!value || (*value != 37 && *value != 51 && *value != 56)) return Usage(QT_TRANSLATE_NOOP("QuorvelImage", "--model aceita 37, 51 ou 56"));
            plan.modelCode = static_cast<std::uint8_t>(*value);
            haveModel = true;
        } else if (option == "--firmware-id") {
            if (!value || *value > 255) return Usage(QT_TRANSLATE_NOOP("QuorvelImage", "--firmware-id aceita de 0 a 255"));
            plan.firmwareId = static_cast<std::uint8_t>(*value);
            haveId = true;
        } else if (option == "--packets") {
            // The range is checked against kMaxImagePackets before the cast to 16 bits.
            if (!value || *value < 1 || *value > kMaxImagePackets) return Usage(QT_TRANSLATE_NOOP("QuorvelImage", "--packets aceita de 1 a 2614"));
            plan.packetCount = static_cast<std::uint16_t>(*value);
            haveCount = true;
        } else if (option == "--image-word") {
            if (!value || *value > 0xFFFF) return Usage(QT_TRANSLATE_NOOP("QuorvelImage", "--image-word aceita de 0 a 65535"));
            // Optional: without it the plan keeps the image word it was built with.
            plan.imageWord = static_cast<std::uint16_t>(*value);
        } else {
            return Usage(QT_TRANSLATE_NOOP("QuorvelImage", "opção desconhecida"));
        }
    }
    // An option given twice keeps its last value; --image-word alone is not required.
    if (!haveModel || !haveId || !haveCount || path == nullptr) return Usage(QT_TRANSLATE_NOOP("QuorvelImage", "modelo, ID de firmware, pacotes e arquivo são obrigatórios"));

    const std::vector<std::uint8_t> bytes = ImageFileBytes(plan);
    // An image holds no panel data: created as the umask allows.
    const std::string error = WriteFileAtomically(
        path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, Privacy::Plain);
    // An empty error string means the file was written.
    if (!error.empty()) {
        Say(stderr, QCoreApplication::translate("QuorvelImage", "quorvel-image: não é possível gravar %1: %2")
                        .arg(QString::fromLocal8Bit(path), QString::fromStdString(error)));
        return 1;
    }
    // The firmware ID prints as two uppercase hex digits, so 34 shows as 0x22 and 5 as 0x05.
    Say(stdout, QCoreApplication::translate("QuorvelImage", "quorvel-image: %1: modelo %2, ID de firmware 0x%3, %4 pacotes, %5 bytes")
                    .arg(QString::fromLocal8Bit(path), QString::number(plan.modelCode),
                         QString::number(plan.firmwareId, 16).rightJustified(2, QLatin1Char('0')).toUpper(),
                         QString::number(plan.packetCount), QString::number(bytes.size())));
    return 0;
}
