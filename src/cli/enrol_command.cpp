// enrol: the enrolment window's process, headless. The same driver runs it,
// so the sequence and the texts are the window's; this file turns the
// options into the window's settings, prints each text the window's status
// shows, and turns the end of the process into an exit code and advice.

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>

#include "cli/cli_commands.h"
#include "cli/cli_context.h"
#include "cli/cli_job.h"
#include "cli/terminal_text.h"
#include "cli/interrupt_watch.h"
#include "core/config/field_ranges.h"
#include "core/config/integer_text.h"
#include "core/rf/rf_sensor_record.h"
#include "session/enrolment_driver.h"
#include "session/panel_session.h"

namespace {

// What to do after a process that ended, unenrolled, in this state. Told
// by the state, never by the window's text, which follows the language.
QString Advice(EnrolmentMachine::State ended)
{
    switch (ended) {
    case EnrolmentMachine::StartListening:
    case EnrolmentMachine::AwaitListening:
        return QCoreApplication::translate(
            "CliEnrol", "a central não começou a escutar; confira o cabo e a central, depois rode o enrol de novo");
    case EnrolmentMachine::AwaitFirst:
    case EnrolmentMachine::AwaitSecond:
        return QCoreApplication::translate(
            "CliEnrol",
            "nenhum sensor transmitiu em 60 segundos; rode o enrol de novo e acione o sensor duas vezes quando "
            "a central estiver escutando");
    case EnrolmentMachine::Compare:
        return QCoreApplication::translate(
            "CliEnrol",
            "dois sensores diferentes transmitiram; rode o enrol de novo e acione o mesmo sensor duas vezes");
    case EnrolmentMachine::WriteRecord:
    case EnrolmentMachine::AwaitWritten: break;
    }
    return QCoreApplication::translate(
        "CliEnrol",
        "a central não aceitou o registro do sensor; confira se a tabela dela tem uma posição livre e rode o "
        "enrol de novo");
}

// A key-fob button's function: its name in the window's list, in any case,
// or its place in that list from 1.
std::optional<int> ButtonItem(const QString& text)
{
    bool number = false;
    const int place = text.toInt(&number);
    if (number) return place >= 1 && place <= kButtonFunctionCount ? std::optional(place - 1) : std::nullopt;
    for (int item = 0; item < kButtonFunctionCount; ++item) {
        if (text.trimmed().compare(QString::fromUtf8(kButtonFunctionItems[item]), Qt::CaseInsensitive) == 0) return item;
    }
    return std::nullopt;
}

class Enrol {
public:
    explicit Enrol(CliContext& cli) : cli_(cli) {}
    int Run();

private:
    std::optional<int> ReadSettings();
    void Line(const EnrolmentStatus& status);

    CliContext& cli_;
    EnrolmentSettings settings_;
    QStringList texts_;
    std::optional<std::uint32_t> serial_;
};

std::optional<int> Enrol::ReadSettings()
{
    const QString kind = cli_.Value("kind");
    if (kind == QStringLiteral("pir")) {
        settings_.kind = SensorKind::Pir;
    } else if (kind == QStringLiteral("door")) {
        settings_.kind = SensorKind::Door;
    } else if (kind == QStringLiteral("fob")) {
        settings_.kind = SensorKind::KeyFob;
    } else {
        return cli_.Fail(ExitCode::Usage, QCoreApplication::translate(
                                              "CliEnrol", "informe o tipo do sensor com --kind pir, door ou fob"));
    }
    if (!cli_.IsSet("zone")) {
        return cli_.Fail(ExitCode::Usage,
                         QCoreApplication::translate("CliEnrol", "informe a zona do sensor com --zone (de 5 a 65535)"));
    }
    // The texts go to the machine as the window's fields would; the ranges
    // are the RF sensors tab's.
    settings_.zoneText = cli_.Value("zone").toStdString();
    settings_.userText = cli_.IsSet("user") ? cli_.Value("user").toStdString() : std::string("1");
    const std::optional<std::int32_t> zone = ParseInteger(settings_.zoneText);
    if (!zone || !InRange(NumericField::RfZone, *zone)) {
        return cli_.Fail(
            ExitCode::Usage,
            QCoreApplication::translate("CliEnrol", "a zona %1 não é um número de 5 a 65535")
                .arg(PrintableText(cli_.Value("zone"))));
    }
    const std::optional<std::int32_t> user = ParseInteger(settings_.userText);
    if (!user || *user < 1 || *user > 65535) {
        return cli_.Fail(ExitCode::Usage,
                         QCoreApplication::translate("CliEnrol", "o usuário %1 não é um número de 1 a 65535")
                             .arg(PrintableText(cli_.Value("user"))));
    }
    if (!cli_.IsSet("buttons")) return std::nullopt;
    if (settings_.kind != SensorKind::KeyFob) {
        return cli_.Fail(ExitCode::Usage,
                         QCoreApplication::translate("CliEnrol", "só um controle remoto (--kind fob) tem botões"));
    }
    const QStringList functions = cli_.Value("buttons").split(QLatin1Char(','));
    if (functions.size() > 3)
        return cli_.Fail(ExitCode::Usage,
                         QCoreApplication::translate("CliEnrol", "um controle remoto tem três botões"));
    for (qsizetype i = 0; i < functions.size(); ++i) {
        const std::optional<int> item = ButtonItem(functions[i]);
        if (!item) {
            QStringList names;
            for (const char* name : kButtonFunctionItems) names << QString::fromUtf8(name);
            return cli_.Fail(ExitCode::Usage, QCoreApplication::translate("CliEnrol", "botão %1: \"%2\" não é um de %3")
                                                  .arg(QString::number(i + 1), PrintableText(functions[i]),
                                                       names.join(QStringLiteral(", "))));
        }
        settings_.buttonItems[static_cast<std::size_t>(i)] = *item;
    }
    return std::nullopt;
}

void Enrol::Line(const EnrolmentStatus& status)
{
    // Scripts read the tool's own words, the same in every language.
    texts_ << QString::fromStdString(status.code);
    if (cli_.Json()) return;
    cli_.Env().out << PrintableText(QString::fromStdString(status.text)) << '\n';
    cli_.Env().out.flush();
}

int Enrol::Run()
{
    if (const auto failed = ReadSettings()) return *failed;
    if (const auto failed = cli_.CheckConnectionOptions()) return *failed;
    if (const auto failed = cli_.Connect()) return *failed;

    PanelSession& session = cli_.Session();
    EnrolmentDriver driver(session, [this] { return settings_; }, {.tickMs = cli_.Env().enrolTickMs});
    QEventLoop loop;
    bool started = false;
    // The state a tick acts on is the one the previous effects left; the
    // machine is back at its first once a process ends.
    EnrolmentMachine::State acting = driver.Machine().CurrentState();
    std::optional<EnrolmentMachine::State> endedIn;
    bool succeeded = false;
    QObject::connect(&driver, &EnrolmentDriver::Effects, &loop, [&](const EnrolmentEffects& effects) {
        if (effects.status) Line(*effects.status);
        if (effects.started) started = true;
        if (effects.ended) {
            endedIn = acting;
            // Only the enrolment's success is told in green.
            succeeded = effects.status && effects.status->colour == TextColour::Green;
            loop.quit();
        }
        acting = driver.Machine().CurrentState();
        if (driver.Machine().CurrentState() >= EnrolmentMachine::Compare) serial_ = driver.Machine().FirstSerial();
    });
    bool portLost = false;
    cli_.EndOnPortLoss(loop, portLost);
    if (driver.Start() == PanelStart::Busy) return PanelBusy(cli_);
    // Refused before anything was sent: the window's red text says why.
    if (!started) return cli_.Fail(ExitCode::Usage, texts_.value(0));
    // The first Ctrl-C stops as "Parar" does, telling the panel; a second
    // one quits at once.
    bool interrupted = false;
    const InterruptWatch interrupt([&] {
        if (interrupted || !driver.Machine().Busy()) return;
        interrupted = true;
        driver.Stop();
    });
    if (driver.Machine().Busy()) loop.exec();
    // The panel is told to stop listening as the process ends: let that go.
    session.FlushWrites();

    const bool enrolled = !portLost && !interrupted && succeeded;
    if (cli_.Json()) {
        QJsonObject result{{"port", cli_.PortName()}, {"panel", PanelJson(cli_.Panel())}, {"enrolled", enrolled},
                           {"messages", QJsonArray::fromStringList(texts_)}};
        if (serial_) result.insert("serial", static_cast<qint64>(*serial_));
        cli_.PrintJson(result);
    }
    if (portLost) {
        return cli_.Fail(
            ExitCode::PortError,
            QCoreApplication::translate("CliEnrol",
                                        "a porta %1 falhou durante o cadastro; reconecte o cabo e rode o enrol "
                                        "de novo")
                .arg(cli_.PortName()));
    }
    if (interrupted) {
        return cli_.Fail(
            ExitCode::PanelFailed,
            QCoreApplication::translate("CliEnrol",
                                        "cancelado (Ctrl-C); a central parou de escutar e nenhum sensor foi "
                                        "cadastrado"));
    }
    if (!enrolled) return cli_.Fail(ExitCode::PanelFailed, Advice(endedIn.value_or(EnrolmentMachine::WriteRecord)));
    return Code(ExitCode::Done);
}

}  // namespace

int RunEnrol(CliContext& cli)
{
    Enrol enrol(cli);
    return enrol.Run();
}
