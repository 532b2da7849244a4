// status: the diagnostic window's pages, field by field under the window's
// captions. Once, every page of the chosen tabs is asked for and awaited;
// with --watch, the polling driver asks for the chosen tab's pages at the
// window's pace and every change is printed as it comes, until Ctrl-C.

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTranslator>
#include <algorithm>
#include <map>
#include <memory>

#include "cli/cli_commands.h"
#include "cli/cli_context.h"
#include "cli/terminal_text.h"
#include "cli/interrupt_watch.h"
#include "core/diagnostics/status_pages.h"
#include "core/diagnostics/status_polling.h"
#include "core/diagnostics/status_tabs.h"
#include "session/panel_exchange.h"
#include "session/panel_session.h"
#include "session/status_polling_driver.h"

namespace {

// The signal bars' row has no label; it is kept under this name.
const std::string kSignalBars = "signalBars";

// "Partições teclado", "particoes-teclado" and "PARTIÇÕES TECLADO" are one tab.
QString TabKey(const QString& text)
{
    QString key;
    for (const QChar c : text.normalized(QString::NormalizationForm_D).toLower()) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        key += c.isSpace() || c == QLatin1Char('_') ? QLatin1Char('-') : c;
    }
    return key;
}

// The tool's catalogues of every language, whichever it speaks: a tab may be
// named in any of them. One missing (a build without them) leaves its names out.
const std::vector<std::unique_ptr<QTranslator>>& EveryCatalogue()
{
    static const std::vector<std::unique_ptr<QTranslator>> catalogues = [] {
        std::vector<std::unique_ptr<QTranslator>> loaded;
        for (const char* code : {"es", "en"}) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(QStringLiteral(":/i18n/quorvel_%1.qm").arg(QLatin1String(code)))) {
                loaded.push_back(std::move(translator));
            }
        }
        return loaded;
    }();
    return catalogues;
}

// The tab's name as --page takes it in the language spoken: "central-alarme",
// "alarm-panel", "central-de-alarma".
QString ShownTabKey(const StatusTab& tab) { return TabKey(QString::fromStdString(ShownCaption(tab))); }

// Whether wanted (a TabKey) names the tab in Portuguese, the language spoken
// or another the tool speaks.
bool NamesTab(const QString& wanted, const StatusTab& tab)
{
    if (wanted == TabKey(QString::fromStdString(tab.caption)) || wanted == ShownTabKey(tab)) return true;
    for (const auto& catalogue : EveryCatalogue()) {
        const QString name = catalogue->translate(kStatusTabsContext, tab.source);
        if (!name.isEmpty() && wanted == TabKey(name)) return true;
    }
    return false;
}

std::vector<int> TabsWithValues()
{
    std::vector<int> tabs;
    for (int tab = 0; tab < kDebugTabCount; ++tab) {
        if (!StatusTabs()[static_cast<std::size_t>(tab)].fields.empty()) tabs.push_back(tab);
    }
    return tabs;
}

// What the window's labels show: every label's text as the pages set it.
class StatusValues {
public:
    void Apply(const LabelUpdates& updates)
    {
        for (const LabelUpdate& update : updates) {
            if (update.text) texts_[update.name] = {*update.text, ShownLabelText(update)};
            if (const int bars = ShownSignalBars(update); bars >= 0) {
                const std::string text = std::to_string(bars);
                texts_[kSignalBars] = {text, text};
            }
        }
    }
    // The tool's own words (for scripts), or (shown) in the language spoken.
    QString Value(const StatusField& field, bool shown = false) const
    {
        const auto found = texts_.find(field.name.empty() ? kSignalBars : field.name);
        if (found == texts_.end()) {
            return shown ? QCoreApplication::translate(kStatusValuesContext, kNoInformation)
                         : QString::fromUtf8(kNoInformation);
        }
        // The date ends its line itself.
        return QString::fromStdString(shown ? found->second.shown : found->second.text).trimmed();
    }

private:
    struct Text {
        std::string text;
        std::string shown;
    };
    std::map<std::string, Text> texts_;
};

QJsonObject FieldJson(const StatusField& field, const QString& value)
{
    QJsonObject object{{"caption", QString::fromStdString(field.caption)}, {"value", value}};
    object.insert("name", QString::fromStdString(field.name.empty() ? kSignalBars : field.name));
    return object;
}

// A field as a person reads it, its value (StatusValues::Value, shown) in
// the language spoken; the JSON keeps the tool's own words, which scripts read.
QString FieldLine(const StatusField& field, const QString& value)
{
    // The value may hold a panel's own text (a keypad's message, a name).
    const QString shown = PrintableText(value);
    return field.caption.empty() ? shown : QString::fromStdString(ShownCaption(field)) + QLatin1Char(' ') + shown;
}

class Status {
public:
    explicit Status(CliContext& cli) : cli_(cli) {}
    int Run();

private:
    std::optional<int> ChooseTabs();
    int Once();
    int Watch();

    CliContext& cli_;
    std::vector<int> tabs_;
    StatusValues values_;
};

std::optional<int> Status::ChooseTabs()
{
    if (!cli_.IsSet("page")) {
        // Once: every tab with live values; watched: the window's first tab.
        tabs_ = TabsWithValues();
        if (cli_.IsSet("watch")) tabs_.resize(1);
        return std::nullopt;
    }
    const QString wanted = TabKey(cli_.Value("page"));
    QStringList names;
    for (int tab : TabsWithValues()) {
        const StatusTab& named = StatusTabs()[static_cast<std::size_t>(tab)];
        if (NamesTab(wanted, named)) {
            tabs_ = {tab};
            return std::nullopt;
        }
        names << ShownTabKey(named);
    }
    return cli_.Fail(
        ExitCode::Usage,
        QCoreApplication::translate("CliStatus", "nenhuma aba de status \"%1\" com valores ao vivo; escolha uma de %2")
            .arg(PrintableText(cli_.Value("page")), names.join(QStringLiteral(", "))));
}

int Status::Run()
{
    if (const auto failed = ChooseTabs()) return *failed;
    if (const auto failed = cli_.CheckConnectionOptions()) return *failed;
    if (const auto failed = cli_.Connect()) return *failed;
    return cli_.IsSet("watch") ? Watch() : Once();
}

int Status::Once()
{
    QJsonArray tabsJson;
    QTextStream& out = cli_.Env().out;
    for (int tab : tabs_) {
        const StatusTab& contents = StatusTabs()[static_cast<std::size_t>(tab)];
        for (std::uint8_t page : TabPages(tab)) {
            const PanelExchange::Read read = cli_.Exchange().ReadStatusPage(page);
            if (read.outcome != PanelExchange::Outcome::Done) {
                return cli_.Fail(ExitCode::PanelFailed,
                                 QCoreApplication::translate(
                                     "CliStatus",
                                     "a central não respondeu à página de status %1 (%2); confira o cabo e rode o "
                                     "comando de novo")
                                     .arg(QString::number(page), QString::fromStdString(ShownCaption(contents))));
            }
            values_.Apply(DecodeStatusFrame(read.block.data(), read.block.size()).updates);
        }
        QJsonArray fields;
        if (!cli_.Json()) out << QString::fromStdString(ShownCaption(contents)) << '\n';
        for (const StatusField& field : contents.fields) {
            fields.append(FieldJson(field, values_.Value(field)));
            if (!cli_.Json()) out << "  " << FieldLine(field, values_.Value(field, /*shown=*/true)) << '\n';
        }
        tabsJson.append(QJsonObject{{"tab", QString::fromStdString(contents.caption)}, {"fields", fields}});
    }
    if (cli_.Json()) {
        cli_.PrintJson({{"port", cli_.PortName()}, {"panel", PanelJson(cli_.Panel())}, {"tabs", tabsJson}});
    }
    out.flush();
    return Code(ExitCode::Done);
}

int Status::Watch()
{
    const int tab = tabs_.front();
    const StatusTab& contents = StatusTabs()[static_cast<std::size_t>(tab)];
    CliEnvironment& env = cli_.Env();
    env.err << QCoreApplication::translate("CliStatus", "Acompanhando \"%1\" da central %2 em %3; Ctrl-C para")
                   .arg(QString::fromStdString(ShownCaption(contents)), PanelText(cli_.Panel()), cli_.PortName())
            << '\n';
    env.err.flush();

    PanelSession& session = cli_.Session();
    StatusPollingDriver driver(session, env.clock, {.tickMs = env.statusPollMs});
    driver.SelectTab(tab);
    std::map<std::string, QString> shown;
    QEventLoop loop;
    QObject::connect(&driver, &StatusPollingDriver::PageDecoded, &loop, [&](const LabelUpdates& updates) {
        values_.Apply(updates);
        for (const StatusField& field : contents.fields) {
            const QString value = values_.Value(field);
            const std::string key = field.name.empty() ? kSignalBars : field.name;
            const auto before = shown.find(key);
            // The first page of a field shows it, as the window's label shows
            // its first value; after that only a change does.
            if (before != shown.end() ? before->second == value : value == QString::fromUtf8(kNoInformation)) continue;
            shown[key] = value;
            if (cli_.Json()) {
                QJsonObject change = FieldJson(field, value);
                change.insert("tab", QString::fromStdString(contents.caption));
                env.out << PrintableJson(QJsonDocument(change).toJson(QJsonDocument::Compact)) << '\n';
            } else {
                env.out << FieldLine(field, values_.Value(field, /*shown=*/true)) << '\n';
            }
        }
        env.out.flush();
    });
    bool portLost = false;
    cli_.EndOnPortLoss(loop, portLost);
    // The first Ctrl-C ends the watch; a second one quits at once.
    const InterruptWatch interrupt([&loop] { loop.quit(); });
    loop.exec();
    if (portLost) {
        return cli_.Fail(
            ExitCode::PortError,
            QCoreApplication::translate("CliStatus",
                                        "a porta %1 falhou durante o acompanhamento; reconecte o cabo e rode o "
                                        "comando de novo")
                .arg(cli_.PortName()));
    }
    return Code(ExitCode::Done);
}

}  // namespace

QString StatusPageExamples()
{
    const std::vector<int> tabs = TabsWithValues();
    QStringList names;
    for (std::size_t i = 0; i < std::min<std::size_t>(tabs.size(), 2); ++i) {
        names << ShownTabKey(StatusTabs()[static_cast<std::size_t>(tabs[i])]);
    }
    return names.join(QStringLiteral(", "));
}

int RunStatus(CliContext& cli)
{
    Status status(cli);
    return status.Run();
}
