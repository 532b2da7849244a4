/*
 * Runs the tool's side of a firmware update as a state machine over the loaded FirmwareImage.
 * OnStartCancelClick starts or cancels a run. Tick advances the current state on the 50 ms timer.
 * TimeoutTick counts down responseCountdown_ once a second, and the On...() frame handlers set
 * flags or the state that the next Tick acts on. A run goes StartBootloader, RequestIdentity,
 * StartUpdate, SendingPackets, then whatever result code the device reports; any state can be left
 * for Cancelling by a second click. Each call fills an UpdateEffects with the frame to send and
 * what the window shows.
 */
#include "core/firmware/update_machine.h"

#include <algorithm>

#include "core/bytes/big_endian.h"
#include "core/firmware/image_file.h"
#include "core/link/commands.h"
#include "text/core_text.h"

namespace {

// Listed in UpdateState order, so a state's numeric value indexes its text; the texts are only
// marked here and are translated where they are shown.
constexpr std::array<const char*, 13> kStateTexts{
    CORE_TEXT_NOOP("UpdateMachine", "Inicializando bootloader"),
    CORE_TEXT_NOOP("UpdateMachine", "Solicitando informação do equipamento"),
    CORE_TEXT_NOOP("UpdateMachine", "Iniciando processo de atualização"),
    CORE_TEXT_NOOP("UpdateMachine", "Em processo de atualização"),
    CORE_TEXT_NOOP("UpdateMachine", "Término do envio dos pacotes"),
    CORE_TEXT_NOOP("UpdateMachine", "Erro gravação pacote recebido"),
    CORE_TEXT_NOOP("UpdateMachine", "Erro gravação versão antiga"),
    CORE_TEXT_NOOP("UpdateMachine", "Erro gravação versão nova (CRC)"),
    CORE_TEXT_NOOP("UpdateMachine", "Versão nova OK"),
    CORE_TEXT_NOOP("UpdateMachine", "Erro restaure da versão anterior"),
    CORE_TEXT_NOOP("UpdateMachine", "Erro de timeout serial"),
    CORE_TEXT_NOOP("UpdateMachine", "Cancelando atualização"),
    CORE_TEXT_NOOP("UpdateMachine", "Erro na assinatura do firmware novo"),
};

// Request payload: firmware ID, then the packet number high byte first.
constexpr std::uint8_t kPacketRequestLength = 3;
// Answer payload: firmware ID, number (2), tag (4), data length, data.
constexpr std::size_t kPacketAnswerHeader = 8;

// The payload comes back zero-filled at the requested length; callers overwrite the bytes they
// need.
Outgoing MakeCommand(CommandCode code, std::size_t payloadLength = 0)
{
    return MakeOutgoing(code, std::vector<std::uint8_t>(payloadLength));
}

// Unlike the other machine texts, this one is translated at once with CoreText, with both numbers
// in decimal.
std::string PacketText(std::uint32_t number, std::uint16_t count)
{
    return TextArgs(CoreText("UpdateMachine", "Pacote %1 de %2"), {std::to_string(number), std::to_string(count)});
}

// The state a result code moves the machine to; empty for a code with no meaning.
std::optional<UpdateState> StateForResult(std::uint8_t code)
{
    // Codes 1 to 8 are the device's result codes; 0 and anything above 8 give nullopt, and the
    // caller then leaves the state unchanged.
    switch (code) {
    case 1: return UpdateState::PacketsDone;
    case 2: return UpdateState::PacketWriteError;
    case 3: return UpdateState::OldVersionError;
    case 4: return UpdateState::NewVersionCrcError;
    case 5: return UpdateState::NewVersionOk;
    case 6: return UpdateState::RestoreError;
    case 7: return UpdateState::SerialTimeout;
    case 8: return UpdateState::SignatureError;
    default: return std::nullopt;
    }
}

}  // namespace

// Bounds-checked, so any byte is accepted: for example, 13 gives the empty string.
const char* UpdateStateText(std::uint8_t state)
{
    return state < kStateTexts.size() ? kStateTexts[state] : "";
}

// Compares only the header's model code with the panel's model byte; the firmware ID and version
// play no part here.
bool ImageFitsPanel(const FirmwareImage& image, std::uint8_t panelModel)
{
    return image.Header().modelCode == panelModel;
}

UpdateEffects UpdateMachine::OnStartCancelClick(bool portOpen)
{
    UpdateEffects fx;
    if (running_) {
        // A second click while cancelling changes nothing.
        if (state_ != UpdateState::Cancelling) {
            state_ = UpdateState::Cancelling;
            sendRetries_ = kCancelRetries;
            // A zero countdown makes the very next Tick send the first cancel command without
            // waiting.
            responseCountdown_ = 0;
        }
        return fx;
    }
    // The port is checked before the image, so with both wrong only the closed-port box is shown.
    if (!portOpen) {
        fx.message = UpdateEffects::Message{false, CORE_TEXT_NOOP("UpdateMachine", "Porta serial não está aberta.")};
        return fx;
    }
    if (!image_.ImageValid()) {
        fx.message = UpdateEffects::Message{
            false, CORE_TEXT_NOOP("UpdateMachine", "Arquivo de atualização não é valido, tente abrir novamente.")};
        return fx;
    }
    // The gauge runs from 0 to packetCount, and the label starts at "Pacote 1 de N" before any
    // packet has been requested.
    const std::uint16_t count = image_.Header().packetCount;
    fx.started = true;
    fx.status = UpdateEffects::Status{"", TextColour::Blue};
    fx.rejection = "";
    fx.packetText = PacketText(1, count);
    fx.gaugeValue = 0;
    fx.gaugeMaximum = count;
    currentPacket_ = 0;
    shownPacket_ = 0;
    state_ = UpdateState::StartBootloader;
    sendRetries_ = kIdentifyRetries;
    // The first bootloader command goes out only once TimeoutTick has brought this to zero, so the
    // device gets up to a second before it is addressed.
    responseCountdown_ = kBootloaderWait;
    // Negative acknowledgements stay silent until the start phase turns this on.
    nackShown_ = false;
    running_ = true;
    // Cleared so that an identification left from a previous run cannot pass the RequestIdentity
    // check.
    identReceived_ = false;
    return fx;
}

void UpdateMachine::TimeoutTick()
{
    // Stops at zero instead of wrapping the unsigned byte, so an expired wait stays expired.
    if (responseCountdown_ > 0) --responseCountdown_;
}

UpdateEffects UpdateMachine::Tick()
{
    UpdateEffects fx;
    switch (state_) {
    case UpdateState::StartBootloader:
        if (responseCountdown_ > 0) break;
        ShowState(fx);
        // RequestIdentity first waits out kIdentifyWait before sending any identify command; an
        // identification arriving within that wait is taken as the answer.
        fx.send = MakeCommand(CommandCode::BootloaderCommand);
        responseCountdown_ = kIdentifyWait;
        state_ = UpdateState::RequestIdentity;
        ackReceived_ = false;
        break;
    case UpdateState::RequestIdentity:
        ShowState(fx);
        if (responseCountdown_ > 0) {
            if (!identReceived_) break;
            // A wrong model ends the run at once with kModelMismatchText, before any start command
            // is sent.
            if (!ImageFitsPanel(image_, deviceModel_)) {
                EndWithError(fx, kModelMismatchText);
                break;
            }
            state_ = UpdateState::StartUpdate;
            sendRetries_ = kStartRetries;
            // A countdown of 1 holds back the first start command until the next one-second tick
            // brings it to zero.
            responseCountdown_ = 1;
            nackShown_ = true;
            ackReceived_ = false;
        } else if (sendRetries_ > 0) {
            --sendRetries_;
            fx.send = MakeCommand(CommandCode::IdentifyCommand);
            responseCountdown_ = kIdentifyWait;
            identReceived_ = false;
        } else {
            EndWithError(fx, CORE_TEXT_NOOP("UpdateMachine", "Erro ao enviar o comando de identificação."));
        }
        break;
    case UpdateState::StartUpdate:
        ShowState(fx);
        if (responseCountdown_ > 0) {
            if (ackReceived_) {
                state_ = UpdateState::SendingPackets;
                sendRetries_ = kStartRetries;
                // From here the device drives the run: each packet request gets its answer from
                // OnPacketRequest, and the result code arrives through OnUpdateResult.
                responseCountdown_ = 0;
            }
        } else if (sendRetries_ > 0) {
            --sendRetries_;
            const ImageHeader& header = image_.Header();
            // Five payload bytes: firmware ID, then packetCount and imageWord, each high byte
            // first; for example, 300 packets go as 0x01 0x2C.
            Outgoing start = MakeCommand(CommandCode::StartUpdateCommand, 5);
            start.payload[0] = header.firmwareId;
            PutBigEndian16(&start.payload[1], header.packetCount);
            PutBigEndian16(&start.payload[3], header.imageWord);
            fx.send = std::move(start);
            responseCountdown_ = kStartWait;
            ackReceived_ = false;
        } else {
            EndWithError(fx, CORE_TEXT_NOOP("UpdateMachine", "Erro ao enviar o comando de iniciar atualização."));
        }
        break;
    case UpdateState::SendingPackets:
        // No time-out here: the device drives the transfer.
        ShowState(fx);
        // The gauge is updated only when the requested number changed, at most once per 50 ms
        // tick, however fast the requests come.
        if (currentPacket_ != shownPacket_) {
            shownPacket_ = currentPacket_;
            fx.gaugeValue = static_cast<int>(shownPacket_);
            fx.packetText = PacketText(shownPacket_, image_.Header().packetCount);
        }
        break;
    // The run is not stopped here; CanClose is already true, and a later result code moves the
    // state on.
    case UpdateState::PacketsDone:
        ShowState(fx);
        break;
    case UpdateState::PacketWriteError:
    case UpdateState::OldVersionError:
    case UpdateState::NewVersionCrcError:
    case UpdateState::RestoreError:
    case UpdateState::SerialTimeout:
    // All six error results end the same way: the run stops, and the state's text is shown both as
    // a red status and, with a full stop, in an "Erro" box.
    case UpdateState::SignatureError: {
        const std::string text = UpdateStateText(State());
        StopUpdate(fx);
        fx.status = UpdateEffects::Status{text, TextColour::Red};
        fx.message = UpdateEffects::Message{false, text + "."};
        break;
    }
    case UpdateState::NewVersionOk: {
        const std::string text = UpdateStateText(State());
        StopUpdate(fx);
        // The device took every packet: the gauge says so, even where the
        // last requests came faster than a tick could show them.
        const std::uint16_t count = image_.Header().packetCount;
        shownPacket_ = count;
        fx.gaugeValue = static_cast<int>(count);
        fx.packetText = PacketText(count, count);
        fx.status = UpdateEffects::Status{text, TextColour::Green};
        fx.message = UpdateEffects::Message{true, text + "."};
        fx.ended = UpdateEffects::End::Succeeded;
        break;
    }
    case UpdateState::Cancelling:
        ShowState(fx);
        // While the wait lasts, an acknowledgement ends the run as cancelled; without one, the
        // loop keeps waiting.
        if (responseCountdown_ > 0) {
            if (!cancelAckReceived_) break;
            StopUpdate(fx);
            fx.status =
                UpdateEffects::Status{CORE_TEXT_NOOP("UpdateMachine", "Atualização cancelada"), TextColour::Blue};
            fx.gaugeValue = 0;
            fx.packetText = "";
            fx.message = UpdateEffects::Message{false, CORE_TEXT_NOOP("UpdateMachine", "Atualização cancelada.")};
            fx.ended = UpdateEffects::End::Cancelled;
        } else if (sendRetries_ > 0) {
            --sendRetries_;
            fx.send = MakeCommand(CommandCode::BootloaderCommand);
            responseCountdown_ = kCancelWait;
            cancelAckReceived_ = false;
        } else {
            EndWithError(fx, CORE_TEXT_NOOP("UpdateMachine", "Erro sem resposta do equipamento."));
        }
        break;
    default:
        // An unexpected state value falls back to the first state instead of being left as it is.
        state_ = UpdateState::StartBootloader;
        break;
    }
    return fx;
}

// Both flags are set whatever the state; StartUpdate reads only ackReceived_ and Cancelling reads
// only cancelAckReceived_.
UpdateEffects UpdateMachine::OnAck()
{
    UpdateEffects fx;
    fx.status =
        UpdateEffects::Status{CORE_TEXT_NOOP("UpdateMachine", "Mensagem de ack do equipamento"), TextColour::Green};
    ackReceived_ = true;
    cancelAckReceived_ = true;
    return fx;
}

UpdateEffects UpdateMachine::OnNack()
{
    UpdateEffects fx;
    // Before the start phase, a nack returns empty effects, so nothing is shown.
    if (nackShown_) {
        fx.status =
            UpdateEffects::Status{CORE_TEXT_NOOP("UpdateMachine", "Mensagem de nack do equipamento"), TextColour::Red};
    }
    return fx;
}

void UpdateMachine::OnIdentification(std::uint8_t model, std::uint8_t version)
{
    // Stored in any state, but only RequestIdentity acts on it; a later identification just
    // overwrites the model and version.
    deviceModel_ = model;
    deviceVersion_ = version;
    identReceived_ = true;
}

UpdateEffects UpdateMachine::OnPacketRequest(const std::uint8_t* payload, std::size_t length)
{
    UpdateEffects fx;
    // During StartUpdate, any packet request counts as the acknowledgement of the start command,
    // whatever its payload.
    if (state_ == UpdateState::StartUpdate) {
        // The first request only confirms the start; the device asks again.
        ackReceived_ = true;
        return fx;
    }
    // Outside SendingPackets, or with a payload that is not exactly 3 bytes, the request is
    // ignored, with no status and no rejection.
    if (payload == nullptr || length != kPacketRequestLength || state_ != UpdateState::SendingPackets) return fx;

    fx.status = UpdateEffects::Status{CORE_TEXT_NOOP("UpdateMachine", "Solicita pacote atualização"), TextColour::Blue};
    if (payload[0] != image_.Header().firmwareId) {
        fx.rejection = CORE_TEXT_NOOP("UpdateMachine", "Erro no ID de firmware.");
        return fx;
    }
    // For example, bytes 0x01 0x2C request packet 300, which must lie in 1..kMaxImagePackets.
    const std::uint16_t number = GetBigEndian16(payload + 1);
    if (number == 0 || number > kMaxImagePackets) {
        fx.rejection = CORE_TEXT_NOOP("UpdateMachine", "Erro no numero do pacote atual.");
        return fx;
    }
    // Recorded before the slot lookup, so the gauge also follows a number whose packet the image
    // lacks.
    currentPacket_ = number;
    const ImagePacket* packet = image_.Packet(number);
    if (packet == nullptr) {
        fx.rejection = CORE_TEXT_NOOP("UpdateMachine", "Erro no pacote de dados.");
        return fx;
    }
    // The loader refuses a data length above the data area; the cap keeps
    // the frame inside its buffer whatever the slot holds.
    const std::size_t dataLength = std::min<std::size_t>(packet->dataLength, kPacketDataSize);
    // A full packet gives 8 + 192 = 200 payload bytes; a packet with dataLength 10 gives 18.
    Outgoing answer = MakeCommand(CommandCode::UpdatePacketCommand, kPacketAnswerHeader + dataLength);
    answer.payload[0] = payload[0];
    PutBigEndian16(&answer.payload[1], number);
    PutBigEndian32(&answer.payload[3], packet->packetTag);
    // The capped length is at most 192, so it always fits the single length byte.
    answer.payload[7] = static_cast<std::uint8_t>(dataLength);
    // Only the first dataLength bytes of the plain packet data are copied; the rest of the data
    // area is not sent.
    std::copy_n(packet->packetData.begin(), dataLength, answer.payload.begin() + kPacketAnswerHeader);
    fx.send = std::move(answer);
    return fx;
}

UpdateEffects UpdateMachine::OnUpdateResult(const std::uint8_t* payload, std::size_t length)
{
    UpdateEffects fx;
    fx.status = UpdateEffects::Status{CORE_TEXT_NOOP("UpdateMachine", "Mensagem de confirmação da atualização"),
                                      TextColour::Blue};
    // The status is shown even when the payload is not exactly one byte and is then ignored.
    if (payload == nullptr || length != 1) return fx;
    if (const auto next = StateForResult(payload[0])) state_ = *next;
    return fx;
}

void UpdateMachine::OnClosed()
{
    // state_ is left as it is; only the running flag drops, which stops Tick from advancing the
    // run.
    running_ = false;
}

void UpdateMachine::StopUpdate(UpdateEffects& fx)
{
    running_ = false;
    // Resetting the state means that after any ending State() reads as the first state of a run
    // again.
    state_ = UpdateState::StartBootloader;
    fx.stopped = true;
}

void UpdateMachine::EndWithError(UpdateEffects& fx, const char* text)
{
    StopUpdate(fx);
    // Every path through here sets ended to Failed and shows an "Erro" box with the given
    // untranslated text.
    fx.message = UpdateEffects::Message{false, text};
    fx.ended = UpdateEffects::End::Failed;
}

void UpdateMachine::ShowState(UpdateEffects& fx) const
{
    const auto state = static_cast<std::uint8_t>(state_);
    // The text is the untranslated Portuguese; a state value outside 0..12 would show an empty
    // status.
    fx.status = UpdateEffects::Status{UpdateStateText(state), TextColour::Blue};
}
