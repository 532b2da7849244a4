/*
 * Provides the output shared by every command: names for blocks and panels as the commands print
 * them, a progress bar redrawn in place on err, and CliOutput's option lookups, failure lines and
 * JSON printing. BlockName and BlockPlaceName both build on BlockTitle, which falls back to a
 * numbered name for a block the table does not know. Fail turns a panel failure into a port error
 * once PortLost has recorded the port.
 */
#include "cli/cli_output.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <algorithm>

#include "cli/terminal_text.h"
#include "core/config/panel_backup.h"
#include "core/panel/block_table.h"
#include "core/panel/model_capabilities.h"

namespace {

// Columns between the brackets; Step scales the count done into 0..30 of these.
constexpr int kProgressWidth = 30;

}  // namespace

namespace {

// Marked for extraction only and translated where used, so an unknown block reads "bloco 7"
// untranslated for scripts and in the chosen language for a person.
const char* const kUnknownBlock = QT_TRANSLATE_NOOP("CliOutput", "bloco %1");

}  // namespace

QString BlockTitle(std::uint8_t id, bool translated)
{
    if (const BlockEntry* entry = FindBlock(id)) {
        return translated ? QCoreApplication::translate("BlockTitles", entry->title) : QString::fromUtf8(entry->title);
    }
    return (translated ? QCoreApplication::translate("CliOutput", kUnknownBlock) : QString::fromUtf8(kUnknownBlock))
        .arg(id);
}

QString BlockName(std::uint8_t id, bool translated)
{
    const char* const name = QT_TRANSLATE_NOOP("CliOutput", "bloco %1 (%2)");
    return (translated ? QCoreApplication::translate("CliOutput", name) : QString::fromUtf8(name))
        .arg(QString::number(id), BlockTitle(id, translated));
}

QString BlockPlaceName(std::uint8_t id)
{
    // An empty place means the window shows no such block, so the numbered fallback is used
    // instead.
    const QString place = QString::fromStdString(BlockPlace(id));
    return place.isEmpty() ? QCoreApplication::translate("CliOutput", kUnknownBlock).arg(id)
                           : QCoreApplication::translate("CliOutput", "%1 (bloco %2)").arg(place, QString::number(id));
}

QString PanelText(const Identification& panel)
{
    return QCoreApplication::translate("CliOutput", "modelo %1 (%2), versão %3, serial %4")
        .arg(QString::number(panel.model), QString::fromStdString(SpokenModelName(panel.model)),
             QString::fromStdString(SpokenVersionText(panel.version)), QString::number(panel.serial));
}

QJsonObject PanelJson(const Identification& panel)
{
    return {{"model", panel.model},
            {"modelName", QString::fromStdString(ModelDisplayName(panel.model))},
            {"version", panel.version},
            {"versionText", QString::fromStdString(VersionText(panel.version))},
            {"serial", static_cast<qint64>(panel.serial)}};
}

// ---- Progress ------------------------------------------------------------------

Progress::Progress(CliEnvironment& env, bool enabled, QString what, int total)
    : env_(env), enabled_(enabled && env.terminal), what_(std::move(what)), total_(total)
{
}

void Progress::Step(int done)
{
    if (!enabled_ || total_ <= 0) return;
    // The clamp keeps the bar within its width while the printed count stays as given. For
    // example, done 7 of total 20 gives 7*30/20 = 10 '#' and 20 spaces; done 25 of 20 gives a full
    // bar. A zero or negative total returns above, so this never divides by zero.
    const int filled = std::clamp(done, 0, total_) * kProgressWidth / total_;
    // '\r' returns to the start of the line, so each Step overwrites the previous bar.
    env_.err << '\r' << what_ << " [" << QString(filled, QLatin1Char('#'))
             << QString(kProgressWidth - filled, QLatin1Char(' ')) << "] " << done << '/' << total_;
    env_.err.flush();
    drawn_ = true;
}

void Progress::Done()
{
    // Only a drawn bar gets its line ended. Resetting drawn_ lets the destructor's Done follow an
    // explicit one without writing a second blank line.
    if (drawn_) env_.err << '\n';
    env_.err.flush();
    drawn_ = false;
}

// ---- Output ----------------------------------------------------------------------

bool CliOutput::IsSet(const char* option) const { return parser_.isSet(QLatin1String(option)); }

QString CliOutput::Value(const char* option) const { return parser_.value(QLatin1String(option)); }

int CliOutput::Fail(ExitCode code, const QString& message)
{
    // Recurses once with PortError, so the port message wraps the panel's and the recursion ends
    // there.
    if (code == ExitCode::PanelFailed && !lostPort_.isEmpty()) {
        return Fail(ExitCode::PortError, tr("a conexão com a porta %1 caiu: %2").arg(lostPort_, message));
    }
    env_.err << "quorvel-cli: " << PrintableLines(message) << '\n';
    env_.err.flush();
    return Code(code);
}

void CliOutput::PrintJson(const QJsonObject& object)
{
    env_.out << PrintableJson(QJsonDocument(object).toJson(QJsonDocument::Indented));
    env_.out.flush();
}

std::unique_ptr<Progress> CliOutput::MakeProgress(const QString& what, int total)
{
    // The bar is asked for only when the output is not JSON; Progress also requires env.terminal.
    return std::make_unique<Progress>(env_, !Json(), what, total);
}
