// quorvel-log: prints a diagnostic log as CSV, one line per record.
//
//   quorvel-log [--lang pt_BR|es|en] FILE
//
// The first line names the columns; it is a format scripts read, the same
// in every language. A damaged or truncated file prints the records before
// the damage, then says what is wrong on standard error and exits with
// status 2. Status 1 is a usage or open error.

#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "app/language.h"
#include "app/tool_language.h"
#include "core/diagnostics/diagnostic_log.h"
#include "core/files/safe_file.h"

namespace {

void Say(const QString& text) { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }


}  // namespace

int main(int argc, char** argv)
{
    // The catalogues are read through Qt; nothing else of it runs.
    QCoreApplication application(argc, argv);
    std::vector<std::string> arguments = ArgumentsOf(argc, argv);
    if (StartInChosenLanguage(application, "quorvel-log", arguments)) return 1;
    if (arguments.size() != 1 || arguments[0] == "--help") {
        Say(QCoreApplication::translate("QuorvelLog", "uso: quorvel-log [--lang %1] ARQUIVO").arg(QLatin1String(kLanguageCodes)));
        return 1;
    }
    const std::string& path = arguments[0];
    const QString name = QString::fromLocal8Bit(path.c_str());
    // A FIFO or a device would hang or never end: only a regular file.
    OpenedFile opened = OpenRegularFileForReading(path, UINT64_MAX);
    if (!opened.file) {
        Say(QCoreApplication::translate("QuorvelLog", "quorvel-log: não é possível abrir %1: %2").arg(name, QString::fromStdString(opened.error)));
        return 1;
    }
    std::setvbuf(opened.file.get(), nullptr, _IOFBF, 1 << 16);
    DiagnosticLogReader reader(opened.file.get());
    if (!reader.Problem().empty()) {
        Say(QStringLiteral("quorvel-log: %1: %2").arg(name, QString::fromStdString(reader.Problem())));
        return 2;
    }
    const std::size_t count = WriteLogCsv(reader, [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); });
    if (!reader.Problem().empty()) {
        std::fflush(stdout);  // the records first, then what stopped them
        Say(QCoreApplication::translate("QuorvelLog", "quorvel-log: %1: %2; os registros anteriores (%3) estão impressos acima")
                .arg(name, QString::fromStdString(reader.Problem()), QString::number(count)));
        return 2;
    }
    return 0;
}
