/*
 * Drives the enrolment of one RF sensor. Start checks the window's settings and arms the machine.
 * Tick advances it one state per call. OnRfCodeReport, OnAck and OnNack only record what arrived,
 * for the next Tick to act on. Each call returns an EnrolmentEffects holding the frames to send,
 * in order, and a status built by Said in two forms. Every ending goes through StopEnrolment,
 * which clears busy_ and queues the stop-listening command.
 */
#include "core/rf/enrolment_machine.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/config/integer_text.h"
#include "core/link/commands.h"
#include "text/core_text.h"

namespace {

// A status in the language spoken, and as the tool itself says it, which
// scripts read the same in every language.
EnrolmentStatus Said(TextColour colour, const char* context, const char* source,
                     std::initializer_list<std::string_view> arguments = {})
{
    // Both texts get the same arguments. Only the first comes from the catalogue under context.
    // The code keeps the untranslated source, so scripts see the same words in every language.
    return {TextArgs(CoreText(context, source), arguments), colour, TextArgs(source, arguments)};
}
EnrolmentStatus Blue(const char* source, std::initializer_list<std::string_view> arguments = {})
{
    // Blue marks progress. Red marks an ending or a refusal, and carries no arguments.
    return Said(TextColour::Blue, "Enrolment", source, arguments);
}
EnrolmentStatus Red(const char* source)
{
    return Said(TextColour::Red, "Enrolment", source);
}

EnrolmentStatus ConversionMessage(const std::string& text)
{
    // Uses the "Messages" context rather than "Enrolment". Example: a zone of "12a" gives the red
    // text "'12a' is not a valid integer value".
    return Said(TextColour::Red, "Messages", CORE_TEXT_NOOP("Messages", "'%1' is not a valid integer value"), {text});
}

Outgoing Learn(std::uint8_t mode)
{
    // A one-byte payload holding the mode: kStartListening or kStopListening.
    return MakeOutgoing(CommandCode::RfLearnCommand, {mode});
}

// The first field whose text is not an integer (an empty user means 1).
std::optional<std::string> UnconvertibleField(const EnrolmentSettings& settings)
{
    if (!ParseInteger(settings.zoneText)) return settings.zoneText;
    // An empty user is skipped here, because NumberOrOne turns it into 1.
    if (!settings.userText.empty() && !ParseInteger(settings.userText)) return settings.userText;
    return std::nullopt;
}

std::uint16_t NumberOrOne(const std::string& text)
{
    // An empty text, or one ParseInteger rejects, becomes 1. Start has already refused unparsable
    // text, so the fallback matters only when the settings change mid-process.
    if (text.empty()) return 1;
    return static_cast<std::uint16_t>(ParseInteger(text).value_or(1));
}

}  // namespace

// Clears only busy_ and state_. Retries, serials and flags keep their values until Start or Enter
// sets them again.
void EnrolmentMachine::Reset()
{
    busy_ = false;
    state_ = StartListening;
}

EnrolmentEffects EnrolmentMachine::Start(const EnrolmentSettings& settings)
{
    EnrolmentEffects effects;
    // A second "Iniciar" while running returns no status and no frames.
    if (busy_) return effects;
    // The checks run in order (kind, empty zone, then convertibility), and only the first failure
    // is reported.
    if (!settings.kind) {
        effects.status = Red(CORE_TEXT_NOOP("Enrolment", "Nenhum tipo de sensor selecionado"));
        return effects;
    }
    if (settings.zoneText.empty()) {
        effects.status = Red(CORE_TEXT_NOOP("Enrolment", "Nenhuma zona configurada"));
        return effects;
    }
    // Checked here rather than when the record is built, so a typing slip
    // never leaves a process running that cannot write its record.
    if (const auto bad = UnconvertibleField(settings)) {
        effects.status = ConversionMessage(*bad);
        return effects;
    }
    busy_ = true;
    // The next Tick sends the start-listening command. The retries are reset, so the start command
    // gets a full budget.
    state_ = StartListening;
    retries_ = kRetries;
    effects.started = true;
    effects.status = Blue(CORE_TEXT_NOOP("Enrolment", "Iniciando o processo de cadastro"));
    return effects;
}

EnrolmentEffects EnrolmentMachine::Stop()
{
    EnrolmentEffects effects;
    // When nothing is running, no stop command goes out.
    if (busy_) StopEnrolment(effects);
    return effects;
}

void EnrolmentMachine::StopEnrolment(EnrolmentEffects& effects)
{
    busy_ = false;
    state_ = StartListening;
    effects.ended = true;
    // Appended after anything already queued in this call, so a retry or record frame precedes it.
    effects.send.push_back(Learn(kStopListening));
}

// Clearing ack_ and nack_ means an answer meant for the previous state is never taken as an answer
// for the new one.
void EnrolmentMachine::Enter(State state, std::uint8_t countdown)
{
    state_ = state;
    ack_ = false;
    nack_ = false;
    countdown_ = countdown;
}

void EnrolmentMachine::OnRfCodeReport(const std::uint8_t* payload, std::size_t length)
{
    const std::optional<std::uint32_t> serial = RfReportSerial(payload, length);
    // A payload that is not exactly three bytes is dropped silently.
    if (!serial) return;
    // Reports outside the two waiting states are ignored. A later report in the same state
    // overwrites the earlier serial.
    if (state_ == AwaitFirst) {
        ack_ = true;
        firstSerial_ = *serial;
    } else if (state_ == AwaitSecond) {
        ack_ = true;
        secondSerial_ = *serial;
    }
}

void EnrolmentMachine::OnAck()
{
    // An answer that arrives after the process ended is ignored, so it cannot leak into the next
    // Start.
    if (busy_) ack_ = true;
}

void EnrolmentMachine::OnNack()
{
    if (busy_) nack_ = true;
}

EnrolmentEffects EnrolmentMachine::Tick(const EnrolmentSettings& settings)
{
    EnrolmentEffects effects;
    // The timer runs only during a process; a stray tick does nothing.
    if (!busy_) return effects;
    // Decremented before the switch, and it stops at 0. A state entered with 10 reaches 0 on its
    // tenth tick.
    if (countdown_ != 0) --countdown_;

    switch (state_) {
    case StartListening:
        effects.send.push_back(Learn(kStartListening));
        Enter(AwaitListening, kAckTicks);
        break;
    case AwaitListening:
        // If ack and nack arrive on the same tick, Enter clears nack_ and restarts the countdown,
        // so the test below fails and the ack wins.
        if (ack_) {
            Enter(AwaitFirst, kReportTicks);
            effects.status = Blue(CORE_TEXT_NOOP("Enrolment", "Acione o sensor que deseja cadastrar"));
        }
        if (nack_ || countdown_ == 0) {
            // Decreased before the test: three sends of [7] at most.
            if (retries_ != 0) --retries_;
            if (retries_ == 0) {
                effects.status = Red(CORE_TEXT_NOOP("Enrolment", "Sem resposta do rastreador"));
                StopEnrolment(effects);
            } else {
                // Set directly, without Enter. The next tick's StartListening resends the command,
                // and its Enter clears the flags.
                state_ = StartListening;
            }
        }
        break;
    case AwaitFirst:
    case AwaitSecond: {
        const bool first = state_ == AwaitFirst;
        if (ack_) {
            // Enter restarts the countdown at 120, so the timeout test below cannot end the
            // process on the tick a report arrives.
            Enter(first ? AwaitSecond : Compare, kReportTicks);
            if (first)
                effects.status =
                    Blue(CORE_TEXT_NOOP("Enrolment", "Sensor lido, acione novamente o mesmo sensor que deseja cadastrar"));
        }
        // A nack does not end these states; only the 60-second timeout does.
        if (countdown_ == 0) {
            effects.status = Red(CORE_TEXT_NOOP("Enrolment", "Não leu nenhum sensor RF"));
            StopEnrolment(effects);
        }
        break;
    }
    case Compare:
        if (firstSerial_ == secondSerial_) {
            state_ = WriteRecord;
            // The write gets its own budget of retries, independent of how many start commands
            // were sent.
            retries_ = kRetries;
            effects.status = Blue(CORE_TEXT_NOOP("Enrolment", "Serial lido: %1"), {std::to_string(firstSerial_)});
        } else {
            effects.status = Red(CORE_TEXT_NOOP("Enrolment", "Erro no numero serial lido"));
            StopEnrolment(effects);
        }
        break;
    case WriteRecord: {
        // The settings checked here are those passed to this tick. The user may have changed them
        // since Start.
        if (!settings.kind) {
            // The kind buttons stay live during a process; with none checked
            // there is no record to write.
            effects.status = Red(CORE_TEXT_NOOP("Enrolment", "Nenhum tipo de sensor selecionado"));
            StopEnrolment(effects);
            break;
        }
        if (const auto bad = UnconvertibleField(settings)) {
            effects.status = ConversionMessage(*bad);
            StopEnrolment(effects);
            break;
        }
        RfSensorRecord record;
        record.serial = firstSerial_;
        // Each combo item goes through EncodeButtonFunction, so "no selection" (-1) becomes the
        // disabled byte.
        record.kind = static_cast<std::uint8_t>(*settings.kind);
        for (std::size_t i = 0; i < record.buttons.size(); ++i) {
            record.buttons[i] = EncodeButtonFunction(settings.buttonItems[i]);
        }
        record.zone = NumberOrOne(settings.zoneText);
        record.user = NumberOrOne(settings.userText);
        const RfSensorPayload payload = RfWritePayload(record);
        effects.send.push_back(MakeOutgoing(CommandCode::RfSensorCommand, {payload.begin(), payload.end()}));
        Enter(AwaitWritten, kAckTicks);
        break;
    }
    case AwaitWritten:
        // Success is checked before the timeout, so an ack on the last tick still counts.
        if (ack_) {
            effects.status =
                Said(TextColour::Green, "Enrolment", CORE_TEXT_NOOP("Enrolment", "Cadastro efetuado com sucesso"));
            StopEnrolment(effects);
            break;
        }
        if (countdown_ == 0 || nack_) {
            // Tested before it is decreased: four sends of the record at most.
            if (retries_ == 0) {
                effects.status = Red(CORE_TEXT_NOOP("Enrolment", "Erro ao cadastrar o sensor"));
                StopEnrolment(effects);
            } else {
                --retries_;
                // Set without Enter. The next tick rebuilds the record from the settings current
                // at that tick, then re-enters AwaitWritten with a fresh countdown.
                state_ = WriteRecord;
            }
        }
        break;
    }
    return effects;
}
